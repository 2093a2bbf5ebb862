#pragma once
// The meshes a renderer can name: primitives made here and low-poly shapes
// authored as data, each shape a list of primitive parts.
//
// Primitives, centred on the object's origin: "box" (1 x 1 x 1), "sphere"
// (diameter 1), "cylinder" (diameter 1, 2 high), "capsule" (diameter 1, 2 high),
// "cone" (base diameter 1 at y -0.5, tip at y 0.5), "plane" (10 x 10 on the
// ground, facing +y), "quad" (1 x 1 upright, facing -z).
//
// Shapes file (data/Meshes/shapes.json):
//   { "shapes": [ { "name": "tree", "parts": [
//       { "mesh": "cylinder", "position": [0, 0.5, 0], "scale": [0.2, 0.5, 0.2],
//         "rotation": [0, 0, 0], "color": [0.4, 0.25, 0.1] } ] } ] }
// A part without a colour takes the renderer's colour. A bad entry is logged
// with the file and its field and skipped.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Vector3.h"

namespace engine {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    float u = 0.f;
    float v = 0.f;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

struct ShapePart {
    std::string mesh;
    Vector3 position;
    Vector3 rotation;
    Vector3 scale = Vector3::One();
    std::optional<Color> color;
};

class MeshLibrary {
public:
    static constexpr const char* kFileName = "Meshes/shapes.json";

    // Knows the primitives only.
    MeshLibrary();

    static bool IsPrimitive(const std::string& name);
    static std::span<const char* const> PrimitiveNames();
    // Whether a primitive is a closed surface, its triangles counter-clockwise seen from outside
    // (the flat ones, "plane" and "quad", are seen from both sides).
    static bool IsClosed(const std::string& primitive);
    // The geometry of a primitive; empty for another name.
    static MeshData Primitive(const std::string& name);

    // Reads a shapes file; a missing file gives no shapes and an error.
    static MeshLibrary Load(const std::string& path);

    // The parts that draw a mesh name: the primitive itself, or the shape's parts; null for an unknown name.
    const std::vector<ShapePart>* Parts(const std::string& name) const;
    std::size_t ShapeCount() const { return _shapes.Count(); }

private:
    OrderedMap<std::string, std::vector<ShapePart>> _shapes;
    OrderedMap<std::string, std::vector<ShapePart>> _primitives;
};

}  // namespace engine
