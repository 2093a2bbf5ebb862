#pragma once
// Draws the 3D scene through the main camera: every active, enabled and
// visible renderer outside the canvas, as the mesh its renderer names (see
// MeshLibrary; a mesh renderer without one is a box, as large as its object's
// collider when it has one), in its colour ("_BaseColor", else "_Color", else
// its material's colour in MaterialColors) with the "_Alpha" float, lit by one
// directional light, with a shadow blob on the ground (y = 0) under it. A
// renderer with a "_Health" float shows that fraction of its width in its
// colour and the rest dark (health bars). Particles are billboards facing the
// camera: each particle emitted by hand, and one puff at a system while it
// emits; a trail is a ribbon through its points, fading to its tail. Both take
// their renderer's colour. A scene without a camera is seen
// from an overview camera high over the south of the origin. Needs a current
// OpenGL 3.3 context.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/display/CanvasFit.h"
#include "engine/display/MaterialColors.h"
#include "engine/display/MeshLibrary.h"
#include "engine/display/Matrix4.h"

namespace engine {

class Camera;
class Engine;
class GameObject;
class Renderer;

class SceneDrawer {
public:
    // The colour where the scene has nothing (the sea round an island).
    static constexpr Color kBackdrop{0.29f, 0.56f, 0.74f};
    static constexpr Color kDefaultColor{0.8f, 0.8f, 0.8f};

    SceneDrawer(MeshLibrary library, MaterialColors materials);
    ~SceneDrawer();
    SceneDrawer(const SceneDrawer&) = delete;
    SceneDrawer& operator=(const SceneDrawer&) = delete;

    // Clears the window and draws the scene into the canvas's rectangle (framebuffer pixels).
    void Draw(const Engine& engine, const CanvasFit& pixels, int framebufferWidth, int framebufferHeight);

    // The scene's main (or first) camera, else the overview camera.
    const Camera& ViewCamera();
    // The mesh a renderer is drawn with; empty when it draws none.
    static std::string MeshNameOf(const Renderer& renderer);
    // What the last frame drew, shadows left out: meshes (one per part of a
    // shape), particle billboards and trail segments, each with the object it
    // belongs to, where it was drawn and in what colour.
    struct Drawn {
        enum class Kind { Mesh, Particle, Trail };
        Kind kind;
        std::string object;
        Vector3 position;
        Color color;
    };
    const std::vector<Drawn>& lastDrawn() const { return _lastDrawn; }
    int lastDrawCount() const { return static_cast<int>(_lastDrawn.size()); }

private:
    struct GpuMesh {
        unsigned vao = 0;
        unsigned vbo = 0;
        unsigned ebo = 0;
        int count = 0;
    };
    struct Item {
        const GpuMesh* mesh;
        Matrix4 model;
        Color color;
        float health;
        bool shadow;
        float depth;
        Drawn drawn;
    };

    const GpuMesh& Mesh(const std::string& primitive);
    void Collect(const Engine& engine, const Matrix4& view, std::vector<Item>& items);
    void CollectParticles(const Engine& engine, const Camera& camera, const Matrix4& view, std::vector<Item>& items);
    void CollectTrails(const Engine& engine, const Camera& camera, const Matrix4& view, std::vector<Item>& items);
    void DrawItem(const Item& item, const Matrix4& viewProjection);

    std::shared_ptr<GameObject> _overview;
    MeshLibrary _library;
    MaterialColors _materials;
    std::unordered_map<std::string, GpuMesh> _meshes;
    std::unordered_set<std::string> _unknownNames;
    unsigned _program = 0;
    int _mvp = -1;
    int _normalMatrix = -1;
    int _color = -1;
    int _light = -1;
    int _health = -1;
    int _shadow = -1;
    std::vector<Drawn> _lastDrawn;
};

}  // namespace engine
