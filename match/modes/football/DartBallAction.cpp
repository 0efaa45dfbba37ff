/*
 * Drives one knee of a hero toward a fixed point by overwriting its velocity on each physics step
 * until a deadline passes. Dart fills in the target, the time window and the knee, FixedUpdate
 * consumes them, and Reset returns to idle. Idle means a (0, 0) timeline and no knee, so
 * FixedUpdate then leaves the body alone.
 */
#include "match/modes/football/DartBallAction.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "hero/BodyPart.h"
#include "hero/Hero.h"
#include "hero/HeroTransformSyncher.h"
#include "hero/RagdollState.h"

#include <limits>
#include <optional>

namespace Vorn::Gameplay {
namespace {

/// Above this end time a dart was running (the idle timeline is (0, 0)).
constexpr float DartRunningEnd = 0.001f;

// A knee without a transform counts as infinitely far, so the other one is chosen; on a tie Dart
// takes the right.
float KneeSqrDistance(const Character::BodyPart& part, const Engine::Vector3& to) {
    return part.trans != nullptr ? (part.trans->position() - to).SqrMagnitude()
                                 : std::numeric_limits<float>::infinity();
}

} // namespace

DartBallAction::DartBallAction(Character::Hero& owner) : RagdollAction(owner) {}

void DartBallAction::Dart(const Engine::Vector3& targetPosition, float maxDuration, float velocityValue) {
    Reset();
    const float now = Engine::Time::time();
    targetPoint = targetPosition;
    timeline = {now, now + maxDuration};
    velocity = velocityValue;
    Character::BodyParts& body = hero->Body;
    const bool left =
        KneeSqrDistance(body.LeftKnee, targetPosition) < KneeSqrDistance(body.RightKnee, targetPosition);
    bodyPart = left ? &body.LeftKnee : &body.RightKnee;
    if (Character::HeroTransformSyncher* syncher = hero->Syncher()) {
        std::optional<Character::YoyoScaleTween>& tween =
            left ? syncher->leftKickTween : syncher->rightKickTween;
        if (tween.has_value()) {
            tween->Play(dartTweenPreset);
        }
    }
}

void DartBallAction::FixedUpdate() {
    if (Engine::Time::time() > timeline.max) {
        if (timeline.max > DartRunningEnd) {
            Reset();
        }
        return;
    }
    if (ragdoll != nullptr) {
        ragdoll->appliedForce = 0.0f;
    }
    if (bodyPart == nullptr || bodyPart->trans == nullptr || bodyPart->rigid == nullptr) {
        return;
    }
    // The velocity that would close the gap in a single step: with 0.02 s steps, 0.5 m gives 25
    // m/s, while 2 m gives 100 and is cut to the dart's cap. Near the point the knee slows down
    // instead of overshooting.
    const Engine::Vector3 toTarget =
        (targetPoint - bodyPart->trans->position()) / Engine::Time::fixedDeltaTime();
    bodyPart->rigid->SetVelocity(Engine::Vector3::ClampMagnitude(toTarget, velocity));
}

void DartBallAction::Reset() {
    RagdollAction::Reset();
    bodyPart = nullptr;
    timeline = {0.0f, 0.0f};
}

} // namespace Vorn::Gameplay
