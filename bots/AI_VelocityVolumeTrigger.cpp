/*
 * Places a bot volume ahead of its moving object and runs the inherited stay and enter checks
 * against that placement. Each OnUpdate finds the velocity, moves the centre, picks the segment
 * and then rebuilds volumeMatrix, which both IsInside overloads read. Awake has to run first,
 * because it looks up the rigid body and seeds the position and time from which the displacement
 * estimate starts.
 */
#include "bots/AI_VelocityVolumeTrigger.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

namespace Vorn::Gameplay {

AI_VelocityVolumeTrigger& AI_VelocityVolumeTrigger::operator=(const AI_VelocityVolumeTrigger& other) {
    AI_VolumeTrigger::operator=(other);
    lookForwardTime = other.lookForwardTime;
    scaleZMultiplier = other.scaleZMultiplier;
    lerpVelocity = other.lerpVelocity;
    return *this;
}

const Engine::FieldTable& AI_VelocityVolumeTrigger::DesignerFields() {
    // Chained to the base table, so the plain volume's settings are offered along with these
    // three.
    static const auto table = Engine::FieldTable(&AI_VolumeTrigger::DesignerFields())
                                  .Field("lookForwardTime", &AI_VelocityVolumeTrigger::lookForwardTime)
                                  .Field("scaleZMultiplier", &AI_VelocityVolumeTrigger::scaleZMultiplier)
                                  .Field("lerpVelocity", &AI_VelocityVolumeTrigger::lerpVelocity);
    return table;
}

void AI_VelocityVolumeTrigger::Awake() {
    // The plain volume's creation too: a bot whose hero is destroyed must not stay listed.
    AI_VolumeTrigger::Awake();
    rigid = GetComponent<Engine::Rigidbody>();
    useRigidbody = rigid != nullptr;
    prevPosition = transform()->position();
    prevCheckTime_ = Engine::Time::time();
    // Gives Center a usable value before the first check has run.
    center = prevPosition;
    // Forced on whatever the designer set: CheckSegment looks up a new segment only for
    // local-space volumes, and this one travels.
    volume.localSpace = true;
}

Engine::Vector3 AI_VelocityVolumeTrigger::Center() const {
    return center;
}

void AI_VelocityVolumeTrigger::OnUpdate() {
    const Engine::Vector3 position = transform()->position();
    if (useRigidbody && rigid != nullptr) {
        velocity = rigid->velocity();
    } else {
        // Measured over the time that really passed: checks land on frames, so at most frame rates the
        // gap between two is longer than the nominal delay, which would overstate the speed.
        const float now = Engine::Time::time();
        float period = prevCheckTime_ >= 0.0f ? now - prevCheckTime_ : updateDelay;
        // Two checks at the same game time would otherwise divide by zero.
        if (period <= 0.0f) {
            period = updateDelay > 0.0f ? updateDelay : 1.0f / 30.0f;
        }
        prevCheckTime_ = now;
        const Engine::Vector3 measured = (position - prevPosition) / period;
        // Moves part of the way from the last estimate to the new measurement. With lerpVelocity
        // 0.5, an object that starts from rest and measures 10 m/s twice reads 5, then 7.5. The
        // clamp keeps a setting outside 0 to 1 from overshooting.
        velocity = prevVelo + (measured - prevVelo) * std::clamp(lerpVelocity, 0.0f, 1.0f);
        prevVelo = velocity;
        prevPosition = position;
    }
    center = position + velocity * lookForwardTime;

    // Uses the centre just computed, while the stay checks after it still read the old matrix;
    // rebuilding the matrix earlier would change which placement they test.
    CheckSegment();
    CheckOnStay();
    IsLive = !Candidates().empty();

    // Below about 0.03 m/s the motion gives no reliable direction, so the object's own rotation is
    // used.
    const float speedSqr = velocity.SqrMagnitude();
    const Engine::Quaternion rotation = speedSqr > 0.001f ? Engine::Quaternion::LookRotation(center - position)
                                                          : transform()->rotation();
    // The added 1 leaves the volume unstretched at rest. With the default settings, 20 m/s gives
    // 20 * 0.2 * 0.5 + 1 = 3 times the length, centred 10 m ahead.
    const float stretch = std::sqrt(speedSqr) * scaleZMultiplier * lookForwardTime + 1.0f;
    volumeMatrix = Engine::Matrix4x4::TRS(center, rotation, Engine::Vector3(1.0f, 1.0f, stretch)).Inverse();

    if (IsLive) {
        CheckOnEnter();
    }
}

// The inherited checks end up in these overrides, so bots are tested against the predicted
// placement and not against the object's transform.
bool AI_VelocityVolumeTrigger::IsInside(const Engine::Vector3& position) const {
    return volume.IsInside(volumeMatrix, position);
}

bool AI_VelocityVolumeTrigger::IsInside(const Engine::Vector3& position, float targetRadius,
                                        float volumeThickness) const {
    return volume.IsInside(volumeMatrix, position, targetRadius, volumeThickness);
}

} // namespace Vorn::Gameplay
