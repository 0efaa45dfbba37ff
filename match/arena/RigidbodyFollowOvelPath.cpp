/*
 * Moves a target point along a path and leaves the steering of the body to the base class. Each
 * physics step FixedUpdate advances the run fraction through SetPathPosition, which handles the
 * ends and counts loops; the base step then asks TargetPosition for the matching point. Motion
 * needs followPosition switched on, as Play and Restart only reset the run.
 */
#include "match/arena/RigidbodyFollowOvelPath.h"

#include "engine/core/Time.h"
#include "engine/curves/PathCreator.h"
#include "engine/math/Mathf.h"

namespace Engine {

const EnumTable& DescribeEnum(LoopType) {
    static const EnumTable table{{{"Restart", 0}, {"Yoyo", 1}, {"Incremental", 2}}, false};
    return table;
}

} // namespace Engine

namespace Vorn::Gameplay {

const Engine::FieldTable& RigidbodyFollowOvelPath::DesignerFields() {
    using R = RigidbodyFollowOvelPath;
    static const auto table = Engine::FieldTable(&RigidbodyFollowPosition::DesignerFields())
                                  .Field("target", &R::target)
                                  .Field("loops", &R::loops)
                                  .Field("loopType", &R::loopType)
                                  .Field("duration", &R::duration)
                                  .Field("speedCurve", &R::speedCurve);
    return table;
}

// The running state (loop count, direction and path position) is not copied.
RigidbodyFollowOvelPath& RigidbodyFollowOvelPath::operator=(const RigidbodyFollowOvelPath& other) {
    RigidbodyFollowPosition::operator=(other);
    target = other.target;
    loops = other.loops;
    loopType = other.loopType;
    duration = other.duration;
    speedCurve = other.speedCurve;
    return *this;
}

void RigidbodyFollowOvelPath::SetPathPosition(float value) {
    if (value < 0.0f || value > 1.0f) {
        if (loopType == Engine::LoopType::Yoyo) {
            moveSign = moveSign >= 0.0f ? -1.0f : 1.0f;
        } else {
            value = 0.0f;
            moveSign = 1.0f;
        }
        ++CurentLoops;
    }
    pathPosition = Engine::Mathf::Clamp01(value);
}

void RigidbodyFollowOvelPath::Restart() {
    CurentLoops = 0;
    pathPosition = 0.0f;
}

void RigidbodyFollowOvelPath::Play() {
    // A run is under way only strictly between the ends and with loops left to do; a negative
    // `loops` never equals the count.
    if (pathPosition > 0.0f && pathPosition < 1.0f && CurentLoops != loops) {
        return;
    }
    Restart();
}

Engine::Vector3 RigidbodyFollowOvelPath::TargetPosition() const {
    const Engine::PathCreator* path = target.Get();
    if (path == nullptr) {
        // Aiming at the body's own position makes the base class set a zero velocity.
        return CurrentPosition();
    }
    return path->GetPointAtDistance(speedCurve.Evaluate(pathPosition) * path->length(),
                                    Engine::EndOfPath::Stop);
}

void RigidbodyFollowOvelPath::FixedUpdate() {
    // A `loops` of 0 never advances, and the duration test guards the division below. With 10
    // seconds and a step of 0.02 the fraction grows by 0.002.
    if (followPosition && (CurentLoops < loops || loops < 0) && duration > 0.0f) {
        SetPathPosition(pathPosition + Engine::Time::fixedDeltaTime() / duration * moveSign);
    }
    // Runs after the advance so the body steers to the new point in the same step, and still runs
    // when the loops are used up, holding the body at the last target.
    RigidbodyFollowPosition::FixedUpdate();
}

} // namespace Vorn::Gameplay
