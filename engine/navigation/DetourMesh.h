#pragma once
// The queryable nav mesh: Detour's mesh made from the voxel stage's polygons plus the off-mesh
// connections, and the path and nearest-point queries over it. Internal to the navigation layer.
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/RecastStage.h"

#include <cstdint>
#include <memory>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;

namespace Engine::Detail {

struct NavLinkShape {
    Vector3 start;
    Vector3 end;
    bool bidirectional = true;
    int area = 2;
};

class DetourMesh {
public:
    DetourMesh();
    ~DetourMesh();
    DetourMesh(const DetourMesh&) = delete;
    DetourMesh& operator=(const DetourMesh&) = delete;

    /// Builds the mesh; link i is found later as index i. False (and an empty mesh) on failure.
    bool Create(const TiledPolyMesh& polygons, const std::vector<NavLinkShape>& links);
    bool IsValid() const { return query_ != nullptr; }

    /// Opens or closes link i for paths (its area's flag, or none).
    void SetLinkUsable(std::size_t index, bool usable, int area);
    bool LinkConnected(std::size_t index) const;

    bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) const;
    bool SamplePosition(const Vector3& position, NavMeshHit& hit, float maxDistance, int areaMask) const;

private:
    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh_;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query_;
    std::vector<std::uint64_t> linkPolys_;
    Vector3 queryExtents_;
};

} // namespace Engine::Detail
