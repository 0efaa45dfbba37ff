/*
 * Turns the choice of an opponent into two inputs for the camera orbit: an added turn and a factor
 * on look speed. Each update of an active weapon picks a target, predicts the impact point,
 * measures the pitch and yaw from the camera's forward to it, and eases the orbit towards the
 * resulting values. The target's distance selects the tuning, and its smoothed velocity carries
 * over between frames until the target changes. When there is nothing to aim at, the orbit is put
 * back to neutral at once.
 */
#include "paint/weapons/WeaponAimAssist.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "hero/BodyPart.h"
#include "hero/Hero.h"
#include "match/modes/football/CameraOrbit.h"
#include "netcode/NetworkClient.h"
#include "netplay/NetworkCharacter.h"
#include "paint/weapons/AimPrediction.h"
#include "paint/weapons/WeaponProjectileOriginProvider.h"
#include "paint/weapons/WeaponTargets.h"

#include <cmath>
#include <limits>

namespace Vorn::Gameplay::Weapons {

using Engine::Vector2;
using Engine::Vector3;

namespace {

constexpr float AssistSightMargin = 0.25f;
constexpr int AssistVelocityWindow = 5;
constexpr float Rad2Deg = 57.29578f;

// The hook itself may be unset and may also find nothing, so callers must be ready for null.
ICameraOrbit* FindOrbit() {
    return CameraOrbitHook::Find ? CameraOrbitHook::Find() : nullptr;
}

// Degrees above the horizontal: (0, 1, 0) gives 90 and (1, -1, 0) gives -45. A zero vector gives
// 0.
float Elevation(const Vector3& v) {
    const float flat = std::sqrt(v.x * v.x + v.z * v.z);
    return flat <= 0.0f && v.y == 0.0f ? 0.0f : std::atan2(v.y, flat) * Rad2Deg;
}

// Signed turn from f to a about the vertical, in degrees: from +z to +x is 90, from +z to -x is
// -90. Height is dropped first, so a vector pointing straight up or down has no heading and yields
// 0.
float FlatAngle(const Vector3& f, const Vector3& a) {
    const Vector3 ff{f.x, 0.0f, f.z};
    const Vector3 aa{a.x, 0.0f, a.z};
    const float product = std::sqrt(ff.SqrMagnitude() * aa.SqrMagnitude());
    if (product < 1e-15f) {
        return 0.0f;
    }
    // Rounding can push the quotient slightly past 1 or -1, where acos returns NaN; the clamp
    // prevents that.
    const float angle =
        std::acos(Engine::Mathf::Clamp(Vector3::Dot(ff, aa) / product, -1.0f, 1.0f)) * Rad2Deg;
    return f.z * a.x - f.x * a.z >= 0.0f ? angle : -angle;
}

/// The pull rate of one axis: none inside the window's inner angle.
float Rate(float angle, const MinMaxFloat& window, const MinMaxFloat& speed) {
    const float size = std::abs(angle);
    if (size <= window.min) {
        return 0.0f;
    }
    // The cap limits one fixed step to a quarter of the remaining angle, which prevents overshoot.
    // With 2 degrees left and a step of 0.02 s it is 2 / 0.02 * 0.25 = 25 degrees per second, or
    // 0.5 degrees in that step.
    const float rate =
        std::min(size / Engine::Time::fixedDeltaTime() * 0.25f, speed.Lerp(window.InverseLerp(size)));
    return angle < 0.0f ? -rate : rate;
}

} // namespace

WeaponAimAssist::WeaponAimAssist() : TargetAvgVelocity(AssistVelocityWindow) {}

const Engine::FieldTable& WeaponAimAssist::DesignerFields() {
    static const auto table =
        Engine::FieldTable(&PaintWeaponSettingsProvider<AimAssistSettings>::DesignerFields())
            .Field("bulletSettingsProvider", &WeaponAimAssist::bulletSettingsProvider)
            .Field("projectileOriginProviders", &WeaponAimAssist::projectileOriginProviders);
    return table;
}

// Copies the designer-set references on top of the base's part; the target, smoothed velocity and
// ready flag remain this object's own.
WeaponAimAssist& WeaponAimAssist::operator=(const WeaponAimAssist& other) {
    PaintWeaponSettingsProvider<AimAssistSettings>::operator=(other);
    bulletSettingsProvider = other.bulletSettingsProvider;
    projectileOriginProviders = other.projectileOriginProviders;
    return *this;
}

void WeaponAimAssist::Awake() {
    if (!Netcode::NetworkClient::active()) {
        Destroy();
        return;
    }
    PaintWeaponSettingsProvider<AimAssistSettings>::Awake();
    // Logged but not fatal: the orbit is looked up again on every update, so one that appears
    // later is still used.
    if (FindOrbit() == nullptr) {
        Engine::Debug::LogError("WeaponAimAssist: the scene has no camera orbit");
    }
    Engine::Camera* camera = Engine::Camera::main();
    if (camera == nullptr) {
        const auto all = Engine::Camera::allCameras();
        camera = all.empty() ? nullptr : all.front();
    }
    // Without any camera this stays null, and OnUpdate keeps the orbit neutral.
    camTransform = camera != nullptr ? camera->transform() : nullptr;
}

void WeaponAimAssist::OnDestroy() {
    // A component that removed itself before becoming ready must not reset the orbit, which the
    // assist of the locally controlled hero may be steering.
    if (IsReadyHere()) {
        Neutral(FindOrbit());
    }
    PaintWeaponSettingsProvider<AimAssistSettings>::OnDestroy();
}

bool WeaponAimAssist::IsReadyHere() const {
    return ready_;
}

void WeaponAimAssist::OnReady() {
    Character::Hero* hero = weapon ? weapon.Get()->Hero() : nullptr;
    Networking::NetworkCharacter* character = hero != nullptr ? hero->Character() : nullptr;
    if (character == nullptr || !character->IsControlledLocally()) {
        Destroy();
        return;
    }
    PaintWeaponSettingsProvider<AimAssistSettings>::OnReady();
    teamId = WeaponTargets::TeamOf(*hero);
    // Set last, after the check for local control, since it entitles OnDestroy to reset the orbit.
    ready_ = true;
}

void WeaponAimAssist::SetClosestTarget(Engine::Transform* target) {
    if (target == closestTarget_.Get()) {
        return;
    }
    closestTarget_ = target;
    // Samples from the old target would otherwise turn the jump between two opponents into a huge
    // velocity.
    TargetAvgVelocity.Reset();
    if (target != nullptr) {
        ClosestTargetPredictedPosition = target->position();
    }
}

// Averages the muzzles that still exist: two at x = -1 and x = 3 aim from x = 1. With none left,
// the component's own position stands in.
Vector3 WeaponAimAssist::GetOriginPosition() const {
    Vector3 sum;
    int count = 0;
    for (const auto& provider : projectileOriginProviders) {
        if (const WeaponProjectileOriginProvider* muzzle = provider.Get()) {
            sum = sum + muzzle->GetOriginPosition();
            ++count;
        }
    }
    return count > 0 ? sum * (1.0f / static_cast<float>(count)) : transform()->position();
}

// Closest means the smallest angle to the camera's forward, not the shortest distance: a part 30
// units away at 5 degrees beats one 8 units away at 12, if both are in range and visible. On equal
// angles the hero listed first wins.
std::optional<float> WeaponAimAssist::FindClosestTarget() {
    const Engine::Transform* camera = camTransform.Get();
    const Character::Hero* own = weapon ? weapon.Get()->Hero() : nullptr;
    Engine::Transform* best = nullptr;
    std::uint8_t bestId = 0;
    float bestDistance = 0.0f;
    float bestAngle = std::numeric_limits<float>::infinity();
    if (camera != nullptr) {
        const Vector3 c = camera->position();
        const Vector3 f = camera->forward();
        for (Character::Hero* hero : Character::Hero::Spawned) {
            if (hero == own || WeaponTargets::TeamOf(*hero) == teamId || !WeaponTargets::IsHealthy(*hero) ||
                WeaponTargets::IsHidden(*hero)) {
                continue;
            }
            Character::BodyPart* part = WeaponTargets::Organ(*hero, Settings().props.targetOrgan);
            if (part == nullptr) {
                continue;
            }
            const Vector3 at = part->trans->position();
            const Vector3 toPart = at - c;
            const float d = toPart.Magnitude();
            if (!Settings().props.distance.InRange(d)) {
                continue;
            }
            // For a part 10 units away the check ends at 9.75. At or below the margin it is
            // skipped, which also keeps a zero distance out of the division.
            if (d > AssistSightMargin && WeaponTargets::Blocked(c, at - toPart * (AssistSightMargin / d))) {
                continue;
            }
            const float angle = Vector3::Angle(f, toPart);
            if (angle < bestAngle) {
                bestAngle = angle;
                best = part->trans.Get();
                bestDistance = d;
                const Networking::NetworkCharacter* character = hero->Character();
                bestId = character != nullptr ? character->ControllerID() : 0;
            }
        }
    }
    // Runs without a find as well, so that a lost target is cleared and its controller id returns
    // to 0.
    SetClosestTarget(best);
    ClosestTargetControllerId = best != nullptr ? bestId : 0;
    return best != nullptr ? std::optional<float>(bestDistance) : std::nullopt;
}

Vector3 WeaponAimAssist::GetCameraAimDirection(float targetVelocityMultiplier) {
    const Engine::Transform* camera = camTransform.Get();
    const Engine::Transform* target = closestTarget_.Get();
    if (camera == nullptr) {
        return Vector3{0.0f, 0.0f, 1.0f};
    }
    if (target == nullptr) {
        return camera->forward();
    }
    const Vector3 p = target->position() + static_cast<Vector3>(Settings().props.offset);
    // Each call adds a sample to the smoothed velocity, so calling this more often than the one
    // time per update changes the prediction.
    TargetAvgVelocity.Update(p);
    const BulletSettings bullet =
        bulletSettingsProvider != nullptr ? bulletSettingsProvider->Settings() : BulletSettings{};
    // The flight is predicted from the muzzles, but the direction returned starts at the camera,
    // because the camera is what gets turned.
    ClosestTargetPredictedPosition = AimPrediction::PredictTargetPositionOnImpact(
        bullet, GetOriginPosition(), p, TargetAvgVelocity.Velocity() * targetVelocityMultiplier);
    const Vector3 toTarget = ClosestTargetPredictedPosition - camera->position();
    const float length = toTarget.Magnitude();
    // A predicted point practically at the camera has no direction; the zero vector avoids
    // dividing by almost nothing.
    return length < 1e-5f ? Vector3{} : toTarget * (1.0f / length);
}

// No added turn and a look-speed factor of 1, the same factor OnUpdate aims for outside the
// slow-down angles. The flag is cleared even without an orbit.
void WeaponAimAssist::Neutral(ICameraOrbit* orbit) {
    IsAutoAiming = false;
    if (orbit != nullptr) {
        orbit->SetAimAssistDirection(Vector2{0.0f, 0.0f});
        orbit->SetAimAssistSlowDownSpeed(Vector2{1.0f, 1.0f});
    }
}

void WeaponAimAssist::OnUpdate() {
    ICameraOrbit* orbit = FindOrbit();
    Character::Hero* hero = weapon ? weapon.Get()->Hero() : nullptr;
    const bool active =
        weapon && weapon->State() == Weapon::Active && hero != nullptr && WeaponTargets::IsHealthy(*hero);
    const std::optional<float> distance = active ? FindClosestTarget() : std::nullopt;
    if (!distance || camTransform == nullptr) {
        Neutral(orbit);
        return;
    }
    const AimAssistSettings& tuning = Settings();
    const float k = AimPrediction::GetValue(tuning.autoAim.angleMultiplier, *distance);
    const float m = AimPrediction::GetValue(tuning.props.targetVelocityMultiplier, *distance);
    const MinMaxFloat x = tuning.autoAim.angleX.Multiply(k);
    const MinMaxFloat y = tuning.autoAim.angleY.Multiply(k);
    const Vector3 a = GetCameraAimDirection(m);
    const Vector3 f = camTransform->forward();
    // Positive when the camera looks above the predicted point: 10 degrees against 4 gives 6.
    const float pitch = Elevation(f) - Elevation(a);
    const float yaw = FlatAngle(f, a);

    // The tuning names rotation axes, the orbit's vector screen directions. Turning about Y is yaw
    // and goes into x; turning about X is pitch and goes into y. The rates below cross over in the
    // same way.
    const Vector2 slow{std::abs(yaw) < tuning.slowDown.angleY ? tuning.slowDown.valueY : 1.0f,
                       std::abs(pitch) < tuning.slowDown.angleX ? tuning.slowDown.valueX : 1.0f};
    Vector2 rate{0.0f, 0.0f};
    // Both angles must be inside their outer limits. With limits of 4 for pitch and 6 for yaw, a
    // pitch of 3 and a yaw of 7 give no pull on either axis.
    IsAutoAiming = std::abs(pitch) < x.max && std::abs(yaw) < y.max;
    if (IsAutoAiming) {
        rate.y = Rate(pitch, x, tuning.autoAim.speedX);
        rate.x = Rate(yaw, y, tuning.autoAim.speedY);
    }
    // Checked this late so that the target and the auto-aim flag are current even with no orbit to
    // steer.
    if (orbit == nullptr) {
        return;
    }
    // Covers a quarter of the gap per update: from 1 towards 0.4 it goes to 0.85, then 0.7375.
    orbit->SetAimAssistSlowDownSpeed(Vector2::LerpUnclamped(orbit->AimAssistSlowDownSpeed(), slow, 0.25f));
    const float step = Engine::Time::fixedDeltaTime();
    const Vector2 current = orbit->AimAssistDirection();
    // Rates are per second, so they are scaled to one fixed step first. Outside the window the
    // rate is 0 and the earlier turn fades by the lerp factors.
    orbit->SetAimAssistDirection(
        Vector2{Engine::Mathf::Lerp(current.x, rate.x * step, Engine::Mathf::Clamp01(tuning.autoAim.lerpX)),
                Engine::Mathf::Lerp(current.y, rate.y * step, Engine::Mathf::Clamp01(tuning.autoAim.lerpY))});
}

} // namespace Vorn::Gameplay::Weapons
