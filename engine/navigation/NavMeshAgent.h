#pragma once
// A planning-only agent: it keeps a path to its destination and a simulated position that advances along
// it at `speed` each frame (nextPosition), but never moves its object; its owner moves the object and
// may Warp the agent back onto it.
//
// The simulated position starts at the object's position placed on the mesh (in Awake, or in the first
// frame that finds a mesh there); a destination
// sets a path from there at once. While stopped the position holds; it steers around enabled
// non-carving obstacles and stops `stoppingDistance` short of the path's end.
#include "engine/core/Behaviour.h"
#include "engine/navigation/NavMeshPath.h"

namespace Engine {

class NavMeshAgent : public Behaviour {
    ENGINE_TYPE("Engine.NavMeshAgent")
public:
    float speed = 3.5f;
    float stoppingDistance = 0.0f;
    float radius = 0.5f;
    float height = 2.0f;
    int areaMask = -1;

    /// Plans a path from the simulated position; false when no path can be found (the old one is dropped).
    bool SetDestination(const Vector3& target);
    Vector3 destination() const { return destination_; }
    void ResetPath();
    bool isStopped() const { return stopped_; }
    void SetIsStopped(bool stopped) { stopped_ = stopped; }
    void Stop() { stopped_ = true; }
    void Resume() { stopped_ = false; }
    /// Places the agent on the mesh point nearest `position` (within its height); false when there is none.
    bool Warp(const Vector3& position);
    Vector3 nextPosition() const { return position_; }
    bool isOnNavMesh() const { return onMesh_; }
    bool hasPath() const { return !path_.corners.empty(); }
    const NavMeshPath& path() const { return path_; }
    NavMeshPathStatus pathStatus() const { return path_.status; }
    /// The corner being walked towards.
    Vector3 steeringTarget() const;
    /// Distance left along the path.
    float remainingDistance() const;

    /// Advances the simulated position by `deltaTime` (the frame does this with the game's delta).
    void Advance(float deltaTime);

protected:
    void Awake() override;
    void Update() override;

private:
    Vector3 Avoid(const Vector3& from, const Vector3& to) const;

    NavMeshPath path_;
    std::size_t corner_ = 0;
    Vector3 position_;
    Vector3 destination_;
    bool stopped_ = false;
    bool onMesh_ = false;
};

} // namespace Engine
