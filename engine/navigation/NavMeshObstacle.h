#pragma once
// Something agents plan around: a capsule (upright cylinder for carving) or a box.
//
// A carving obstacle cuts its volume, grown by the agent radius, out of the nav mesh while it is enabled
// on an active object: switching it on or off, or moving it further than `carvingMoveThreshold`, rebuilds
// the mesh tiles (21 m squares at the default resolution) it touches at the next nav update or query.
// The box is axis-aligned in the world. A non-carving obstacle leaves the mesh alone: planning agents
// steer their next position around it instead.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace Engine {

enum class NavMeshObstacleShape { Capsule = 0, Box = 1 };

class NavMeshObstacle : public Behaviour {
    ENGINE_TYPE("Engine.NavMeshObstacle")
public:
    NavMeshObstacleShape shape = NavMeshObstacleShape::Capsule;
    /// Centre in the object's space.
    Vector3 center = Vector3::zero;
    /// Capsule radius and height (scaled by the object's scale).
    float radius = 0.5f;
    float height = 2.0f;
    /// Box size in the object's space.
    Vector3 size = Vector3::one;
    bool carving = false;
    float carvingMoveThreshold = 0.1f;

    /// World-space centre, and the scaled radius, height and half size.
    Vector3 WorldCenter() const;
    float WorldRadius() const;
    float WorldHeight() const;
    Vector3 WorldHalfExtents() const;

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Engine
