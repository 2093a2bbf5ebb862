/*
 * Generates the primitive meshes and reads named shapes composed of them from JSON. Primitive
 * builds geometry on each call from a few helpers that append quads, revolved rings and discs to a
 * mesh. Load fills a library with the file's shapes, each a list of parts that refer to primitives
 * by name. The constructor registers every primitive as a one-part shape, so Parts answers for
 * both kinds of name in the same form.
 */
#include "engine/display/MeshLibrary.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr float kPi = 3.14159265358979f;
constexpr int kSegments = 16;
// Must stay even, so that one ring falls exactly on the equator (r = 5 of 10), where SphereRings
// splits a capsule.
constexpr int kRings = 10;
// Every name here needs its own branch in Primitive; one without it would pass IsPrimitive and
// yield an empty mesh.
constexpr const char* kPrimitives[] = {"box", "sphere", "cylinder", "capsule", "cone", "plane", "quad"};

// The two triangles follow the corners in the order given and the normal is stored as passed, so
// winding is the caller's choice. Each quad has its own four vertices, which keeps the edges
// between faces sharp.
void AddQuad(MeshData& mesh, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 normal) {
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({a, normal, 0.f, 0.f});
    mesh.vertices.push_back({b, normal, 1.f, 0.f});
    mesh.vertices.push_back({c, normal, 1.f, 1.f});
    mesh.vertices.push_back({d, normal, 0.f, 1.f});
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(base + i);
}

// In each face the cross product of the first two edges points along its normal. Reordering a
// face's corners can turn it round for back-face culling.
MeshData Box() {
    MeshData mesh;
    const float h = 0.5f;
    AddQuad(mesh, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}, {0, 0, 1});
    AddQuad(mesh, {h, -h, -h}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {0, 0, -1});
    AddQuad(mesh, {h, -h, h}, {h, -h, -h}, {h, h, -h}, {h, h, h}, {1, 0, 0});
    AddQuad(mesh, {-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-1, 0, 0});
    AddQuad(mesh, {-h, h, h}, {h, h, h}, {h, h, -h}, {-h, h, -h}, {0, 1, 0});
    AddQuad(mesh, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}, {0, -1, 0});
    return mesh;
}

// A ring-by-ring surface of revolution around y: each ring a height, a radius and its normal's slope.
struct Ring {
    float y;
    float radius;
    // The two normal parts need not have unit length together, since AddRevolution normalizes
    // them.
    float normalY;
    float normalRadial;
};

// Needs at least two rings, because the v coordinate divides by their count less one, and they
// must run from the bottom up for the triangles to face outwards.
void AddRevolution(MeshData& mesh, const std::vector<Ring>& rings) {
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (std::size_t r = 0; r < rings.size(); ++r) {
        // The first point of a ring is repeated at its end so that u can run from 0 to 1 without
        // wrapping back: 16 segments take 17 vertices.
        for (int s = 0; s <= kSegments; ++s) {
            const float a = 2.f * kPi * static_cast<float>(s) / kSegments;
            const float cx = std::cos(a);
            const float cz = std::sin(a);
            Vector3 normal{cx * rings[r].normalRadial, rings[r].normalY, cz * rings[r].normalRadial};
            mesh.vertices.push_back({{cx * rings[r].radius, rings[r].y, cz * rings[r].radius},
                                     normal.Normalized(),
                                     static_cast<float>(s) / kSegments,
                                     static_cast<float>(r) / static_cast<float>(rings.size() - 1)});
        }
    }
    const std::uint32_t stride = kSegments + 1;
    for (std::uint32_t r = 0; r + 1 < rings.size(); ++r)
        for (std::uint32_t s = 0; s < kSegments; ++s) {
            // a and b are the same point on neighbouring rings, and the two triangles fill the
            // cell up to the next segment. Two rings give 34 vertices and 16 cells, or 96 indices.
            const std::uint32_t a = base + r * stride + s;
            const std::uint32_t b = a + stride;
            for (std::uint32_t i : {a, b, a + 1, a + 1, b, b + 1}) mesh.indices.push_back(i);
        }
}

// The rim gets vertices of its own even where a side wall already has some there, because its
// normals point along y. The texture coordinates put a circle in the middle of the unit square.
void AddDisc(MeshData& mesh, float y, float radius, float normalY) {
    const auto centre = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({{0.f, y, 0.f}, {0.f, normalY, 0.f}, 0.5f, 0.5f});
    for (int s = 0; s <= kSegments; ++s) {
        const float a = 2.f * kPi * static_cast<float>(s) / kSegments;
        mesh.vertices.push_back({{std::cos(a) * radius, y, std::sin(a) * radius},
                                 {0.f, normalY, 0.f},
                                 0.5f + 0.5f * std::cos(a),
                                 0.5f + 0.5f * std::sin(a)});
    }
    // Counter-clockwise seen from the side its normal faces.
    for (std::uint32_t s = 0; s < kSegments; ++s) {
        const std::uint32_t a = centre + 1 + s;
        // For the last segment, s = 15, this is centre + 17, the repeated first rim point, so the
        // disc closes.
        const std::uint32_t b = centre + 2 + s;
        mesh.indices.push_back(centre);
        mesh.indices.push_back(normalY > 0.f ? b : a);
        mesh.indices.push_back(normalY > 0.f ? a : b);
    }
}

// Rings of a sphere of radius 0.5, its upper half raised and its lower half lowered by stretch.
std::vector<Ring> SphereRings(float stretch) {
    std::vector<Ring> rings;
    for (int r = 0; r <= kRings; ++r) {
        // Runs from -90 to 90 degrees, so the rings rise from the bottom pole as AddRevolution
        // needs.
        const float polar = kPi * static_cast<float>(r) / kRings - kPi * 0.5f;
        const float y = std::sin(polar);
        const float radial = std::cos(polar);
        const float offset = r * 2 < kRings ? -stretch : (r * 2 > kRings ? stretch : 0.f);
        rings.push_back({y * 0.5f + offset, radial * 0.5f, y, radial});
        // A stretched sphere needs its equator twice, once at each end of the straight wall, both
        // with level normals. With stretch 0.5 the rings grow from 11 to 12, the wall spans y -0.5
        // to 0.5 and the poles land on -1 and 1.
        if (stretch > 0.f && r * 2 == kRings) {
            rings.back().y = -stretch;
            rings.push_back({stretch, 0.5f, 0.f, 1.f});
        }
    }
    return rings;
}

MeshData Sphere(float stretch) {
    MeshData mesh;
    AddRevolution(mesh, SphereRings(stretch));
    return mesh;
}

// Two units high and one across, the same extent as the capsule, while the box, sphere and cone
// are one unit high.
MeshData Cylinder() {
    MeshData mesh;
    AddRevolution(mesh, {{-1.f, 0.5f, 0.f, 1.f}, {1.f, 0.5f, 0.f, 1.f}});
    AddDisc(mesh, 1.f, 0.5f, 1.f);
    AddDisc(mesh, -1.f, 0.5f, -1.f);
    return mesh;
}

MeshData Cone() {
    MeshData mesh;
    // The side's normal leans up by the slope of a cone 1 high with radius 0.5.
    AddRevolution(mesh, {{-0.5f, 0.5f, 0.5f, 1.f}, {0.5f, 0.f, 0.5f, 1.f}});
    AddDisc(mesh, -0.5f, 0.5f, -1.f);
    return mesh;
}

MeshData Plane() {
    MeshData mesh;
    AddQuad(mesh, {-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}, {0, 1, 0});
    return mesh;
}

MeshData Quad() {
    MeshData mesh;
    AddQuad(mesh, {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {0, 0, -1});
    return mesh;
}

// A field that is absent counts as success and leaves out at the value it came with, so the part
// keeps its default. False means the field was present but malformed, and that the error is
// already logged.
bool ReadVector(const nlohmann::json& part, const char* field, Vector3& out, const std::string& where) {
    auto it = part.find(field);
    if (it == part.end())
        return true;
    if (!it->is_array() || it->size() != 3 ||
        !std::all_of(it->begin(), it->end(), [](const auto& c) { return c.is_number(); })) {
        Log::ErrorF("{} field '{}': must be [x, y, z]; the part is skipped", where, field);
        return false;
    }
    out = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
    return true;
}

}  // namespace

MeshLibrary::MeshLibrary() {
    for (const char* name : kPrimitives)
        _primitives.Set(std::string(name), std::vector<ShapePart>{ShapePart{name, {}, {}, Vector3::One(), std::nullopt}});
}

bool MeshLibrary::IsPrimitive(const std::string& name) {
    return std::find(std::begin(kPrimitives), std::end(kPrimitives), name) != std::end(kPrimitives);
}

// The flat primitives have open edges and show their back. Names that are not primitives,
// including shapes from a file, give false as well.
bool MeshLibrary::IsClosed(const std::string& primitive) {
    return IsPrimitive(primitive) && primitive != "plane" && primitive != "quad";
}

std::span<const char* const> MeshLibrary::PrimitiveNames() {
    return kPrimitives;
}

MeshData MeshLibrary::Primitive(const std::string& name) {
    if (name == "box") return Box();
    if (name == "sphere") return Sphere(0.f);
    // A capsule is the sphere's rings with its halves moved 0.5 apart each way.
    if (name == "capsule") return Sphere(0.5f);
    if (name == "cylinder") return Cylinder();
    if (name == "cone") return Cone();
    if (name == "plane") return Plane();
    if (name == "quad") return Quad();
    return {};
}

// Damage is contained at the smallest level: an unusable file leaves just the primitives, a bad
// shape is dropped alone, and a bad part is dropped from its shape.
MeshLibrary MeshLibrary::Load(const std::string& path) {
    MeshLibrary library;
    std::ifstream in(path);
    if (!in) {
        Log::ErrorF("{}: the shapes file could not be opened", path);
        return library;
    }
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    auto shapes = doc.is_object() ? doc.find("shapes") : doc.end();
    if (doc.is_discarded() || !doc.is_object() || shapes == doc.end() || !shapes->is_array()) {
        Log::ErrorF("{}: field 'shapes' must be an array", path);
        return library;
    }
    for (std::size_t i = 0; i < shapes->size(); ++i) {
        const auto& shape = (*shapes)[i];
        const std::string where = fmt::format("{}: shapes[{}]", path, i);
        if (!shape.is_object() || !shape.contains("name") || !shape["name"].is_string()) {
            Log::ErrorF("{} field 'name': a shape needs a name; the shape is skipped", where);
            continue;
        }
        const std::string name = shape["name"].get<std::string>();
        // The first shape of a name wins, and none can replace a primitive, so the lookup order in
        // Parts never hides one.
        if (IsPrimitive(name) || library._shapes.Contains(name)) {
            Log::ErrorF("{} field 'name': '{}' is already a mesh; the shape is skipped", where, name);
            continue;
        }
        auto parts = shape.find("parts");
        if (parts == shape.end() || !parts->is_array()) {
            Log::ErrorF("{} field 'parts': must be an array; the shape is skipped", where);
            continue;
        }
        std::vector<ShapePart> read;
        for (std::size_t p = 0; p < parts->size(); ++p) {
            const auto& part = (*parts)[p];
            const std::string partWhere = fmt::format("{}.parts[{}]", where, p);
            // Parts may name primitives but not other shapes, so shapes cannot nest or refer to
            // themselves.
            if (!part.is_object() || !part.contains("mesh") || !part["mesh"].is_string() ||
                !IsPrimitive(part["mesh"].get<std::string>())) {
                Log::ErrorF("{} field 'mesh': must name a primitive; the part is skipped", partWhere);
                continue;
            }
            ShapePart out;
            out.mesh = part["mesh"].get<std::string>();
            // These values never reach the part: the colour is copied below just when the field
            // exists, and by then ReadVector has filled it.
            Vector3 color{-1.f, -1.f, -1.f};
            // Reading stops at the first malformed field, so a part with several reports one of
            // them.
            if (!ReadVector(part, "position", out.position, partWhere) ||
                !ReadVector(part, "rotation", out.rotation, partWhere) ||
                !ReadVector(part, "scale", out.scale, partWhere) || !ReadVector(part, "color", color, partWhere))
                continue;
            if (part.contains("color"))
                out.color = Color(color.x, color.y, color.z);
            read.push_back(std::move(out));
        }
        // A shape whose parts were all skipped is still stored, so Parts returns an empty list for
        // it, not null.
        library._shapes.Set(name, std::move(read));
    }
    return library;
}

// The pointer leads into the library's own storage, so it must not outlive the library; an unknown
// name gives null.
const std::vector<ShapePart>* MeshLibrary::Parts(const std::string& name) const {
    if (const auto* shape = _shapes.Find(name))
        return shape;
    return _primitives.Find(name);
}

}  // namespace engine
