#pragma once
// The navigation layer's state: the current mesh, the per-arena cache, and the links and obstacles that
// change it. Internal; the public face is NavMesh. Main thread.
//
// Subscribes once, on first use, to the frame (pending changes are applied before Update), to scene
// loads (a scene holding bake settings is baked, any other drops the mesh) and to the engine's shutdown
// (everything built is dropped).
#include "engine/core/Ref.h"
#include "engine/navigation/DetourMesh.h"
#include "engine/navigation/NavMeshBuildSettings.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class OffMeshLink;
class NavMeshObstacle;
} // namespace Engine

namespace Engine::Detail {

class NavMeshSystem {
public:
    static NavMeshSystem& Get();

    bool BuildScene(const NavMeshBuildSettings& settings);
    bool BuildSources(std::vector<NavMeshBuildSource> sources, const NavMeshBuildSettings& settings,
                      const std::string& cacheKey);
    void Clear();
    /// Drops the mesh, the cache and every registration.
    void Reset();
    /// Applies pending link and obstacle changes.
    void Sync();

    const DetourMesh* Mesh();
    const NavMeshBuildSettings& Settings() const { return settings_; }
    int VoxelBuilds() const { return voxelBuilds_; }
    bool LinkConnected(const OffMeshLink* link) const;

    void AddLink(OffMeshLink* link);
    void RemoveLink(const OffMeshLink* link);
    void LinkMoved(const OffMeshLink* link);
    void AddObstacle(NavMeshObstacle* obstacle);
    void RemoveObstacle(const NavMeshObstacle* obstacle);
    std::vector<NavMeshObstacle*> Obstacles() const;

private:
    struct LinkEntry {
        Ref<OffMeshLink> link;
        bool captured = false;
        bool refresh = false;
        NavLinkShape shape;
        int meshIndex = -1;
    };
    struct CacheEntry {
        std::uint64_t hash = 0;
        std::shared_ptr<const VoxelInput> input;
        std::shared_ptr<const TiledPolyMesh> polygons;
    };

    NavMeshSystem();
    bool SyncLinks();
    bool SyncCarves();
    void Rebuild();

    NavMeshBuildSettings settings_;
    std::shared_ptr<const VoxelInput> input_;
    std::shared_ptr<const TiledPolyMesh> base_;   // without carving
    std::shared_ptr<const TiledPolyMesh> carved_; // with the carving obstacles, when there are any
    std::vector<NavCarve> carves_;
    std::unique_ptr<DetourMesh> mesh_;
    std::map<std::string, CacheEntry> cache_;
    std::vector<LinkEntry> links_;
    std::vector<Ref<NavMeshObstacle>> obstacles_;
    bool linksDirty_ = false;
    bool carvesDirty_ = false;
    int voxelBuilds_ = 0;
};

} // namespace Engine::Detail
