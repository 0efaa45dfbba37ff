#pragma once
// Turns a scene's static colliders into nav mesh build sources. Internal to the navigation layer.
//
// A collider counts when it is enabled, not a trigger, on an active object (or below an object the bake
// settings enable while baking) and static: no rigid body above it, or a kinematic one. Boxes and meshes
// give their own triangles; spheres and capsules a tessellation of their surface.
#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshBuildSource.h"

#include <cstdint>
#include <vector>

namespace Engine {
class Collider;
}

namespace Engine::Detail {

/// The sources of the active scene, honouring its bake settings.
std::vector<NavMeshBuildSource> CollectSceneSources();

/// One collider's world-space triangles (empty for a shape without surface).
NavMeshBuildSource ColliderTriangles(const Collider& collider);

/// A digest of sources and settings-independent content, to tell whether a rebuild is needed.
std::uint64_t HashSources(const std::vector<NavMeshBuildSource>& sources);

} // namespace Engine::Detail
