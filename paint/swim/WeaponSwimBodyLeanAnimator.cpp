/*
 * Measures how fast the object turns about its own up axis and bends the targets to match. Awake
 * stores the starting rotation, and each LateUpdate takes the difference from it, smooths the rate
 * and applies the bend.
 */
#include "paint/swim/WeaponSwimBodyLeanAnimator.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "match/RangeFields.h"

namespace Vorn::Gameplay::Weapons {

const Engine::FieldTable& WeaponSwimBodyLeanAnimator::BendProps::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("target", &BendProps::target)
                                  .Field("min", &BendProps::min)
                                  .Field("max", &BendProps::max);
    return table;
}

const Engine::FieldTable& WeaponSwimBodyLeanAnimator::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("bendVelocityRange", &WeaponSwimBodyLeanAnimator::bendVelocityRange)
                                  .Field("sidewayTargets", &WeaponSwimBodyLeanAnimator::sidewayTargets);
    return table;
}

void WeaponSwimBodyLeanAnimator::MovingAverage::Add(float sample) {
    // After a value of 10, samples of 20 and 20 give 15 and then 17.5.
    value = sampled ? value + Alpha * (sample - value) : sample;
    sampled = true;
}

void WeaponSwimBodyLeanAnimator::Awake() {
    // Otherwise the first frame would read the object's initial facing as a turn.
    previousRotation = transform()->rotation();
}

void WeaponSwimBodyLeanAnimator::LateUpdate() {
    const Engine::Quaternion current = transform()->rotation();
    const float frame = Engine::Time::deltaTime();
    float degrees = 0.0f;
    Engine::Vector3 axis;
    (current * Engine::Quaternion::Inverse(previousRotation)).ToAngleAxis(degrees, axis);
    // A turn of 350 degrees becomes -10.
    if (degrees > 180.0f) {
        degrees -= 360.0f; // the short way round
    }
    // Turning 9 degrees in 0.02 s gives about 7.85 radians per second. A frame of zero length or
    // an unusable axis counts as no turning.
    const Engine::Vector3 world = frame > 0.0f && std::isfinite(axis.x)
                                      ? axis * (degrees * Engine::Mathf::Deg2Rad / frame)
                                      : Engine::Vector3{};
    previousRotation = current;
    AngularVelocityY.Add(transform()->InverseTransformDirection(world).y);
    // With the default range a rate of 0 gives 0.5, midway between min and max, and 15 gives 0.75.
    const float t = bendVelocityRange.InverseLerp(AngularVelocityY.value);
    for (const BendProps& bend : sidewayTargets) {
        if (Engine::Transform* target = bend.target.Get()) {
            // Multiplies the current pose, so it relies on animation writing a fresh one each
            // frame; otherwise the bends would add up.
            target->SetLocalRotation(target->localRotation() *
                                     Engine::Quaternion::Lerp(bend.min, bend.max, t));
        }
    }
}

} // namespace Vorn::Gameplay::Weapons
