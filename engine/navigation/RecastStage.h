#pragma once
// The voxel stage of a nav mesh build: triangles in, walkable polygons with their height detail out,
// tile by tile, so that carving an obstacle rebuilds only the tiles it touches. Internal to the
// navigation layer.
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshBuildSource.h"

#include <memory>
#include <vector>

struct rcPolyMesh;
struct rcPolyMeshDetail;

namespace Engine::Detail {

/// A volume cut out of the walkable surface: an upright cylinder (bottom centre) or a box.
struct NavCarve {
    bool box = false;
    Vector3 position;
    Vector3 halfExtents; // box only
    float radius = 0.0f; // cylinder only
    float height = 0.0f; // cylinder only
};

/// The sources flattened into one triangle list with Recast areas (0 = not walkable).
struct VoxelInput {
    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    float bmin[3] = {};
    float bmax[3] = {};
};

/// The polygons of one tile.
class PolyMeshData {
public:
    PolyMeshData();
    ~PolyMeshData();
    PolyMeshData(const PolyMeshData&) = delete;
    PolyMeshData& operator=(const PolyMeshData&) = delete;

    rcPolyMesh* mesh = nullptr;
    rcPolyMeshDetail* detail = nullptr;
};

/// The tiles of a whole mesh; a tile without walkable surface is null.
struct TiledPolyMesh {
    NavMeshBuildSettings settings;
    float bmin[3] = {};
    float bmax[3] = {};
    float tileSize = 0.0f; // metres along x and z
    int tilesX = 0;
    int tilesZ = 0;
    std::vector<std::shared_ptr<const PolyMeshData>> tiles; // x + z * tilesX

    bool HasSurface() const;
};

/// Null when the sources hold no triangles.
std::shared_ptr<const VoxelInput> PrepareInput(const std::vector<NavMeshBuildSource>& sources,
                                               const NavMeshBuildSettings& settings);

/// Every tile, without carving; null when nothing is walkable.
std::shared_ptr<const TiledPolyMesh> BuildTiles(const VoxelInput& input,
                                                const NavMeshBuildSettings& settings);

/// `previous` with the tiles touched by carves that appeared or went away rebuilt (from `base` where no
/// carve touches them any more).
std::shared_ptr<const TiledPolyMesh> Recarve(const VoxelInput& input, const TiledPolyMesh& base,
                                             const TiledPolyMesh& previous,
                                             const std::vector<NavCarve>& oldCarves,
                                             const std::vector<NavCarve>& newCarves);

} // namespace Engine::Detail
