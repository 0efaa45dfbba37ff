/*
 * Turns a ball state change into a short burst of limb motion and, if the ball is met, a save.
 * OnBallStateChanged picks out the kicks this hero should oppose and hands their path to
 * TryIntercept, which chooses the limb, the plane to meet the ball in and the time allowed. While
 * that timeline runs, FixedUpdate steers the limb through Drive on each physics step. The timeline
 * is the shared switch: TryIntercept sets it, Reset zeroes it, and both FixedUpdate and the state
 * handler read it to tell whether an interception is under way.
 */
#include "match/modes/football/InterceptBallAction.h"

#include "engine/core/Delegate.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "hero/BodyPart.h"
#include "hero/BodyParts.h"
#include "hero/Hero.h"
#include "hero/HeroTransformSyncher.h"
#include "hero/RagdollState.h"
#include "match/modes/football/BallController.h"
#include "match/modes/football/BallHeroes.h"
#include "match/modes/football/BallPath.h"
#include "match/modes/football/Goalpost.h"

#include <optional>

namespace Vorn::Gameplay {
namespace {

using StateHandler = Engine::Action<BallController*>;
using Tween = std::optional<Character::YoyoScaleTween>;

/// Below this much above the pelvis the feet go for the ball.
constexpr float LowBallHeight = 0.4f;
/// Within this squared distance of the head a goalkeeper heads the ball instead of catching it.
constexpr float HeaderReachSqr = 0.5f;
// With the margin below, a ball 10 m away at 20 m/s gets 0.5 + 0.4 = 0.9 s, and a ball at rest
// gets 0.1 + 0.4 = 0.5 s.
constexpr float MinArrivalTime = 0.1f;
constexpr float ArrivalMargin = 0.4f;
constexpr float MinReachTime = 0.01f;
// Caps the base speed only; the leading limb is scaled afterwards and can reach 20 * 1.2 = 24.
constexpr float MaxLimbSpeed = 20.0f;
constexpr float LeadLimbFactor = 1.2f;
/// The body part reaches the ball within this squared distance; a save needs it within 1 m.
constexpr float TouchSqr = 0.25f;
constexpr float SaveSqr = 1.0f;
constexpr float SaveKickWindow = 1.5f;
/// End times above these mean an interception was running.
constexpr float InterceptRunningEnd = 0.001f;
constexpr float InterceptRunningStateEnd = 0.01f;
constexpr float ShrinkBack = 0.5f;

/// value, or floor when value is not above it (also when value is not a number).
float AtLeast(float value, float floor) {
    // The order of the comparison matters: NaN fails it and yields floor, whereas std::max(value,
    // floor) would hand the NaN on.
    return value > floor ? value : floor;
}

/// Seconds for the ball to cover distance at its speed; none for a ball at rest.
float TimeToCover(float distance, float speed) {
    // A zero here stands for "no usable speed", so callers that divide by the result or build a
    // time span from it put it through AtLeast first.
    return speed > Engine::Vector3::kEpsilon ? distance / speed : 0.0f;
}

// A part without a transform reads as the world origin, which lets TryIntercept compare distances
// without null tests.
Engine::Vector3 PartPosition(const Character::BodyPart& part) {
    return part.trans != nullptr ? part.trans->position() : Engine::Vector3::zero;
}

// Parts without a rigid body are skipped, so Drive and Reset can address the whole body without
// checking each one.
void SetPartVelocity(Character::BodyPart& part, const Engine::Vector3& v) {
    if (part.rigid != nullptr) {
        part.rigid->SetVelocity(v);
    }
}

// Drive calls this on every physics step; without the isPlaying test the tween would start over
// each time and never get past its beginning.
void PlayIfIdle(Tween& tween, const Character::YoyoScaleTweenPreset& preset) {
    if (tween.has_value() && !tween->isPlaying) {
        tween->Play(preset);
    }
}

// An unknown kicker counts as no opponent, so a pass or strike whose fromHero is empty starts no
// interception.
bool KickedByOtherSide(const Character::Hero* kicker, std::uint8_t team) {
    return kicker != nullptr && Character::BodyParts::TeamOf(*kicker) != team;
}

} // namespace

const Engine::EnumTable& DescribeEnum(InterceptBallAction::InterceptType) {
    // The numbers repeat the InterceptType enumerators by hand, so a new or changed flag has to be
    // entered in both places.
    static const Engine::EnumTable table{{{"None", 0}, {"Feet", 2}, {"Head", 4}, {"Hands", 8}}, true};
    return table;
}

// The handler is bound to this object's address, so it has to be removed before the object goes
// away; listening_ records that it is still registered.
InterceptBallAction::InterceptBallAction(Character::Hero& owner) : RagdollAction(owner) {
    listening_ = true;
    BallController::OnBallStateChanged.Add(
        StateHandler::Bind<&InterceptBallAction::OnBallStateChanged>(this));
}

InterceptBallAction::~InterceptBallAction() {
    Unsubscribe();
}

void InterceptBallAction::Destroy() {
    RagdollAction::Destroy();
    Unsubscribe();
}

// Reached from both Destroy and the destructor; the flag makes the second call do nothing.
void InterceptBallAction::Unsubscribe() {
    if (listening_) {
        listening_ = false;
        BallController::OnBallStateChanged.Remove(
            StateHandler::Bind<&InterceptBallAction::OnBallStateChanged>(this));
    }
}

// The default types value 14 is 2 + 4 + 8, so all three ways pass. Asking for None always gives
// false, since its mask is 0.
bool InterceptBallAction::HasType(InterceptType value) const {
    return (static_cast<std::uint8_t>(types) & static_cast<std::uint8_t>(value)) != 0;
}

void InterceptBallAction::OnBallStateChanged(BallController* changed) {
    if (changed == nullptr || !changed->IsSimulated()) {
        return;
    }
    const BallStateBase* state = changed->State();
    const std::uint8_t team = Character::BodyParts::TeamOf(*hero);
    // A shot without a target goal fails this test and falls through to the end of the method,
    // where it stops a running interception instead of starting one.
    if (state == changed->shooting.get() && changed->shooting->shootTarget) {
        // Only the defenders of the goal the shot flies at.
        if (changed->shooting->shootTarget->teamId == team) {
            TryIntercept(*changed, changed->shooting->path);
        }
        return;
    }
    if (state == changed->passing.get()) {
        if (KickedByOtherSide(changed->passing->fromHero.Get(), team)) {
            TryIntercept(*changed, changed->passing->path);
        }
        return;
    }
    if (state == changed->striking.get()) {
        if (KickedByOtherSide(changed->striking->fromHero.Get(), team)) {
            TryIntercept(*changed, changed->striking->path);
        }
        return;
    }
    // An idle ball may still be rolling towards the hero, so a running interception is left to
    // finish by touch or by time.
    if (state == changed->idle.get()) {
        return;
    }
    // Other states, such as the ball being dribbled or having no state, leave no flight to meet.
    // The check also keeps the handler from ending an interception that Reset has already cleared.
    if (timeline.max > InterceptRunningStateEnd) {
        EndInterception();
    }
}

// Tests the flight in order of height, permitted body parts and sideways reach, and leaves at the
// first failure. The timeline is written last, so a rejected flight never starts a motion by
// itself.
void InterceptBallAction::TryIntercept(BallController& ballController, const BallPath& path) {
    if (types == InterceptType::None || ballController.rigid == nullptr) {
        return;
    }
    ball = &ballController;
    Character::BodyParts& body = hero->Body;
    const Engine::Vector3 pelvis = BallHeroes::PelvisPosition(*hero);
    const Engine::Vector3 closest = path.GetPositionAtTime(path.GetClosestTimeOnPath(pelvis));
    const float above = closest.y - pelvis.y;
    if (above > maxJumpHeight) {
        return;
    }
    const Engine::Vector3 ballPosition = ballController.rigid->position();
    // Also true for a ball passing below the pelvis, where above is negative.
    if (above < LowBallHeight) {
        if (!HasType(InterceptType::Feet)) {
            return;
        }
        type = InterceptType::Feet;
        // The knee is chosen by the ball's position now, not by the point where the flight comes
        // closest.
        const bool left = (PartPosition(body.LeftKnee) - ballPosition).SqrMagnitude() <
                          (PartPosition(body.RightKnee) - ballPosition).SqrMagnitude();
        bodyPart = left ? &body.LeftKnee : &body.RightKnee;
    } else {
        // With both flags set, the head is used only when the flight passes within about 0.71 m of
        // it (the square root of 0.5); otherwise the hands go.
        if (HasType(InterceptType::Hands)) {
            const bool header = HasType(InterceptType::Head) &&
                                (closest - PartPosition(body.Head)).SqrMagnitude() < HeaderReachSqr;
            type = header ? InterceptType::Head : InterceptType::Hands;
        } else if (HasType(InterceptType::Head)) {
            type = InterceptType::Head;
        } else {
            return;
        }
        // The head is the reference for hands as well: steering, the touch test and the save
        // distance are all measured from it.
        bodyPart = &body.Head;
    }
    maxPositionY = closest.y;
    const Engine::Vector3 toBall = ballPosition - closest;
    plane = Engine::Plane(Engine::Vector3(toBall.x, 0.0f, toBall.z), pelvis);
    // The distance is taken within the plane and includes height: a point 3 m aside and 2 m up is
    // about 3.6 m away, inside the default 4 m.
    if ((plane.ClosestPointOnPlane(closest) - pelvis).Magnitude() > maxDistance) {
        return;
    }
    const float now = Engine::Time::time();
    const float arrival =
        TimeToCover((closest - ballPosition).Magnitude(), ballController.rigid->velocity().Magnitude());
    timeline = {now, now + AtLeast(arrival, MinArrivalTime) + ArrivalMargin};
}

void InterceptBallAction::FixedUpdate() {
    const float now = Engine::Time::time();
    // Expiry runs EndInterception once, because that zeroes the timeline; later steps then return
    // here at once.
    if (now > timeline.max) {
        if (timeline.max > InterceptRunningEnd) {
            EndInterception();
        }
        return;
    }
    // An unhealthy hero drops the attempt through Reset, which, unlike EndInterception, cannot
    // record a save.
    if (!BallHeroes::IsHealthy(*hero)) {
        Reset();
        return;
    }
    BallController* current = ball.Get();
    if (current == nullptr || current->rigid == nullptr || bodyPart == nullptr ||
        bodyPart->trans == nullptr) {
        Reset();
        return;
    }
    const Engine::Vector3 ballPosition = current->rigid->position();
    // Touching means within 0.5 m, which is inside the 1 m that EndInterception asks for.
    if ((ballPosition - bodyPart->trans->position()).SqrMagnitude() < TouchSqr) {
        EndInterception();
        return;
    }
    const BallStateBase* state = current->State();
    if (state != current->shooting.get() && state != current->passing.get() &&
        state != current->striking.get() && state != current->idle.get()) {
        EndInterception();
        return;
    }
    // The aim is the ball's present position projected onto the plane, so it follows a curving
    // flight. Its height is capped at that of the closest path point found at the start.
    Engine::Vector3 target = plane.ClosestPointOnPlane(ballPosition);
    if (target.y > maxPositionY) {
        target.y = maxPositionY;
    }
    // The limb should arrive with the ball: 1 m to go and 0.2 s left give 5 m/s. The floor of 0.01
    // s prevents division by zero when the ball is at rest or already in the plane.
    const float reach =
        AtLeast(TimeToCover((target - ballPosition).Magnitude(), current->rigid->velocity().Magnitude()),
                MinReachTime);
    Drive(Engine::Vector3::ClampMagnitude((target - bodyPart->trans->position()) / reach, MaxLimbSpeed));
}

// Must run on each step to keep the limbs on course. The leading limb gets 1.2 times the velocity
// of the part that follows it, and without a syncher the body still moves but no tween plays.
void InterceptBallAction::Drive(const Engine::Vector3& v) {
    if (ragdoll != nullptr) {
        ragdoll->appliedForce = 0.0f;
    }
    Character::BodyParts& body = hero->Body;
    Character::HeroTransformSyncher* syncher = hero->Syncher();
    const Engine::Vector3 lead = v * LeadLimbFactor;
    switch (type) {
    case InterceptType::Head:
        SetPartVelocity(body.Head, lead);
        SetPartVelocity(body.Breast, v);
        if (syncher != nullptr) {
            PlayIfIdle(syncher->headbuttTween, handTweenPreset);
        }
        break;
    case InterceptType::Hands:
        SetPartVelocity(body.LeftFoot, Engine::Vector3::zero);
        SetPartVelocity(body.RightFoot, Engine::Vector3::zero);
        SetPartVelocity(body.Head, v);
        for (Character::BodyPart* part :
             {static_cast<Character::BodyPart*>(&body.LeftHand),
              static_cast<Character::BodyPart*>(&body.RightHand), &body.LeftArm, &body.RightArm}) {
            SetPartVelocity(*part, lead);
        }
        if (syncher != nullptr) {
            PlayIfIdle(syncher->leftPunchTween, handTweenPreset);
            PlayIfIdle(syncher->rightPunchTween, handTweenPreset);
        }
        break;
    case InterceptType::Feet:
        SetPartVelocity(body.LeftHand, Engine::Vector3::zero);
        SetPartVelocity(body.RightHand, Engine::Vector3::zero);
        SetPartVelocity(body.Pelvis, v);
        // bodyPart must be one of the two knees here, since the tween below is picked by comparing
        // it with LeftKnee.
        SetPartVelocity(*bodyPart, lead);
        if (syncher != nullptr) {
            PlayIfIdle(bodyPart == &body.LeftKnee ? syncher->leftKickTween : syncher->rightKickTween,
                       feetTweenPreset);
        }
        break;
    case InterceptType::None:
        break;
    }
}

// Reset comes first so that the timeline is already zero should the state change below come back
// through OnBallStateChanged. It leaves ball, bodyPart and plane alone, and the save test still
// needs them.
void InterceptBallAction::EndInterception() {
    Reset();
    BallController* current = ball.Get();
    if (current == nullptr || current->rigid == nullptr || bodyPart == nullptr ||
        bodyPart->trans == nullptr || current->events == nullptr) {
        return;
    }
    if ((current->rigid->position() - bodyPart->trans->position()).SqrMagnitude() >= SaveSqr) {
        return;
    }
    const FootballGoalInterceptionEvent save{BallHeroes::ControllerIdOf(*hero)};
    const BallStateBase* state = current->State();
    if (state == current->shooting.get() || state == current->striking.get()) {
        current->SetState(nullptr);
        const Engine::Vector3 v = current->rigid->velocity();
        // Mirrors the velocity at the plane: with normal (0, 0, 1), a ball at (3, 1, -20) leaves
        // at (3, 1, 20), keeping its speed and sideways drift.
        current->rigid->SetVelocity(v - plane.normal * (2.0f * Engine::Vector3::Dot(v, plane.normal)));
        current->events->Add({save});
        return;
    }
    // A touch after the ball was stopped counts once per shot.
    const auto kick =
        current->events->GetLastEvent(FootballEventType::Shoot | FootballEventType::Strike, SaveKickWindow);
    // The look-back is as long as the time since the kick: for a shot 0.8 s ago only saves from
    // the last 0.8 s count, so one made against an earlier shot does not block this one.
    if (kick.has_value() && !current->events->GetLastEvent(FootballEventType::GoalInterception,
                                                           FootballEventExtensions::TimeElapsed(*kick))) {
        current->events->Add({save});
    }
}

void InterceptBallAction::Reset() {
    RagdollAction::Reset();
    timeline = {0.0f, 0.0f};
    for (Character::BodyPart* part : hero->Body.All) {
        if (part != nullptr) {
            SetPartVelocity(*part, Engine::Vector3::zero);
        }
    }
    if (Character::HeroTransformSyncher* syncher = hero->Syncher()) {
        for (Tween* tween : {&syncher->headbuttTween, &syncher->rightPunchTween, &syncher->leftPunchTween,
                             &syncher->leftKickTween, &syncher->rightKickTween}) {
            // Only tweens in progress are sent back; one that is absent or at rest stays
            // untouched.
            if (tween->has_value() && (*tween)->isPlaying) {
                (*tween)->Play(0.0f, 0.0f, ShrinkBack, 0.0f);
            }
        }
    }
}

} // namespace Vorn::Gameplay
