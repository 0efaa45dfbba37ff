/*
 * Works out a shot's start point and direction from one of two sources, chosen by this muzzle's
 * bit in the last received status: the message's world points, or the muzzle transform with its
 * local offsets. Spread is then added by rotating the direction with random numbers drawn under
 * the shot's seed. Awake must run before the transform direction reflects the designer's angles.
 */
#include "paint/weapons/WeaponProjectileOriginProvider.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "foundation/tools/ToolsRandom.h"
#include "paint/weapons/WeaponAssaultStatus.h"

#include <cmath>
#include <limits>

namespace Vorn::Gameplay::Weapons {

using Engine::Vector3;

namespace {

// Below this length a direction has none.
constexpr float MinDirectionLength = 1e-5f;

// Returns the zero vector for input too short to normalise, instead of dividing by a length near
// zero.
Vector3 UnitOrZero(const Vector3& v) {
    const float length = v.Magnitude();
    return length > MinDirectionLength ? v * (1.0f / length) : Vector3{};
}

// Takes the absolute value, so a negative spread counts too; zero doesn't.
bool Counts(float spread) {
    return std::abs(spread) > std::numeric_limits<float>::denorm_min();
}

} // namespace

const Engine::FieldTable& WeaponProjectileOriginProvider::DesignerFields() {
    static const auto table =
        Engine::FieldTable(&PaintWeaponSettingsProvider<ProjectileOriginSettings>::DesignerFields())
            .Field("status", &WeaponProjectileOriginProvider::status)
            .Field("weaponIndex", &WeaponProjectileOriginProvider::weaponIndex)
            .Field("originTransform", &WeaponProjectileOriginProvider::originTransform)
            .Field("originLocalPosition", &WeaponProjectileOriginProvider::originLocalPosition)
            .Field("originLocalDirectionEuler", &WeaponProjectileOriginProvider::originLocalDirectionEuler);
    return table;
}

WeaponProjectileOriginProvider&
WeaponProjectileOriginProvider::operator=(const WeaponProjectileOriginProvider& other) {
    PaintWeaponSettingsProvider<ProjectileOriginSettings>::operator=(other);
    status = other.status;
    weaponIndex = other.weaponIndex;
    originTransform = other.originTransform;
    originLocalPosition = other.originLocalPosition;
    originLocalDirectionEuler = other.originLocalDirectionEuler;
    // The derived direction is copied along with its angles, because it is otherwise computed only
    // in Awake.
    originLocalDirection = other.originLocalDirection;
    return *this;
}

void WeaponProjectileOriginProvider::Awake() {
    PaintWeaponSettingsProvider<ProjectileOriginSettings>::Awake();
    originLocalDirection = Engine::Quaternion::Euler(originLocalDirectionEuler) * Vector3{0.0f, 0.0f, 1.0f};
}

bool WeaponProjectileOriginProvider::BitSet() const {
    const WeaponAssaultStatus* shots = status.Get();
    return shots != nullptr && shots->ReceivedMessage.GetWeaponBit(weaponIndex);
}

Vector3 WeaponProjectileOriginProvider::GetTransformOriginPosition() const {
    const Engine::Transform* muzzle = originTransform.Get();
    return muzzle != nullptr ? muzzle->TransformPoint(originLocalPosition) : originLocalPosition;
}

Vector3 WeaponProjectileOriginProvider::GetTransformOriginDirection() const {
    const Engine::Transform* muzzle = originTransform.Get();
    return muzzle != nullptr ? muzzle->TransformDirection(originLocalDirection) : originLocalDirection;
}

Vector3 WeaponProjectileOriginProvider::GetOriginPosition() const {
    // BitSet is true only when `status` resolves, so it can be followed here without another
    // check.
    return BitSet() ? status->ReceivedMessage.origin : GetTransformOriginPosition();
}

Vector3 WeaponProjectileOriginProvider::GetOriginDirection(std::int32_t spreadSeed) const {
    Vector3 direction;
    if (BitSet()) {
        const auto& message = status->ReceivedMessage;
        // The aim runs from the message's origin to its position: from (0, 1, 0) to (0, 1, 10)
        // gives (0, 0, 1). If the two points coincide the direction is zero, and the spread
        // rotations leave it zero.
        direction = UnitOrZero(message.position - message.origin);
    } else {
        direction = UnitOrZero(GetTransformOriginDirection());
    }
    if (spreadSeed == 0) {
        return direction;
    }
    // The focus bit is read from the last message even when this muzzle's own bit is clear.
    // Without a status the painting spread applies.
    const bool focusing = status != nullptr && status->ReceivedMessage.GetFocusBit();
    const ProjectileOriginSettings::Spread& spread =
        focusing ? settings.focusingSpread : settings.paintingSpread;
    if (!Counts(spread.horizontal) && !Counts(spread.vertical)) {
        return direction;
    }
    // Yaw must be drawn before pitch: both come from the same seeded sequence, so swapping them
    // would give a different shot for the same seed. A horizontal spread of 3 gives a yaw between
    // -3 and 3; a zero spread takes no draw. The early returns above come before the seed is
    // begun, so each begin has its end.
    SharedUtility::Tools::BeginRandomSeed(spreadSeed);
    if (Counts(spread.horizontal)) {
        const float yaw = Engine::Random::Range(-spread.horizontal, spread.horizontal);
        direction = Engine::Quaternion::AngleAxis(yaw, Vector3{0.0f, 1.0f, 0.0f}) * direction;
    }
    if (Counts(spread.vertical)) {
        const float pitch = Engine::Random::Range(-spread.vertical, spread.vertical);
        direction = Engine::Quaternion::AngleAxis(pitch, Vector3{1.0f, 0.0f, 0.0f}) * direction;
    }
    SharedUtility::Tools::EndRandomSeed();
    return direction;
}

} // namespace Vorn::Gameplay::Weapons
