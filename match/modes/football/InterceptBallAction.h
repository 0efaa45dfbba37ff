#pragma once
// A hero's reaction to a ball kicked by the other side: when the ball's new flight passes within reach
// (not higher above the pelvis than it can jump, not farther out than it can stretch), the feet, the
// head or the hands are thrown into its line until they meet it or it should have arrived. Stopping a
// shot or strike near the ball bounces it off and records a save. Field players use feet and head
// only, goalkeepers their hands too (the field manager sets which). Runs after the hero's own actions,
// on the authority.

#include "engine/core/Ref.h"
#include "engine/math/Plane.h"
#include "engine/math/Vector3.h"
#include "hero/MovementModule.h"
#include "hero/YoyoScaleTween.h"
#include "models/MinMaxFloat.h"

#include <cstdint>

namespace Engine {
struct EnumTable;
}

namespace Vorn::Character {
class BodyPart;
}

namespace Vorn::Gameplay {

class BallController;
class BallPath;

class InterceptBallAction : public Character::RagdollAction {
public:
    static constexpr int Order = 125;

    enum class InterceptType : std::uint8_t { None = 0, Feet = 2, Head = 4, Hands = 8 };

    /// Subscribes to the ball's state changes.
    explicit InterceptBallAction(Character::Hero& hero);
    ~InterceptBallAction() override;

    int ExecutionOrder() const override { return Order; }
    void Update() override {}
    void FixedUpdate() override;
    /// Stops every body part dead and shrinks the limb tweens back.
    void Reset() override;
    void Destroy() override;

    /// Starts an interception of the flight along path when it passes within reach.
    void TryIntercept(BallController& ballController, const BallPath& path);
    /// Ends the interception; a shot or strike within a metre of the body part is saved.
    void EndInterception();
    bool HasType(InterceptType value) const;

    InterceptType types = static_cast<InterceptType>(14);
    float maxJumpHeight = 3.0f;
    float maxDistance = 4.0f;

    Engine::Ref<BallController> ball;
    Character::BodyPart* bodyPart = nullptr;
    InterceptType type = InterceptType::None;
    /// Start and end game time of the current interception; (0, 0) when idle.
    Lumio::Shared::Models::MinMaxFloat timeline;
    /// Vertical, through the pelvis, facing where the ball comes from.
    Engine::Plane plane;
    float maxPositionY = 0.0f;
    Character::YoyoScaleTweenPreset handTweenPreset{{3.0f, 3.0f, 3.0f}, 0.2f, 2.0f, 0.3f, 0.0f};
    Character::YoyoScaleTweenPreset feetTweenPreset{{3.5f, 3.5f, 3.5f}, 0.2f, 2.0f, 0.3f, 0.0f};

private:
    void OnBallStateChanged(BallController* changed);
    void Drive(const Engine::Vector3& v);
    void Unsubscribe();

    bool listening_ = false;
};

/// The interception ways as designer flags.
const Engine::EnumTable& DescribeEnum(InterceptBallAction::InterceptType);

} // namespace Vorn::Gameplay
