/*
 * Runs a bot's scripted actions one at a time as coroutines on its controller. StartAction ends
 * whatever ran before, resets the hero's input, stamps the start time and hands the routine over.
 * Each routine first writes its own value to State, then steers through the controller's Movement
 * and the hero's input, and finishes through StopAction, which puts State back to None. The
 * routines use Manager() without a null check, and some time themselves by CurrentTimestamp, so
 * they have to be started through StartAction.
 */
#include "bots/AI_Actions.h"

#include "bots/AI_Controller.h"
#include "bots/AI_VelocityVolumeTrigger.h"
#include "bots/WalkPoint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "hero/Hero.h"
#include "hero/InteractableObject.h"
#include "netplay/NetworkCharacter.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Networking::Input::InputState;

/// Normalised, or zero for a practically zero vector.
Engine::Vector3 DirectionOf(const Engine::Vector3& v) {
    const float length = v.Magnitude();
    // The threshold keeps a near-zero length out of the division; callers then steer or offset by
    // zero.
    return length > 0.00001f ? v / length : Engine::Vector3{};
}

// Empty only without a hero. A hero whose breast transform is gone still gives a point, through
// BreastPosition().
std::optional<Engine::Vector3> BotBreastPoint(const Character::Hero* hero) {
    if (hero == nullptr) {
        return std::nullopt;
    }
    if (const Engine::Transform* breast = hero->Body.Breast.trans.Get()) {
        return breast->position();
    }
    return hero->BreastPosition();
}

/// `items` ordered by squared distance to `from` (ties keep their order), cut after `count`.
template <class T, class Position>
std::vector<T> NearestFirst(std::vector<T> items, const Engine::Vector3& from, std::size_t count, Position at) {
    std::stable_sort(items.begin(), items.end(), [&](const T& a, const T& b) {
        return (at(a) - from).SqrMagnitude() < (at(b) - from).SqrMagnitude();
    });
    // Only ever shortens; a list with fewer than `count` items is returned whole.
    if (items.size() > count) {
        items.resize(count);
    }
    return items;
}

// The result points into `items`, so the caller has to keep that vector alive and unchanged while
// using it. Null for an empty list.
template <class T>
const T* PickOne(const std::vector<T>& items) {
    if (items.empty()) {
        return nullptr;
    }
    // Relies on the integer Range leaving out its upper bound: with 3 items it may draw 0, 1 or 2,
    // and a 3 would index past the end.
    return &items[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<std::int32_t>(items.size())))];
}

/// The safe spots nearest to `from`, at most `count`.
std::vector<Engine::Vector3> NearestSafeSpots(const Engine::Vector3& from, std::size_t count) {
    std::vector<Engine::Vector3> spots;
    for (const std::shared_ptr<WalkPoint>& point : WalkPoint::OfType(WalkTargetType::SafeSpot)) {
        if (point != nullptr) {
            spots.push_back(point->position);
        }
    }
    return NearestFirst(std::move(spots), from, count, [](const Engine::Vector3& v) { return v; });
}

/// Angle on the ground plane between the hazard's motion and the way from it to `point`.
float AngleAway(const Engine::Vector3& velocity, const Engine::Vector3& hazard, const Engine::Vector3& point) {
    const Engine::Vector2 motion(velocity.x, velocity.z);
    const Engine::Vector2 away(point.x - hazard.x, point.z - hazard.z);
    return Engine::Vector2::Angle(motion, away);
}

} // namespace

// An empty routine still stops the running action and starts nothing.
void AI_Actions::StartAction(Engine::Routine routine) {
    // Has to come before the new routine runs, because it sets State to None and the routine then
    // writes its own value there.
    StopAction();
    if (!routine || Manager() == nullptr) {
        return;
    }
    if (Character::Hero* hero = Manager()->hero.Get()) {
        // StopAction leaves the hero's input alone, so anything the previous action wrote is
        // cleared here.
        hero->Input().ResetInput();
    }
    // DiveAndWalkArround and PickUpRandomItemAndRelocateOrThrow measure their time limits from
    // this stamp, so it is set before the routine is handed over.
    CurrentTimestamp = Engine::Time::time();
    current_ = Manager()->StartCoroutine(std::move(routine));
}

// Called both from outside, to cut an action short, and by the routines themselves as their last
// step. Calling it with nothing running is fine: State is reset and the movement goal dropped all
// the same.
void AI_Actions::StopAction() {
    State = AI_ActionState::None;
    if (Manager() == nullptr) {
        return;
    }
    AI_Movement& movement = Manager()->Movement;
    // Movement is either following a transform or heading for a point; only the one in use is
    // cleared.
    if (movement.FollowTarget() != nullptr) {
        movement.SetFollowTarget(nullptr);
    } else {
        movement.UnsetDestination();
    }
    if (current_.IsRunning()) {
        // A routine that ends itself is destroyed once its current step returns.
        Manager()->StopCoroutine(current_);
    }
    current_ = Engine::Coroutine{};
}

// Stops the action only if it is still the one named, so a late request cannot end a different
// action that has started since.
void AI_Actions::TerminateAction(AI_ActionState action) {
    if (State == action) {
        StopAction();
    }
}

Engine::Coroutine AI_Actions::Current() const {
    return current_.IsRunning() ? current_ : Engine::Coroutine{};
}

// Looked up again after each wait rather than kept, because the hero can disappear between frames;
// null then, and the routines skip their input for that frame.
InputState* AI_Actions::Input() const {
    Character::Hero* hero = Manager() != nullptr ? Manager()->hero.Get() : nullptr;
    return hero != nullptr ? &hero->Input() : nullptr;
}

Engine::Routine AI_Actions::Jump(Engine::Vector3 direction, float duration) {
    State = AI_ActionState::Jump;
    Manager()->Movement.UnsetDestination();
    if (InputState* input = Input()) {
        // Pressed with the full duration, before the loop below counts the same variable down.
        input->Jump.Press(duration);
    }
    // Only x and z are used for steering, but y takes part in the normalising, so a steep
    // direction steers more weakly.
    const Engine::Vector3 steer = DirectionOf(direction);
    while (duration > 0.0f) {
        duration -= Engine::Time::deltaTime();
        if (InputState* input = Input()) {
            input->move = Engine::Vector2(steer.x, steer.z);
        }
        co_await Engine::NextFrame{};
    }
    StopAction();
}

Engine::Routine AI_Actions::DoubleJump(Engine::Vector3 direction, float duration) {
    // Also written when AvoidVelocityVolume awaits this routine: from then on TerminateAction has
    // to name DoubleJump to end it, and the avoidance's destination is dropped below.
    State = AI_ActionState::DoubleJump;
    Manager()->Movement.UnsetDestination();
    float t = duration;
    const Engine::Vector3 steer = DirectionOf(direction);
    if (InputState* input = Input()) {
        input->Jump.Press(duration);
    }
    bool second = false;
    // The time runs on below zero to leave room for the second jump. With a duration of 0.15 the
    // second press comes about 0.2 s after the first and the steering ends after about 0.85 s.
    while (t > -0.7f) {
        InputState* input = Input();
        if (!second && t <= -0.05f) {
            second = true;
            if (input != nullptr) {
                input->Jump.Press(0.2f);
            }
        }
        if (input != nullptr) {
            input->move = Engine::Vector2(steer.x, steer.z);
        }
        t -= Engine::Time::deltaTime();
        co_await Engine::NextFrame{};
    }
    StopAction();
}

Engine::Routine AI_Actions::AvoidVelocityVolume(Engine::Ref<AI_VelocityVolumeTrigger> volume, float radius,
                                                float doubleJumpTime) {
    State = AI_ActionState::AvoidVelocityVolume;
    if (volume == nullptr) {
        // A trigger that asks for avoidance on a plain volume has no motion to step out of.
        Engine::Debug::LogWarning("AvoidVelocityVolume needs a velocity volume; the action ends");
        StopAction();
        co_return;
    }
    AI_Controller* ai = Manager();
    AI_Movement& movement = ai->Movement;
    Engine::Vector3 p = movement.Position;
    const Engine::Vector3 v = volume->velocity;
    const Engine::Vector3 side = DirectionOf(Engine::Vector3(-v.z, 0.0f, v.x));
    const Engine::Vector3 plus = p + side * radius;
    const Engine::Vector3 minus = p - side * radius;
    const Engine::Vector3 hazard = volume->transform()->position();
    // Takes the side that lies further off the hazard's line of motion; a tie goes to `plus`. For
    // a hazard at the origin moving along +z, a bot at (1, 0, 5) and radius 3, `plus` is (-2, 0,
    // 5) at about 22 degrees and `minus` is (4, 0, 5) at about 39, so the bot goes on to the side
    // it already stands on.
    const Engine::Vector3 d = AngleAway(v, hazard, minus) > AngleAway(v, hazard, plus) ? minus : plus;
    movement.SetDestination(d, 0.5f);
    // Drawn once, so the bot either dives all the way or not at all.
    const bool dive = Engine::Random::Range(0, 100) < 31;
    const float limit = Engine::Time::time() + 5.0f;

    while (movement.HasDestination && Engine::Time::time() < limit) {
        p = movement.Position;
        // Checked again each frame, since the volume can be destroyed or move off the bot while
        // the routine waits.
        if (volume == nullptr || !volume->Contains(ai)) {
            StopAction();
            co_return;
        }
        const float speedSqr = volume->velocity.SqrMagnitude();
        const float distanceSqr = (p - volume->transform()->position()).SqrMagnitude();
        const bool pathComplete = movement.Agent.Path.navPath.has_value() &&
                                  movement.Agent.Path.navPath->status == Engine::NavMeshPathStatus::PathComplete;
        if (distanceSqr > 0.0f && doubleJumpTime > speedSqr / distanceSqr && (d - p).Magnitude() > 2.0f &&
            pathComplete) {
            // The jump's own end stops the action, this routine with it.
            co_await DoubleJump(d - p, 0.15f);
            co_return;
        }
        if (dive) {
            if (InputState* input = Input()) {
                input->Dive.Press(0.02f);
            }
        }
        co_await Engine::NextFrame{};
    }
    StopAction();
    // Arrived or out of time but still inside: start over with a new side and a new dive draw.
    // This code still runs after StopAction because the routine is destroyed only when its current
    // step returns, so nothing may be awaited from here on.
    if (volume != nullptr && volume->Contains(ai)) {
        StartAction(AvoidVelocityVolume(volume, radius, doubleJumpTime));
    }
}

Engine::Routine AI_Actions::DiveAndWalkArround() {
    State = AI_ActionState::DiveAndWalkArround;
    AI_Movement& movement = Manager()->Movement;
    movement.UnsetDestination();
    const float length = Engine::Random::Range(3.0f, 5.0f);
    while (Engine::Time::time() - CurrentTimestamp < length) {
        if (InputState* input = Input()) {
            input->Dive.Press(0.02f);
        }
        // Each time the bot has no destination left it draws one of the two safe spots nearest to
        // it at that moment. Without a hero or any safe spot it just keeps diving.
        if (!movement.HasDestination) {
            const std::optional<Engine::Vector3> breast = BotBreastPoint(Manager()->hero.Get());
            const std::vector<Engine::Vector3> spots =
                breast ? NearestSafeSpots(*breast, 2) : std::vector<Engine::Vector3>{};
            if (const Engine::Vector3* spot = PickOne(spots)) {
                movement.SetDestination(*spot, 0.5f);
            }
        }
        co_await Engine::NextFrame{};
    }
    StopAction();
}

Engine::Routine AI_Actions::PickUpRandomItemAndRelocateOrThrow() {
    using PhysicsUtility::InteractableObject;
    State = AI_ActionState::PickUpRandomItemAndRelocateOrThrow;
    AI_Controller* ai = Manager();
    ai->Movement.UnsetDestination();
    const std::optional<Engine::Vector3> breast = BotBreastPoint(ai->hero.Get());
    if (!breast) {
        StopAction();
        co_return;
    }
    // These raw pointers are used only before the first co_await below; an item could be destroyed
    // during a wait.
    std::vector<InteractableObject*> props;
    for (InteractableObject* item : InteractableObject::Spawned.ItemsList) {
        if (item != nullptr && item->gameObject()->activeInHierarchy() &&
            item->category == InteractableObject::Category::Prop &&
            !item->HasProperty(InteractableObject::Property::CantGrab)) {
            props.push_back(item);
        }
    }
    const auto at = [](const InteractableObject* item) { return item->transform()->position(); };
    props = NearestFirst(std::move(props), *breast, 7, at);
    InteractableObject* const* chosen = PickOne(props);
    const std::vector<Engine::Vector3> places = NearestSafeSpots(*breast, 10);
    const Engine::Vector3* place = PickOne(places);
    // The null checks come first because the distance reads through `chosen`. 400 is a squared
    // distance: an item more than 20 units away is left alone.
    if (chosen == nullptr || place == nullptr || (at(*chosen) - *breast).SqrMagnitude() > 400.0f) {
        StopAction();
        co_return;
    }
    const bool throwIt = Engine::Random::Value() < 0.7f;
    ai->Relocate.Relocate(*chosen, *place);
    while (Engine::Time::time() - CurrentTimestamp < 15.0f && ai->Relocate.Target != nullptr) {
        // The state is polled every half second, so the throw comes 0.1 to 0.5 s after the poll
        // that first sees the item being carried, not after the pick-up itself.
        if (throwIt && ai->Relocate.State == AI_Relocate::RelocateState::Relocating) {
            // Rounded to tenths, halves to even: the default rounding mode.
            co_await Engine::WaitForSeconds(std::nearbyint(Engine::Random::Range(0.1f, 0.5f) * 10.0f) / 10.0f);
            if (InputState* input = Input()) {
                input->Hit.Press(0.05f);
            }
            break;
        }
        co_await Engine::WaitForSeconds(0.5f);
    }
    // The relocation goes on by itself.
    StopAction();
}

Engine::Routine AI_Actions::StopAndWait(float duration) {
    State = AI_ActionState::StopAndWait;
    AI_Movement& movement = Manager()->Movement;
    movement.UnsetDestination();
    // The place to hold is read only after this pause, and `duration` starts counting after it
    // too, so the action lasts about 0.14 s longer than asked.
    co_await Engine::WaitForSeconds(0.14f);
    const Engine::Vector3 home = movement.Position;
    // Kept wider than ArriveRadius so that a bot that has just arrived back is not sent home again
    // at once. An ArriveRadius of 0.5 gives 0.35, or about 0.59 units.
    const float reachSqr = movement.ArriveRadius * movement.ArriveRadius + 0.1f;
    while (duration > 0.0f) {
        duration -= Engine::Time::deltaTime();
        if (!movement.HasDestination && (movement.Position - home).SqrMagnitude() > reachSqr) {
            movement.SetDestination(home, 0.5f);
        }
        co_await Engine::NextFrame{};
    }
    StopAction();
}

Engine::Routine AI_Actions::GoToSafeSpotAndWait(float duration) {
    State = AI_ActionState::GoToSafeSpotAndWait;
    AI_Movement& movement = Manager()->Movement;
    const std::shared_ptr<WalkPoint> spot =
        WalkPoint::FindNearest(WalkPoint::OfType(WalkTargetType::SafeSpot), movement.Position);
    if (spot == nullptr) {
        StopAction();
        co_return;
    }
    const Engine::Vector3 target = spot->position;
    // The walk counts towards the duration: a bot that needs 3 s of a 10 s action to get there
    // waits for 7.
    const float limit = Engine::Time::time() + duration;
    movement.SetDestination(target, 0.5f);
    while (Engine::Time::time() < limit) {
        // Pushed more than 1 unit off the spot after arriving, the bot walks back.
        if (!movement.HasDestination && (movement.Position - target).SqrMagnitude() > 1.0f) {
            movement.SetDestination(target, 0.5f);
        }
        co_await Engine::NextFrame{};
    }
    StopAction();
}

Engine::Routine AI_Actions::GoToDestinationAndWait(Engine::Vector3 destination, float duration,
                                                   bool resetDestinationWhenStrayed) {
    State = AI_ActionState::GoToDestinationAndWait;
    AI_Movement& movement = Manager()->Movement;
    movement.SetDestination(destination, 0.5f);
    while (duration > 0.0f) {
        duration -= Engine::Time::deltaTime();
        // Without the flag the bot walks there once and then stays wherever it is pushed. With it,
        // straying more than 0.3 units (0.09 squared) sends it back.
        if (resetDestinationWhenStrayed && !movement.HasDestination &&
            (movement.Position - destination).SqrMagnitude() > 0.09f) {
            movement.SetDestination(destination, 0.5f);
        }
        co_await Engine::NextFrame{};
    }
    StopAction();
}

Engine::Routine AI_Actions::GoToDestinationWhileDiving(Engine::Vector3 destination, float timeLimit) {
    State = AI_ActionState::GoToDestinationWhileDiving;
    AI_Movement& movement = Manager()->Movement;
    movement.SetDestination(destination, 0.5f);
    // Ends on arrival or when the time is up, whichever is first; if no destination was taken, it
    // ends at once.
    while (movement.HasDestination && timeLimit > 0.0f) {
        timeLimit -= Engine::Time::deltaTime();
        if (InputState* input = Input()) {
            input->Dive.Press(0.02f);
        }
        co_await Engine::NextFrame{};
    }
    StopAction();
}

Engine::Routine AI_Actions::ReviveTeammate(Engine::Ref<Character::Hero> teammate) {
    State = AI_ActionState::ReviveTeammate;
    AI_Movement& movement = Manager()->Movement;
    if (Character::Hero* hero = teammate.Get()) {
        // The routine only brings the bot to the teammate and keeps it there; StopAction clears
        // the follow target at the end.
        movement.SetFollowTarget(hero->Body.Breast.trans.Get());
    }
    const float limit = Engine::Time::time() + 15.0f;
    // Captures the parameter by reference, which holds across the waits because it is a by-value
    // copy in the coroutine's frame. A teammate who is gone or has no character counts as not
    // knocked out, which ends the action.
    const auto knockedOut = [&teammate] {
        const Character::Hero* hero = teammate.Get();
        const Networking::NetworkCharacter* character = hero != nullptr ? hero->Character() : nullptr;
        return character != nullptr && character->GetHealthState() == Character::HealthState::Unconscious;
    };
    while (knockedOut() && Engine::Time::time() < limit) {
        co_await Engine::WaitForSeconds(0.25f);
    }
    StopAction();
}

} // namespace Vorn::Gameplay
