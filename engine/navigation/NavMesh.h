#pragma once
// The nav mesh: building it from a scene or from triangles, and the path and nearest-point queries.
//
// One mesh at a time. Build() bakes the active scene's static colliders (see NavMeshBakeSettings); a
// scene holding bake settings is baked when it loads. Builds are cached in memory per arena (the scene
// name, or the key given) and reused while the source geometry is unchanged. Queries apply pending link
// and obstacle changes first. Area masks select areas 0..15 (bit n = area n); -1 is every area.
// Main thread.
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshBuildSource.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"

#include <string>
#include <vector>

namespace Engine {

class NavMesh {
public:
    static constexpr int AllAreas = -1;

    /// Bakes the loaded scenes' static colliders; false (and no mesh) when nothing walkable is found.
    static bool Build(const NavMeshBuildSettings& settings = {});
    /// Builds from world-space triangles; a non-empty key caches the result under that name.
    static bool Build(const std::vector<NavMeshBuildSource>& sources,
                      const NavMeshBuildSettings& settings = {}, const std::string& cacheKey = {});
    /// Drops the current mesh (the cache stays).
    static void Clear();
    static bool HasMesh();
    static const NavMeshBuildSettings& settings();

    /// A path from `source` to `target`. True with a Complete or Partial path; false (Invalid, no corners)
    /// when there is no mesh or either end is not within reach of it.
    static bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path);
    /// The mesh point nearest `position` within `maxDistance`; false (hit.hit false) when there is none.
    static bool SamplePosition(const Vector3& position, NavMeshHit& hit, float maxDistance, int areaMask);
    /// Applies pending link and obstacle changes now (the frame does it before Update).
    static void UpdateNow();
    /// How many times the voxel stage has run (cached builds do not count).
    static int voxelBuildCount();
};

} // namespace Engine
