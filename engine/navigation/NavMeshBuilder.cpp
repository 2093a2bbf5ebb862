/*
 * Turns ground and blocking pieces into a single-tile Detour mesh. Ground tops are triangulated
 * and rasterised into a height field, which is filtered, compacted, cut by the blocking pieces,
 * shrunk by the agent margin and traced into regions, outlines and polygons. Each stage feeds the
 * next, so their order is fixed. A failing stage puts its reason in error and returns nullptr; on
 * success error is not touched and a NavMeshData owns the mesh.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include <algorithm>
#include <cmath>

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

namespace engine {
namespace {

constexpr float kAgentRadius = 0.5f;
constexpr float kAgentHeight = 2.f;
constexpr float kAgentClimb = 0.4f;
constexpr unsigned short kWalkableFlag = 1;

// With one overload per Recast type, RecastPtr releases the intermediate results on every early
// return of Build.
struct RecastDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastDeleter>;

// The top faces of the ground pieces as an upward-facing triangle fan each.
void Triangulate(const std::vector<NavMeshPiece>& ground, std::vector<float>& verts, std::vector<int>& tris) {
    for (const NavMeshPiece& piece : ground) {
        int first = static_cast<int>(verts.size() / 3);
        for (Vector3 v : piece.top) verts.insert(verts.end(), {v.x, v.y, v.z});
        for (std::size_t i = 1; i + 1 < piece.top.size(); ++i) {
            Vector3 a = piece.top[0], b = piece.top[i], c = piece.top[i + 1];
            // Recast reads a triangle as walkable when its normal points up.
            float upward = (c.x - a.x) * (b.z - a.z) - (c.z - a.z) * (b.x - a.x);
            int bi = first + static_cast<int>(i), ci = bi + 1;
            // For corners (0, 0), (1, 0), (1, 1) in x and z, upward is 1 × 0 - 1 × 1 = -1, so b
            // and c trade places. Either winding of the outline thus ends up facing up.
            if (upward < 0.f) std::swap(bi, ci);
            tris.insert(tris.end(), {first, bi, ci});
        }
    }
}

}  // namespace

std::shared_ptr<NavMeshData> NavMeshBuilder::Build(const std::vector<NavMeshPiece>& ground,
                                                   const std::vector<NavMeshPiece>& blocking, std::string& error) {
    if (ground.empty()) {
        error = "no ground pieces";
        return nullptr;
    }
    std::vector<float> verts;
    std::vector<int> tris;
    Triangulate(ground, verts, tris);

    rcConfig cfg{};
    cfg.cs = kCellSize;
    cfg.ch = kCellHeight;
    cfg.walkableSlopeAngle = kWalkableSlope;
    cfg.walkableHeight = kWalkableHeightCells;
    cfg.walkableClimb = kWalkableClimbCells;
    cfg.walkableRadius = kWalkableRadiusCells;
    // Edge length and region areas count in cells: 12 units are 120 cells, and the smallest
    // region, 64 cells, covers 0.64 square units. The detail sampling values further down are
    // world units.
    cfg.maxEdgeLen = static_cast<int>(12.f / kCellSize);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = 6.f * kCellSize;
    cfg.detailSampleMaxError = kCellHeight;
    rcCalcBounds(verts.data(), static_cast<int>(verts.size() / 3), cfg.bmin, cfg.bmax);
    // Spans round their top up to the next cell: starting the grid just above a
    // whole cell puts tops at whole tenths exactly where they were authored.
    cfg.bmin[1] = std::floor(cfg.bmin[1] / cfg.ch) * cfg.ch - 1.f + 0.01f * cfg.ch;
    cfg.bmax[1] += kAgentHeight;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    if (cfg.width <= 0 || cfg.height <= 0 || static_cast<long>(cfg.width) * cfg.height > 40'000'000L) {
        error = "the ground is empty or too large to build";
        return nullptr;
    }

    rcContext ctx(false);
    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        error = "out of memory for the height field";
        return nullptr;
    }
    int triCount = static_cast<int>(tris.size() / 3);
    // Starts as 0, the null area; the next call marks just the triangles within the slope limit.
    std::vector<unsigned char> areas(static_cast<std::size_t>(triCount), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), static_cast<int>(verts.size() / 3),
                            tris.data(), triCount, areas.data());
    if (!rcRasterizeTriangles(&ctx, verts.data(), static_cast<int>(verts.size() / 3), tris.data(), areas.data(),
                              triCount, *solid, cfg.walkableClimb)) {
        error = "the ground could not be rasterised";
        return nullptr;
    }
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    // Drops the outermost cell beside a fall of more than the climb. Together with the four cells
    // eroded later this makes the 0.5 margin at open edges, while blocking pieces, marked after
    // this filter, get 0.4.
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    RecastPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
        error = "the walkable area could not be compacted";
        return nullptr;
    }
    solid.reset();
    // Blocking pieces are not rasterised; they only clear the area of spans inside their outline.
    // The range starts one climb lower, so a block at 0.3 still cuts a floor at 0 (0.3 - 0.4 =
    // -0.1), while one at 1 begins at 0.6 and leaves that floor alone. This has to come before the
    // erosion, which keeps the margin around whatever was cleared.
    for (const NavMeshPiece& piece : blocking) {
        std::vector<float> outline;
        for (Vector3 v : piece.top) outline.insert(outline.end(), {v.x, v.y, v.z});
        rcMarkConvexPolyArea(&ctx, outline.data(), static_cast<int>(piece.top.size()), piece.bottom - kAgentClimb,
                             piece.bottom + piece.height, RC_NULL_AREA, *chf);
    }
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        error = "the walkable regions could not be built";
        return nullptr;
    }
    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) {
        error = "the outlines could not be built";
        return nullptr;
    }
    RecastPtr<rcPolyMesh> polys(rcAllocPolyMesh());
    if (!polys || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *polys)) {
        error = "the polygons could not be built";
        return nullptr;
    }
    // A floor 0.8 wide on its own ends here, since it loses 0.5 at each side.
    if (polys->npolys == 0) {
        error = "nothing is walkable";
        return nullptr;
    }
    RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!detail ||
        !rcBuildPolyMeshDetail(&ctx, *polys, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail)) {
        error = "the surface heights could not be built";
        return nullptr;
    }
    // A polygon with flags 0 fails the default dtQueryFilter in NavMeshData, so without this no
    // query would find anything.
    for (int i = 0; i < polys->npolys; ++i)
        if (polys->areas[i] == RC_WALKABLE_AREA) polys->flags[i] = kWalkableFlag;

    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Unlike the cell counts in cfg, these three are world units.
    params.walkableHeight = kAgentHeight;
    params.walkableRadius = kAgentRadius;
    params.walkableClimb = kAgentClimb;
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* navData = nullptr;
    int navDataSize = 0;
    if (!dtCreateNavMeshData(&params, &navData, &navDataSize)) {
        error = "the mesh has too many corners for one tile";
        return nullptr;
    }
    dtNavMesh* mesh = dtAllocNavMesh();
    // With DT_TILE_FREE_DATA the mesh frees navData itself once init has succeeded; until then it
    // has to be freed here.
    if (mesh == nullptr || dtStatusFailed(mesh->init(navData, navDataSize, DT_TILE_FREE_DATA))) {
        dtFree(navData);
        dtFreeNavMesh(mesh);
        error = "the mesh could not be set up";
        return nullptr;
    }
    // Create owns the mesh from here on, even when it fails, so the mesh must not be freed again.
    auto data = NavMeshData::Create(mesh);
    if (!data) error = "the mesh query could not be set up";
    return data;
}

}  // namespace engine
