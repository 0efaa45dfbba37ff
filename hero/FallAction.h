#pragma once
// The pose of a hero falling with no stick input: the head turns along the move direction and both arms
// are raised above the pelvis.

#include "hero/MovementModule.h"

namespace Vorn::Character {

class FallAction : public RagdollAction {
public:
    using RagdollAction::RagdollAction;

    int ExecutionOrder() const override { return 80; }
    void Update() override {}
    void FixedUpdate() override;
    virtual void Fall();

    /// The pose is suspended until this game time (a flying jetpack keeps moving it ahead).
    float disableUntilTime = 0.0f;
};

} // namespace Vorn::Character
