/*
 * Carries a target to a destination in one coroutine: walk up to it, hold Lift while steering into
 * it, check the hands, then walk with the load. Relocate stores the target and destination before
 * it starts Run, which reads them from the members. A relocation that ends, by arrival or by
 * failure, goes through Break, which clears the target and releases Lift. The controller's
 * Movement does the walking, while Lift and the last steps are written straight to the hero's
 * input.
 */
#include "bots/AI_Relocate.h"

#include "bots/AI_Controller.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "hero/BodyPartController.h"
#include "hero/ChickenObject.h"
#include "hero/Hero.h"
#include "hero/InteractableObject.h"

#include <algorithm>
#include <string>

namespace Vorn::Gameplay {
namespace {

using Engine::Mathf;
using Engine::Vector3;

/// Beyond this distance from the breast the bot walks to the target before lifting.
constexpr float ReachDistance = 1.0f;
// Compared with DistanceSqr(), so it is the square of ReachDistance; the two must change together.
constexpr float ReachDistanceSqr = 1.0f;
constexpr float LiftWindow = 0.3f;
constexpr float LiftRetryDelay = 0.15f;
constexpr float CarryArriveRadius = 0.5f;
// Seconds between two looks at the carry, so a stuck carry is noticed up to about this much after
// CarryStuckTime has passed.
constexpr float CarryCheckInterval = 0.1f;
constexpr float CarryStuckTime = 1.1f;
constexpr float RestartDelay = 0.3f;

// Null for an empty hand, for a component that is no body part and for a part without a hero.
Engine::Transform* HeroTransformOf(Engine::Component* component) {
    auto* part = dynamic_cast<Character::BodyPartController*>(component);
    Character::Hero* hero = part != nullptr ? part->hero.Get() : nullptr;
    return hero != nullptr ? hero->transform() : nullptr;
}

} // namespace

void AI_Relocate::Relocate(Engine::Component* target, const Vector3& destination) {
    // An inactive target is refused before anything changes, so a relocation already under way
    // goes on.
    if (target != nullptr && !target->gameObject()->activeInHierarchy()) {
        Engine::Debug::LogWarning("The target relocate object is not active " + target->gameObject()->name());
        return;
    }
    Target = target;
    Destination = destination;
    State = RelocateState::Idle;
    SetLift(false);
    // The old routine is stopped before a new one starts, so two never write the same input. With
    // a null target the call ends here as a plain stop; unlike Break, it does not touch the
    // movement.
    StopRoutine();
    if (target != nullptr && Manager() != nullptr) {
        current = Manager()->StartCoroutine(Run());
    }
}

void AI_Relocate::Break() {
    if (Manager() != nullptr) {
        AI_Movement& movement = Manager()->Movement;
        movement.SetFollowTarget(nullptr);
        if (movement.HasDestination) {
            movement.UnsetDestination();
        }
    }
    Target = nullptr;
    SetLift(false);
    State = RelocateState::Idle;
    StopRoutine();
}

void AI_Relocate::StopRoutine() {
    if (Manager() != nullptr && current.IsRunning()) {
        Manager()->StopCoroutine(current);
    }
    current = Engine::Coroutine{};
}

// The hero is looked up at each call, and without one nothing is written.
void AI_Relocate::SetLift(bool held) const {
    if (Manager() == nullptr) {
        return;
    }
    if (Character::Hero* hero = Manager()->hero.Get()) {
        hero->Input().Lift.Set(held);
    }
}

// Looked up again at each use because the target can disappear while the routine waits. A chicken
// is approached at its body, not at its root transform.
Engine::Transform* AI_Relocate::TargetPlace() const {
    Engine::Component* target = Target.Get();
    if (target == nullptr) {
        return nullptr;
    }
    if (auto* chicken = dynamic_cast<ChickenObject*>(target)) {
        return chicken->Body();
    }
    return target->transform();
}

Engine::Routine AI_Relocate::Run() {
    AI_Controller& bot = *Manager();
    AI_Movement& movement = bot.Movement;
    // The settings are read at each use: a difficulty change may replace the record meanwhile.

    State = RelocateState::Chasing;
    Character::Hero* hero = bot.hero.Get();
    Engine::Transform* place = TargetPlace();
    if (hero == nullptr || place == nullptr || hero->Body.Breast.trans == nullptr) {
        Break();
        co_return;
    }
    // Squared lengths save a root. An offset of 0.6 on both x and z gives 0.72, which is within
    // reach, so the walk is skipped.
    if ((hero->Body.Breast.trans->position() - place->position()).SqrMagnitude() > ReachDistance * ReachDistance) {
        movement.SetFollowTarget(place);
        // Ends on arrival, on a lost destination or at the time limit. In each case the lift is
        // tried next, and the check of the hands decides.
        while (movement.HasDestination && movement.DistanceSqr() > ReachDistanceSqr &&
               movement.TimeElapsed() < bot.settings->relocateTimeLimit) {
            co_await Engine::NextFrame{};
        }
    }

    const float liftEnd = Engine::Time::time() + LiftWindow;
    // This counts all tries, not the extra ones: 1 means a single try. With 0 the loop is skipped
    // and the test after it ends the relocation.
    int attempts = bot.settings->relocateLiftUpRetries;
    bool holding = false;
    while (attempts > 0 && !holding) {
        SetLift(true);
        while (Engine::Time::time() < liftEnd) {
            // Hero and target are fetched again after each wait, since either may have gone in the
            // meantime.
            hero = bot.hero.Get();
            place = TargetPlace();
            if (hero != nullptr && place != nullptr && hero->Body.AnchorSphere.trans != nullptr) {
                const Vector3 toward = place->position() - hero->Body.AnchorSphere.trans->position();
                // Each axis is limited on its own and height is ignored: an offset of 2.5 on x and
                // -0.4 on z becomes a move of 1 and -0.4.
                hero->Input().move = {Mathf::Clamp(toward.x, -1.0f, 1.0f), Mathf::Clamp(toward.z, -1.0f, 1.0f)};
            }
            co_await Engine::NextFrame{};
        }
        holding = HoldsTarget();
        if (holding) {
            break;
        }
        --attempts;
        // Lift is let go between tries, so that the next one starts with a new press.
        SetLift(false);
        if (attempts <= 0) {
            Break();
            co_return;
        }
        co_await Engine::WaitForSeconds(LiftRetryDelay);
    }
    // Reached without a load only when the settings allowed no try at all; a failed last try has
    // already returned above.
    if (!holding) {
        Break();
        co_return;
    }

    State = RelocateState::Relocating;
    movement.SetDestination(Destination, CarryArriveRadius);
    // A carry is stuck only for the time it has been going: the hero may have stood still for a second
    // reaching for the load with no destination, and the agent's clock still dates from its last step.
    const float carryStart = Engine::Time::time();
    while (true) {
        Engine::Component* target = Target.Get();
        // Arrival, the time limit and a target that is gone or inactive all leave the loop for the
        // same Break, which also lets go of the load.
        if (!movement.HasDestination || movement.TimeElapsed() >= bot.settings->relocateTimeLimit || target == nullptr ||
            !target->gameObject()->activeInHierarchy()) {
            break;
        }
        // The smaller clock counts. If the hero had already stood for 3 seconds, then 0.5 seconds
        // into the carry this is 0.5 and no alarm; if it still has not moved at 1.2 seconds, it
        // exceeds 1.1 and the relocation restarts.
        if (std::min(movement.StuckTimeElapsed(), Engine::Time::time() - carryStart) > CarryStuckTime) {
            SetLift(false);
            co_await Engine::WaitForSeconds(RestartDelay);
            // Starts over with the same destination, including the walk and the lift. If the
            // target vanished during the wait, the null target makes this a plain stop.
            Relocate(Target.Get(), Destination);
            co_return;
        }
        co_await Engine::WaitForSeconds(CarryCheckInterval);
    }
    Break();
}

// The target may be a hero's body part, a chicken or another object, so each kind is tried in
// turn. Only the answer is used here; the found pointers are dropped.
bool AI_Relocate::HoldsTarget() const {
    Character::BodyPartController* part = nullptr;
    ChickenObject* chicken = nullptr;
    PhysicsUtility::InteractableObject* object = nullptr;
    return GetLiftedBodyPart(part) || GetLiftedChicken(chicken) || GetLiftedInteractableObject(object);
}

bool AI_Relocate::GetLiftedBodyPart(Character::BodyPartController*& part) const {
    part = nullptr;
    Character::Hero* hero = Manager() != nullptr ? Manager()->hero.Get() : nullptr;
    Engine::Transform* targetHero = HeroTransformOf(Target.Get());
    // A target that belongs to no hero must stop here, or an empty hand would match it below, null
    // against null.
    if (hero == nullptr || targetHero == nullptr) {
        return false;
    }
    for (Engine::Component* held : {hero->Body.leftGrabComponent.Get(), hero->Body.rightGrabComponent.Get()}) {
        // Compares heroes, not parts: holding the arm of a hero counts even when the target is
        // another part of the same hero.
        if (HeroTransformOf(held) == targetHero) {
            part = dynamic_cast<Character::BodyPartController*>(held);
            return true;
        }
    }
    return false;
}

bool AI_Relocate::GetLiftedChicken(ChickenObject*& chicken) const {
    chicken = nullptr;
    Character::Hero* hero = Manager() != nullptr ? Manager()->hero.Get() : nullptr;
    Engine::Component* target = Target.Get();
    if (hero == nullptr || target == nullptr) {
        return false;
    }
    // Either hand will do. The transforms are compared, so holding a different chicken does not
    // count.
    for (Engine::Component* held : {hero->Body.leftGrabComponent.Get(), hero->Body.rightGrabComponent.Get()}) {
        auto* candidate = dynamic_cast<ChickenObject*>(held);
        if (candidate != nullptr && candidate->transform() == target->transform()) {
            chicken = candidate;
            return true;
        }
    }
    return false;
}

bool AI_Relocate::GetLiftedInteractableObject(PhysicsUtility::InteractableObject*& object) const {
    object = nullptr;
    Character::Hero* hero = Manager() != nullptr ? Manager()->hero.Get() : nullptr;
    Engine::Component* target = Target.Get();
    if (hero == nullptr || target == nullptr) {
        return false;
    }
    // Reads the hands' grabbed objects, which are kept apart from the grabbed components used by
    // the two lookups above, so no cast is needed.
    for (PhysicsUtility::InteractableObject* held : {hero->Body.leftGrabObject.Get(), hero->Body.rightGrabObject.Get()}) {
        if (held != nullptr && held->transform() == target->transform()) {
            object = held;
            return true;
        }
    }
    return false;
}

} // namespace Vorn::Gameplay
