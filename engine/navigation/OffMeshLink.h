#pragma once
// A link between two points of the nav mesh that paths may cross (a jump, a gap, a moving platform).
//
// The link is open to paths while the component is enabled on an active object and `activated` is set;
// a change takes effect for the next path. Its ends are the positions of its start and end transforms,
// read when the mesh is built; with `autoUpdatePositions` the ends follow their transforms (the link is
// rebuilt when an end has moved), otherwise UpdatePositions() reads them again. An end attaches to the
// mesh within a metre on the ground plane and half the agent's height vertically.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Engine {

class OffMeshLink : public Behaviour {
    ENGINE_TYPE("Engine.OffMeshLink")
public:
    Ref<Transform> startTransform;
    Ref<Transform> endTransform;
    bool biDirectional = true;
    bool autoUpdatePositions = false;
    /// The link's area (2: jump); paths whose area mask lacks it do not cross the link.
    int area = 2;

    bool activated() const { return activated_; }
    void SetActivated(bool activated) { activated_ = activated; }
    /// Whether a path may cross the link now.
    bool IsOpen() const { return activated_ && isActiveAndEnabled() && startTransform && endTransform; }
    /// Reads the ends again at the next nav update.
    void UpdatePositions();
    /// Whether both ends reached the mesh in the last build.
    bool occupied() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool activated_ = true;
};

} // namespace Engine
