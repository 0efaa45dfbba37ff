/*
 * Decides percent chances by a random draw and measures aim errors as two separate angles, heading
 * and pitch. The angle work is done in double and narrowed to float at the end.
 */
#include "bots/modes/PaintBotRules.h"

#include "engine/math/Random.h"

#include <cmath>

namespace Vorn::Gameplay::PaintBotRules {

bool Chance(float percent) {
    // The draw tops out just below 100 and the comparison is strict, so 100 always holds and 0
    // never does, even on a draw of 0.
    return percent > Engine::Random::Value() * 99.99999f;
}

namespace {

constexpr double DegreesPerRadian = 180.0 / 3.14159265358979323846;

double PitchOf(const Engine::Vector3& v) {
    const double flat = std::sqrt(static_cast<double>(v.x) * v.x + static_cast<double>(v.z) * v.z);
    return std::atan2(static_cast<double>(v.y), flat) * DegreesPerRadian;
}

} // namespace

AimError ErrorOf(const Engine::Vector3& direction, const Engine::Vector3& origin,
                 const Engine::Vector3& target) {
    const Engine::Vector3 toTarget = target - origin;
    const float length = toTarget.Magnitude();
    // With no usable direction the horizontal error stays 0 and the vertical one becomes the size
    // of the weapon's own pitch.
    const Engine::Vector3 wanted = length < 0.00001f ? Engine::Vector3::zero : toTarget / length;
    AimError error;
    const double a2 =
        static_cast<double>(direction.x) * direction.x + static_cast<double>(direction.z) * direction.z;
    const double b2 = static_cast<double>(wanted.x) * wanted.x + static_cast<double>(wanted.z) * wanted.z;
    // A vector pointing straight up or down has no heading to compare.
    if (a2 * b2 >= 1e-15) {
        const double dot =
            static_cast<double>(direction.x) * wanted.x + static_cast<double>(direction.z) * wanted.z;
        // Rounding can push the ratio just past 1, where acos would give NaN.
        const double cosine = std::fmax(-1.0, std::fmin(1.0, dot / std::sqrt(a2 * b2)));
        error.horizontal = static_cast<float>(std::acos(cosine) * DegreesPerRadian);
    }
    error.vertical = static_cast<float>(std::fabs(PitchOf(direction) - PitchOf(wanted)));
    return error;
}

} // namespace Vorn::Gameplay::PaintBotRules
