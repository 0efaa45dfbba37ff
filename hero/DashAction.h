#pragma once
// Moves one body part along a straight, eased path to a point or to a moving transform in a given time,
// by overwriting its velocity every physics step, and may scale the whole body's velocity when it stops.
// It has no input of its own: whoever adds it to a hero starts its dashes.

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "foundation/tools/Easing.h"
#include "hero/ActionState.h"
#include "hero/MovementModule.h"
#include "models/MinMaxFloat.h"

#include <limits>

namespace Engine {
class Transform;
}

namespace Vorn::Character {

class BodyPart;

class DashAction : public RagdollAction {
public:
    using RagdollAction::RagdollAction;

    int ExecutionOrder() const override { return 90; }
    void Update() override {}
    void FixedUpdate() override;
    /// A loss of control ends the dash, with its velocity scaling.
    void Reset() override { Stop(); }

    /// bp reaches endPosition after duration (at least 0.01 s) plus 0.05 s.
    void TimeDash(BodyPart& bp, const Engine::Vector3& endPosition, float duration,
                  const Engine::Vector3& endVelocityScale, SharedUtility::Easing ease);
    /// The end point follows endTransform plus the offset, re-read every physics step.
    void TimeDash(BodyPart& bp, Engine::Transform& endTransform, const Engine::Vector3& endTransformOffset,
                  float duration, const Engine::Vector3& endVelocityScale, SharedUtility::Easing ease);
    /// Linear, at speed units per second, nothing scaled at the end; a speed that is not positive is
    /// refused (logged).
    void SpeedDash(BodyPart& bp, const Engine::Vector3& endPosition, float speed);
    void SpeedDash(BodyPart& bp, Engine::Transform& endTransform, const Engine::Vector3& endTransformOffset,
                   float speed);
    void Stop();

    /// The moved part, or null.
    BodyPart* GetBodyPart() const { return bodyPart_; }
    const Lumio::Shared::Models::MinMaxFloat& Timeline() const { return timeline_; }

    ActionState IsDashing;
    SharedUtility::Easing easing = SharedUtility::Easing::Linear;
    Engine::Vector3 scaleVelocityOnStop{1.0f, 1.0f, 1.0f};
    Engine::Vector3 startPos;
    Engine::Vector3 endPos;
    Engine::Ref<Engine::Transform> endTrans;
    Engine::Vector3 endTransOffset;

private:
    BodyPart* bodyPart_ = nullptr;
    Lumio::Shared::Models::MinMaxFloat timeline_{std::numeric_limits<float>::lowest(),
                                                 std::numeric_limits<float>::lowest()};
};

} // namespace Vorn::Character
