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
//
// The primitives share one vertex and index buffer, and a frame is drawn
// instanced from one buffer of per-item placements and colours: opaque items
// grouped by primitive and near to far, the large ones (the ground) after the
// rest, then the shadows, then see-through items far to near, one draw call
// per run of items of the same primitive. Parts wholly
// outside the view are left out, closed meshes show their outer faces only,
// and meshes are lit per vertex: on a software renderer the cost lies in the
// pixels.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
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
class ParticleSystem;
class Renderer;
class Text;
class TrailRenderer;

class SceneDrawer {
public:
    // The colour where the scene has nothing (the sea round an island).
    static constexpr Color kBackdrop{0.29f, 0.56f, 0.74f};
    static constexpr Color kDefaultColor{0.8f, 0.8f, 0.8f};

    SceneDrawer(MeshLibrary library, MaterialColors materials);
    ~SceneDrawer();
    SceneDrawer(const SceneDrawer&) = delete;
    SceneDrawer& operator=(const SceneDrawer&) = delete;

    // Draws the scene into the canvas's rectangle (framebuffer pixels), the window cleared first.
    void Draw(const Engine& engine, const CanvasFit& pixels, int framebufferWidth, int framebufferHeight);

    // The scene's main (or first) camera, else the overview camera.
    const Camera& ViewCamera();
    // The mesh a renderer is drawn with; empty when it draws none.
    static std::string MeshNameOf(const Renderer& renderer);
    // What the last frame drew, shadows left out: meshes (one per part of a
    // shape), particle billboards and trail segments, each with the object it
    // belongs to, where it was drawn and in what colour. A part wholly outside
    // the camera's view is not drawn and not listed.
    struct Drawn {
        enum class Kind { Mesh, Particle, Trail };
        Kind kind;
        std::string object;
        Vector3 position;
        Color color;
    };
    const std::vector<Drawn>& lastDrawn() const { return _lastDrawn; }
    int lastDrawCount() const { return static_cast<int>(_lastDrawn.size()); }
    // The texts on active objects outside every canvas, as the last frame found them (world texts).
    const std::vector<Text*>& worldTexts() const { return _found.texts; }
    // How many draw calls the last frame's scene took: one per run of items
    // sharing a primitive, drawn instanced.
    int lastDrawCalls() const { return _lastDrawCalls; }

private:
    // A primitive's place in the shared vertex and index buffers.
    struct MeshRange {
        int firstIndex = 0;
        int count = 0;
        // The radius round its origin that holds it.
        float radius = 0.f;
        bool closed = false;
    };
    // A shape's part ready to place: its primitive, where it sits on its object, its own colour.
    struct PlacedPart {
        int mesh;
        Matrix4 local;
        std::optional<Color> color;
    };
    struct Item {
        int mesh;
        Matrix4 model;
        float normal[9];
        Color color;
        float health;
        bool shadow;
        float depth;
        Drawn drawn;
        bool mirrored = false;
        // Its place in the draw order (see Draw).
        int rank = 0;
        // Shows part of its width dark: a health bar below full health.
        bool bar() const { return !shadow && health < 1.f; }
    };

    int MeshIndex(const std::string& primitive) const;
    // The placed parts of a mesh name; an unknown name is a box, with one warning naming the object.
    const std::vector<PlacedPart>& PartsOf(const std::string& name, const std::string& objectName);
    // The radius of the sphere round a placed primitive, or -1 when that sphere lies wholly outside the view.
    float ViewRadius(int mesh, const Matrix4& model) const;
    // Lists an item with its normal matrix; one whose placement has no inverse, or
    // that lies wholly outside the view, is left out.
    void Push(std::vector<Item>& items, Item item);
    // Lists the renderers, particle systems and trails on active objects outside every canvas, in one walk.
    void Find(const Engine& engine);
    void Collect(const Matrix4& view, std::vector<Item>& items);
    void CollectParticles(const Camera& camera, const Matrix4& view, std::vector<Item>& items);
    void CollectTrails(const Camera& camera, const Matrix4& view, std::vector<Item>& items);
    // Clears the depth, the bars beside the canvas's rectangle black and the
    // rectangle to the sea where the frame's opaque boxes leave it showing.
    void Clear(const Camera& camera, const CanvasFit& pixels, int framebufferWidth, int framebufferHeight);
    // Draws items [first, last), which share a mesh, as one instanced draw.
    void DrawBatch(const std::vector<Item>& items, std::size_t first, std::size_t last);

    struct Found {
        std::vector<Renderer*> renderers;
        std::vector<ParticleSystem*> systems;
        std::vector<TrailRenderer*> trails;
        std::vector<Text*> texts;
    };

    std::shared_ptr<GameObject> _overview;
    Found _found;
    std::unordered_set<const GameObject*> _underCanvas;
    std::vector<Item> _items;
    std::vector<Matrix4> _opaqueBoxes;
    MeshLibrary _library;
    MaterialColors _materials;
    std::vector<std::string> _meshNames;
    std::vector<MeshRange> _ranges;
    std::unordered_map<std::string, std::vector<PlacedPart>> _shapes;
    unsigned _vao = 0;
    unsigned _vbo = 0;
    unsigned _ebo = 0;
    unsigned _instanceBuffer = 0;
    std::vector<float> _instances;
    unsigned _meshProgram = 0;
    unsigned _barProgram = 0;
    unsigned _shadowProgram = 0;
    std::array<Vector4, 6> _frustum{};
    std::vector<Drawn> _lastDrawn;
    int _lastDrawCalls = 0;
};

}  // namespace engine
