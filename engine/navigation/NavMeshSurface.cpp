/*
 * Reads ground and blocking pieces from scene JSON, moves them into world space, has
 * NavMeshBuilder make a mesh of them and registers the surface with the current NavigationSystem.
 * Deserialize has to come before Awake, which builds from the pieces read so far. Later changes to
 * the pieces or the transform take effect only when BuildNavMesh runs again, since the mesh holds
 * world positions.
 */
#include "engine/navigation/NavMeshSurface.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

bool ReadVec3(const nlohmann::json& node, Vector3& out) {
    if (!node.is_array() || node.size() != 3) return false;
    for (const auto& n : node)
        if (!n.is_number()) return false;
    out = {node[0].get<float>(), node[1].get<float>(), node[2].get<float>()};
    return true;
}

// One piece of a list, or an error text.
std::string ReadPiece(const nlohmann::json& node, NavMeshPiece& piece) {
    if (!node.is_object()) return "a piece must be an object with \"box\" or \"polygon\"";
    // If both keys are present, the box is used. A missing center counts as [0, 0, 0].
    if (auto box = node.find("box"); box != node.end()) {
        Vector3 center, size;
        if (!box->is_object() || !box->contains("size") || !ReadVec3(box->value("center", nlohmann::json::array({0, 0, 0})), center) ||
            !ReadVec3((*box)["size"], size))
            return "\"box\" needs \"center\" and \"size\" as [x, y, z]";
        if (!(size.x > 0.f && size.z > 0.f && size.y >= 0.f)) return "a box's size must be positive";
        piece = NavMeshPiece::Box(center, size);
    } else if (auto polygon = node.find("polygon"); polygon != node.end()) {
        if (!polygon->is_array()) return "\"polygon\" must be a list of [x, z] corners";
        std::vector<Vector3> corners;
        for (const auto& c : *polygon) {
            if (!c.is_array() || c.size() != 2 || !c[0].is_number() || !c[1].is_number())
                return "\"polygon\" must be a list of [x, z] corners";
            corners.push_back({c[0].get<float>(), 0.f, c[1].get<float>()});
        }
        // A value that is present but not a number throws here; ReadPieces catches that and skips
        // just this piece.
        auto bottom = node.value("bottom", 0.0), height = node.value("height", 0.0);
        piece = NavMeshPiece::Prism(corners, static_cast<float>(bottom), static_cast<float>(height));
    } else {
        return "a piece must be an object with \"box\" or \"polygon\"";
    }
    return piece.Problem();
}

void ReadPieces(SceneReader& reader, const std::string& field, std::vector<NavMeshPiece>& out) {
    const nlohmann::json* list = reader.Raw(field);
    if (list == nullptr) return;
    if (!list->is_array()) {
        reader.Error(field, "must be a list of pieces");
        return;
    }
    // Good pieces are appended, so reading twice adds them twice. A bad one is named by its index,
    // such as ground[2].
    for (std::size_t i = 0; i < list->size(); ++i) {
        NavMeshPiece piece;
        std::string problem;
        try {
            problem = ReadPiece((*list)[i], piece);
        } catch (const nlohmann::json::exception&) {
            problem = "a number is expected";
        }
        if (problem.empty())
            out.push_back(std::move(piece));
        else
            reader.Error(field + "[" + std::to_string(i) + "]", problem + "; the piece is skipped");
    }
}

// The piece in world space.
NavMeshPiece ToWorld(const NavMeshPiece& local, const Transform& t) {
    NavMeshPiece world;
    float low = 1e30f, high = -1e30f;
    for (Vector3 c : local.top) {
        Vector3 top = t.TransformPoint(c);
        Vector3 bottom = t.TransformPoint({c.x, local.bottom, c.z});
        // Corners keep their own heights, so a tilted piece becomes a slope.
        world.top.push_back(top);
        // Both ends count, because scale or tilt can turn them over: for an object at the origin,
        // heights 0 to 1 under a y scale of -1 become 0 to -1, so bottom is -1 and height 1.
        low = std::min({low, top.y, bottom.y});
        high = std::max({high, top.y, bottom.y});
    }
    world.bottom = low;
    world.height = high - low;
    return world;
}

}  // namespace

void NavMeshSurface::Deserialize(SceneReader& reader) {
    ReadPieces(reader, "ground", _ground);
    ReadPieces(reader, "blocking", _blocking);
}

std::string NavMeshSurface::Where() const {
    std::string path = name();
    // Walks up to the root and puts each parent in front, giving a path such as Root/Yard/Floor.
    for (Transform* p = transform()->parent(); p != nullptr; p = p->parent()) path = p->gameObject()->name() + "/" + path;
    Scene* scene = gameObject()->scene();
    return "scene '" + (scene ? scene->name() : std::string("(none)")) + "' object '" + path + "'";
}

bool NavMeshSurface::BuildNavMesh() {
    std::vector<NavMeshPiece> ground, blocking;
    for (const auto& piece : _ground) ground.push_back(ToWorld(piece, *transform()));
    for (const auto& piece : _blocking) blocking.push_back(ToWorld(piece, *transform()));
    std::string error;
    // Replaces the earlier mesh even when the build fails; other holders of the shared pointer
    // keep theirs.
    _data = NavMeshBuilder::Build(ground, blocking, error);
    if (!_data) Log::Error("NavMeshSurface of " + Where() + ": " + error + "; the scene has no navigation");
    // An enabled surface is handed over again after a rebuild, even with data() at nullptr, so
    // AddSurface has to cope with a surface it already knows.
    if (isActiveAndEnabled()) NavigationSystem::Current().AddSurface(this);
    return _data != nullptr;
}

void NavMeshSurface::Awake() { BuildNavMesh(); }

void NavMeshSurface::OnEnable() { NavigationSystem::Current().AddSurface(this); }

void NavMeshSurface::OnDisable() { NavigationSystem::Current().RemoveSurface(this); }

}  // namespace engine
