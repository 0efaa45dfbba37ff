#pragma once
// A group of transforms framed as one target: its own transform sits at the members' weighted average
// position (updated by the rig after LateUpdate, or at once by DoUpdate), so a virtual camera can follow
// the group's transform. Members with weight 0 or whose object is gone do not count.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace Engine {

class TargetGroup : public Behaviour {
    ENGINE_TYPE("Engine.TargetGroup")
public:
    struct Target {
        Ref<Transform> Object;
        float Weight = 1.0f;
        float Radius = 0.5f;
    };

    TargetGroup() = default;
    ~TargetGroup() override;
    TargetGroup& operator=(const TargetGroup& other) = default;

    std::vector<Target> Targets;

    /// Adds a member; a transform already in the group is not added twice.
    void AddMember(Transform* transform, float weight, float radius);
    void RemoveMember(Transform* transform);
    /// The member's index, or -1.
    int FindMember(const Transform* transform) const;
    /// Members listed, gone ones included until removed.
    int memberCount() const { return static_cast<int>(Targets.size()); }
    /// No member counts (none, all weightless or gone).
    bool IsEmpty() const;

    /// The weighted average of the counting members; the group's own position when empty.
    Vector3 Position() const;
    /// The smallest radius around Position() that holds every counting member's sphere.
    float Radius() const;

    /// Moves the group's transform to Position() (the rig does it every frame).
    void DoUpdate();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
