#include "engine/navigation/RecastStage.h"

#include <Recast.h>
#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::Detail {

namespace {

constexpr int kVertsPerPolygon = 6; // Detour's limit
constexpr int kTileCells = 128;     // tile width in cells

template <class T, void (*Free)(T*)>
struct Owned {
    T* value;
    explicit Owned(T* v) : value(v) {}
    ~Owned() { Free(value); }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
};

void FreeHeightfield(rcHeightfield* hf) {
    rcFreeHeightField(hf);
}

struct Cells {
    float cs;
    float ch;
    int walkableHeight;
    int walkableClimb;
    int walkableRadius;
    int border;
};

Cells CellsOf(const NavMeshBuildSettings& settings) {
    Cells c{};
    c.cs = settings.EffectiveCellSize();
    c.ch = settings.EffectiveCellHeight();
    c.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / c.ch));
    c.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / c.ch));
    c.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / c.cs));
    c.border = c.walkableRadius + 3;
    return c;
}

// The xz box a carve cuts, grown by the agent radius as the erosion grows walls.
void CarveBounds(const NavCarve& carve, float radius, float lo[3], float hi[3]) {
    const Vector3 half = carve.box
                             ? carve.halfExtents + Vector3(radius, 0, radius)
                             : Vector3(carve.radius + radius, carve.height * 0.5f, carve.radius + radius);
    const Vector3 centre = carve.box ? carve.position : carve.position + Vector3(0, carve.height * 0.5f, 0);
    for (int axis = 0; axis < 3; ++axis) {
        lo[axis] = centre[axis] - half[axis];
        hi[axis] = centre[axis] + half[axis];
    }
}

bool Overlaps(const float alo[3], const float ahi[3], const float blo[3], const float bhi[3]) {
    return alo[0] <= bhi[0] && ahi[0] >= blo[0] && alo[2] <= bhi[2] && ahi[2] >= blo[2];
}

// The tile's box grown by its border: what its voxels see.
void TileBounds(const TiledPolyMesh& tiled, const Cells& cells, int tx, int tz, float lo[3], float hi[3]) {
    const float pad = static_cast<float>(cells.border) * cells.cs;
    lo[0] = tiled.bmin[0] + static_cast<float>(tx) * tiled.tileSize - pad;
    lo[1] = tiled.bmin[1];
    lo[2] = tiled.bmin[2] + static_cast<float>(tz) * tiled.tileSize - pad;
    hi[0] = tiled.bmin[0] + static_cast<float>(tx + 1) * tiled.tileSize + pad;
    hi[1] = tiled.bmax[1];
    hi[2] = tiled.bmin[2] + static_cast<float>(tz + 1) * tiled.tileSize + pad;
}

std::shared_ptr<const PolyMeshData> BuildTile(const VoxelInput& input, const TiledPolyMesh& tiled, int tx,
                                              int tz, const std::vector<NavCarve>& carves) {
    const NavMeshBuildSettings& settings = tiled.settings;
    const Cells c = CellsOf(settings);
    float lo[3];
    float hi[3];
    TileBounds(tiled, c, tx, tz, lo, hi);
    const int size = kTileCells + c.border * 2;

    // Only the triangles reaching into the tile.
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    for (std::size_t t = 0; t < input.areas.size(); ++t) {
        float tlo[3] = {std::numeric_limits<float>::max(), 0, std::numeric_limits<float>::max()};
        float thi[3] = {std::numeric_limits<float>::lowest(), 0, std::numeric_limits<float>::lowest()};
        for (int k = 0; k < 3; ++k) {
            const float* v =
                &input.verts[static_cast<std::size_t>(input.tris[t * 3 + static_cast<std::size_t>(k)]) * 3];
            tlo[0] = std::min(tlo[0], v[0]);
            tlo[2] = std::min(tlo[2], v[2]);
            thi[0] = std::max(thi[0], v[0]);
            thi[2] = std::max(thi[2], v[2]);
        }
        if (Overlaps(tlo, thi, lo, hi)) {
            tris.insert(tris.end(), &input.tris[t * 3], &input.tris[t * 3] + 3);
            areas.push_back(input.areas[t]);
        }
    }
    if (tris.empty()) {
        return nullptr;
    }

    rcContext ctx(false);
    Owned<rcHeightfield, FreeHeightfield> solid(rcAllocHeightfield());
    if (solid.value == nullptr || !rcCreateHeightfield(&ctx, *solid.value, size, size, lo, hi, c.cs, c.ch) ||
        !rcRasterizeTriangles(&ctx, input.verts.data(), static_cast<int>(input.verts.size() / 3), tris.data(),
                              areas.data(), static_cast<int>(areas.size()), *solid.value, c.walkableClimb)) {
        return nullptr;
    }
    rcFilterLowHangingWalkableObstacles(&ctx, c.walkableClimb, *solid.value);
    rcFilterLedgeSpans(&ctx, c.walkableHeight, c.walkableClimb, *solid.value);
    rcFilterWalkableLowHeightSpans(&ctx, c.walkableHeight, *solid.value);

    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (chf.value == nullptr ||
        !rcBuildCompactHeightfield(&ctx, c.walkableHeight, c.walkableClimb, *solid.value, *chf.value) ||
        !rcErodeWalkableArea(&ctx, c.walkableRadius, *chf.value)) {
        return nullptr;
    }
    for (const NavCarve& carve : carves) {
        if (carve.box) {
            float clo[3];
            float chi[3];
            CarveBounds(carve, settings.agentRadius, clo, chi);
            rcMarkBoxArea(&ctx, clo, chi, RC_NULL_AREA, *chf.value);
        } else {
            const float pos[3] = {carve.position.x, carve.position.y, carve.position.z};
            rcMarkCylinderArea(&ctx, pos, carve.radius + settings.agentRadius, carve.height, RC_NULL_AREA,
                               *chf.value);
        }
    }
    const float cellArea = c.cs * c.cs;
    const int minRegion = std::max(0, static_cast<int>(settings.minRegionArea / cellArea));
    const int mergeRegion = std::max(minRegion, static_cast<int>(20.0f / cellArea));
    if (!rcBuildDistanceField(&ctx, *chf.value) ||
        !rcBuildRegions(&ctx, *chf.value, c.border, minRegion, mergeRegion)) {
        return nullptr;
    }
    Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    const float maxEdgeLength = 12.0f;
    if (contours.value == nullptr ||
        !rcBuildContours(&ctx, *chf.value, 1.3f, static_cast<int>(maxEdgeLength / c.cs), *contours.value)) {
        return nullptr;
    }
    if (contours.value->nconts == 0) {
        return nullptr;
    }
    auto result = std::make_shared<PolyMeshData>();
    result->mesh = rcAllocPolyMesh();
    result->detail = rcAllocPolyMeshDetail();
    if (result->mesh == nullptr || result->detail == nullptr ||
        !rcBuildPolyMesh(&ctx, *contours.value, kVertsPerPolygon, *result->mesh) ||
        !rcBuildPolyMeshDetail(&ctx, *result->mesh, *chf.value, c.cs * 6.0f, c.ch, *result->detail)) {
        return nullptr;
    }
    if (result->mesh->npolys == 0) {
        return nullptr;
    }
    for (int i = 0; i < result->mesh->npolys; ++i) {
        const int area = result->mesh->areas[i] - 1; // back from Recast's 1..16 to our 0..15
        result->mesh->areas[i] = static_cast<unsigned char>(area);
        result->mesh->flags[i] = static_cast<unsigned short>(1u << area);
    }
    return result;
}

// Recast's area 0 is "nothing"; our areas 0..15 travel as 1..16 through the voxel stage.
constexpr unsigned char ToRecastArea(int area) {
    return static_cast<unsigned char>(area + 1);
}

} // namespace

PolyMeshData::PolyMeshData() = default;

PolyMeshData::~PolyMeshData() {
    rcFreePolyMesh(mesh);
    rcFreePolyMeshDetail(detail);
}

bool TiledPolyMesh::HasSurface() const {
    return std::any_of(tiles.begin(), tiles.end(), [](const auto& tile) { return tile != nullptr; });
}

std::shared_ptr<const VoxelInput> PrepareInput(const std::vector<NavMeshBuildSource>& sources,
                                               const NavMeshBuildSettings& settings) {
    auto input = std::make_shared<VoxelInput>();
    for (int axis = 0; axis < 3; ++axis) {
        input->bmin[axis] = std::numeric_limits<float>::max();
        input->bmax[axis] = std::numeric_limits<float>::lowest();
    }
    for (const NavMeshBuildSource& source : sources) {
        const int base = static_cast<int>(input->verts.size() / 3);
        const int count = static_cast<int>(source.vertices.size());
        for (const Vector3& v : source.vertices) {
            input->verts.insert(input->verts.end(), {v.x, v.y, v.z});
            for (int axis = 0; axis < 3; ++axis) {
                input->bmin[axis] = std::min(input->bmin[axis], v[axis]);
                input->bmax[axis] = std::max(input->bmax[axis], v[axis]);
            }
        }
        std::vector<int> own;
        for (std::size_t i = 0; i + 2 < source.indices.size(); i += 3) {
            const auto a = source.indices[i], b = source.indices[i + 1], c = source.indices[i + 2];
            if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
                continue; // a malformed triangle is skipped, not trusted
            }
            own.insert(own.end(), {base + a, base + b, base + c});
        }
        std::vector<unsigned char> ownAreas(own.size() / 3, RC_NULL_AREA);
        rcContext quiet(false);
        rcMarkWalkableTriangles(&quiet, settings.agentSlope, input->verts.data(),
                                static_cast<int>(input->verts.size() / 3), own.data(),
                                static_cast<int>(own.size() / 3), ownAreas.data());
        const bool walkableArea = source.area >= 0 && source.area <= 15 && source.area != 1;
        for (auto& area : ownAreas) {
            area = (area == RC_NULL_AREA || !walkableArea) ? RC_NULL_AREA : ToRecastArea(source.area);
        }
        input->tris.insert(input->tris.end(), own.begin(), own.end());
        input->areas.insert(input->areas.end(), ownAreas.begin(), ownAreas.end());
    }
    if (input->tris.empty()) {
        return nullptr;
    }
    input->bmax[1] += settings.agentHeight;
    return input;
}

std::shared_ptr<const TiledPolyMesh> BuildTiles(const VoxelInput& input,
                                                const NavMeshBuildSettings& settings) {
    auto tiled = std::make_shared<TiledPolyMesh>();
    tiled->settings = settings;
    std::copy(input.bmin, input.bmin + 3, tiled->bmin);
    std::copy(input.bmax, input.bmax + 3, tiled->bmax);
    tiled->tileSize = static_cast<float>(kTileCells) * settings.EffectiveCellSize();
    tiled->tilesX =
        std::max(1, static_cast<int>(std::ceil((input.bmax[0] - input.bmin[0]) / tiled->tileSize)));
    tiled->tilesZ =
        std::max(1, static_cast<int>(std::ceil((input.bmax[2] - input.bmin[2]) / tiled->tileSize)));
    if (static_cast<long long>(tiled->tilesX) * tiled->tilesZ > 4096) {
        return nullptr; // far beyond any arena: refuse rather than exhaust the tile ids
    }
    tiled->tiles.resize(static_cast<std::size_t>(tiled->tilesX * tiled->tilesZ));
    for (int tz = 0; tz < tiled->tilesZ; ++tz) {
        for (int tx = 0; tx < tiled->tilesX; ++tx) {
            tiled->tiles[static_cast<std::size_t>(tx + tz * tiled->tilesX)] =
                BuildTile(input, *tiled, tx, tz, {});
        }
    }
    return tiled->HasSurface() ? tiled : nullptr;
}

std::shared_ptr<const TiledPolyMesh> Recarve(const VoxelInput& input, const TiledPolyMesh& base,
                                             const TiledPolyMesh& previous,
                                             const std::vector<NavCarve>& oldCarves,
                                             const std::vector<NavCarve>& newCarves) {
    auto tiled = std::make_shared<TiledPolyMesh>(previous);
    const Cells c = CellsOf(base.settings);
    const float radius = base.settings.agentRadius;
    auto touches = [&](const NavCarve& carve, int tx, int tz) {
        float clo[3];
        float chi[3];
        float tlo[3];
        float thi[3];
        CarveBounds(carve, radius, clo, chi);
        TileBounds(base, c, tx, tz, tlo, thi);
        return Overlaps(clo, chi, tlo, thi);
    };
    // Only cuts that appeared or went away change tiles; the others stay as they were cut before.
    auto same = [](const NavCarve& a, const NavCarve& b) {
        return a.box == b.box && a.position == b.position && a.halfExtents == b.halfExtents &&
               a.radius == b.radius && a.height == b.height;
    };
    std::vector<NavCarve> changed;
    for (const NavCarve& carve : oldCarves) {
        if (std::none_of(newCarves.begin(), newCarves.end(),
                         [&](const NavCarve& n) { return same(carve, n); })) {
            changed.push_back(carve);
        }
    }
    for (const NavCarve& carve : newCarves) {
        if (std::none_of(oldCarves.begin(), oldCarves.end(),
                         [&](const NavCarve& o) { return same(carve, o); })) {
            changed.push_back(carve);
        }
    }
    for (int tz = 0; tz < base.tilesZ; ++tz) {
        for (int tx = 0; tx < base.tilesX; ++tx) {
            if (std::none_of(changed.begin(), changed.end(),
                             [&](const NavCarve& carve) { return touches(carve, tx, tz); })) {
                continue;
            }
            std::vector<NavCarve> cuts;
            for (const NavCarve& carve : newCarves) {
                if (touches(carve, tx, tz)) {
                    cuts.push_back(carve);
                }
            }
            const auto index = static_cast<std::size_t>(tx + tz * base.tilesX);
            tiled->tiles[index] = cuts.empty() ? base.tiles[index] : BuildTile(input, base, tx, tz, cuts);
        }
    }
    return tiled;
}

} // namespace Engine::Detail
