#pragma once
// The Hit button pressed in the air: a short flying kick that makes one knee harmful, at the aim target
// when there is one, else along the move direction with the legs taking turns. Costs one stamina unit.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "hero/ActionState.h"
#include "hero/MovementModule.h"
#include "hero/Side.h"

namespace Engine {
class Collider;
}

namespace Vorn::Character {

class BodyPart;

class JumpKickAction : public RagdollBreakableAction {
public:
    using RagdollBreakableAction::RagdollBreakableAction;

    int ExecutionOrder() const override { return 30; }
    void Update() override;
    void FixedUpdate() override;
    /// Both knees harmless again.
    void Reset() override;
    /// Clears the harmful property of one knee.
    void KickReset(BodyPart& knee);
    /// The push of one kick-pose step: 24 x the body scale (within [1, 1.5]), easing out to 0 at the end.
    static float PushStrength(float now, float start, float end, float scale);

    ActionState IsKicking;
    Side side = Side::Left;
    float startTime = 0.0f;
    float endTime = 0.0f;
    Engine::Ref<Engine::Collider> target;
    /// Raised with the kicking leg when a kick starts.
    Engine::Event<Side> OnKick;

private:
    /// The aim driver's hit target, or null.
    Engine::Collider* FindTarget() const;
    void StartKick();
    void KickPose();
};

} // namespace Vorn::Character
