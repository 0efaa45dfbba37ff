#pragma once
// Hit while holding one object with both hands (Lift held): the object is swung over the head and
// thrown, homing at the nearest conscious enemy within 15 m when there is one. A thrown prop becomes a
// hazard for a second from its release; a knocked-out hero can be thrown too.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "hero/ActionState.h"
#include "hero/InteractableObject.h"
#include "hero/MovementModule.h"

namespace Vorn::Character {

class HostileCollider;

class ThrowAction : public RagdollAction {
public:
    using Interactable = PhysicsUtility::InteractableObject;

    static constexpr float ReadyingEnd = 0.2f;
    static constexpr float ThrowingEnd = 0.3f;
    static constexpr float FlightEnd = 0.8f;
    /// Squared range within which an enemy is aimed at (15 m).
    static constexpr float AimRangeSqr = 225.0f;
    /// The heaviest throwable object is just lighter than this at body scale 1.
    static constexpr float MaxMass = 160.0f;

    explicit ThrowAction(Hero& hero);

    int ExecutionOrder() const override { return 20; }
    /// The start check.
    void Update() override;
    /// Readying, throwing, release and flight.
    void FixedUpdate() override;
    void Destroy() override;
    /// Releases both hands and ends the throw.
    void StopThrowing();

    /// Why a throw of what the hands hold would not start, or None when it would.
    enum class Refusal { None, NotHeldWithBothHands, TooHeavy, NotThrowable, HealthyHero };
    Refusal CheckHeld() const;

    ActionState IsThrowing;
    Engine::Ref<Interactable> target;
    Engine::Ref<Hero> targetAsHero;
    Engine::Ref<Hero> throwAtHero;
    Engine::Vector3 throwDirection;
    Engine::Vector3 readyingTargetPos;
    Engine::Ref<HostileCollider> hostileCollider;

private:
    void OnThrowingChanged(bool value);
    void OnInteractableDestroyed(Interactable* object);
    /// The nearest healthy enemy within range by breast distance, or null.
    Hero* NearestEnemy() const;
    void Readying();
    void Throwing();
    void Release();
    void Flight();

    bool subscribed_ = false;
};

} // namespace Vorn::Character
