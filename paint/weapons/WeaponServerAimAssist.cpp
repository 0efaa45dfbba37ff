/*
 * Chooses the weapon's target on the authority each frame and keeps its id, transform and
 * predicted position for GetAimPosition to read. OnUpdate either copies the local assist's choice
 * or takes the id from the received input through ReceivedTargetId and Resolve, which has
 * Acceptable check it. A received target is checked again every update, so one that dies, hides or
 * leaves range is dropped at the next. Its position feeds the moving velocity, and that feeds the
 * prediction of the impact point.
 */
#include "paint/weapons/WeaponServerAimAssist.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "hero/BodyPart.h"
#include "hero/Hero.h"
#include "match/PlayerData.h"
#include "netcode/AuthoritySide.h"
#include "netcode/NetworkServer.h"
#include "netplay/InputController.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/PackedInput.h"
#include "netplay/ServerInputManager.h"
#include "paint/weapons/AimPrediction.h"
#include "paint/weapons/WeaponAimAssist.h"
#include "paint/weapons/WeaponProjectileOriginProvider.h"
#include "paint/weapons/WeaponTargets.h"

namespace Vorn::Gameplay::Weapons {

using Engine::Vector3;

namespace {

// How far short of a target's part the sight line stops, so the part's own collider does not block it.
constexpr float SightMargin = 0.25f;
// The smoothing window of a target's velocity.
constexpr int VelocityWindow = 5;

} // namespace

WeaponServerAimAssist::WeaponServerAimAssist() : TargetAvgVelocity(VelocityWindow) {}

// The table is chained to the base's, so the inherited assist settings stay listed beside these
// three fields.
const Engine::FieldTable& WeaponServerAimAssist::DesignerFields() {
    static const auto table =
        Engine::FieldTable(&PaintWeaponSettingsProvider<AimAssistSettings>::DesignerFields())
            .Field("bulletSettingsProvider", &WeaponServerAimAssist::bulletSettingsProvider)
            .Field("projectileOriginProviders", &WeaponServerAimAssist::projectileOriginProviders)
            .Field("utilizeClientAssist", &WeaponServerAimAssist::utilizeClientAssist);
    return table;
}

// The current target, the velocity samples and the log timer are not copied; a copy begins with
// its own.
WeaponServerAimAssist& WeaponServerAimAssist::operator=(const WeaponServerAimAssist& other) {
    PaintWeaponSettingsProvider<AimAssistSettings>::operator=(other);
    bulletSettingsProvider = other.bulletSettingsProvider;
    projectileOriginProviders = other.projectileOriginProviders;
    utilizeClientAssist = other.utilizeClientAssist;
    return *this;
}

// Off the authority the component is destroyed before the base Awake runs.
void WeaponServerAimAssist::Awake() {
    if (!Netcode::AuthoritySide(*this)) {
        Destroy();
        return;
    }
    PaintWeaponSettingsProvider<AimAssistSettings>::Awake();
}

void WeaponServerAimAssist::OnReady() {
    PaintWeaponSettingsProvider<AimAssistSettings>::OnReady();
    const Character::Hero* hero = weapon ? weapon->Hero() : nullptr;
    const Networking::NetworkCharacter* character = hero != nullptr ? hero->Character() : nullptr;
    heroControllerId = character != nullptr ? character->ControllerID() : 0;
    WeaponAimAssist* local = weapon ? weapon->GetController<WeaponAimAssist>() : nullptr;
    // An assist that has already asked to be destroyed counts as none, so OnUpdate falls through
    // to the received input instead of copying from it.
    localClientAimAssist = local != nullptr && !local->IsDestroyRequested() ? local : nullptr;
}

// Empty provider references are left out of both the sum and the count. Muzzles at x = 0.2 and x =
// -0.2 give x = 0; with no muzzle the component's own position is used, which also avoids dividing
// by zero.
Vector3 WeaponServerAimAssist::GetOriginPosition() const {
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

Vector3 WeaponServerAimAssist::GetAimPosition() const {
    // The reference turns null when the target's transform is destroyed, so the input's aim point
    // takes over even before the next update clears the prediction.
    if (closestTarget != nullptr) {
        return closestTargetPredictedPosition;
    }
    Character::Hero* hero = weapon ? weapon.Get()->Hero() : nullptr;
    return hero != nullptr ? hero->Input().aim : Vector3{};
}

// The cheap state and team tests come first and the physics query last. Distance and sight are
// measured from the averaged muzzle origin to the organ the settings name; a hero without that
// organ is refused.
bool WeaponServerAimAssist::Acceptable(const Character::Hero& target) const {
    const Character::Hero* own = weapon ? weapon->Hero() : nullptr;
    if (own == nullptr || &target == own || !WeaponTargets::IsHealthy(target) ||
        WeaponTargets::IsHidden(target)) {
        return false;
    }
    const std::uint8_t team = WeaponTargets::TeamOf(*own);
    // Team 0 means no team here: an owner with team 0 may target anyone but itself.
    if (team != 0 && WeaponTargets::TeamOf(target) == team) {
        return false;
    }
    Character::BodyPart* part = WeaponTargets::Organ(target, Settings().props.targetOrgan);
    if (part == nullptr) {
        return false;
    }
    const Vector3 origin = GetOriginPosition();
    const Vector3 at = part->trans->position();
    const Vector3 offset = origin - at;
    const float distance = offset.Magnitude();
    if (!Settings().props.distance.InRange(distance)) {
        return false;
    }
    // So close, nothing would be left of the shortened sight line, and a distance of 0 would be a
    // divisor below. The target is accepted without a cast.
    if (distance <= SightMargin) {
        return true;
    }
    // The line's end is moved from the part back towards the muzzle by the margin. At distance 10
    // the offset is scaled by 0.025, so the line stops 0.25 short, after 9.75 units.
    return !WeaponTargets::Blocked(origin, at + offset * (SightMargin / distance));
}

// Turns a controller id into the transform of the part to aim at. Id 0, an unknown player, a
// player without a hero and a hero that Acceptable refuses all give null, which OnUpdate treats as
// no target.
Engine::Transform* WeaponServerAimAssist::Resolve(std::uint8_t controllerId) const {
    if (controllerId == 0) {
        return nullptr;
    }
    Character::Hero* hero = WeaponTargets::HeroOf(PlayerData::FindByController(controllerId));
    if (hero == nullptr || !Acceptable(*hero)) {
        return nullptr;
    }
    Character::BodyPart* part = WeaponTargets::Organ(*hero, Settings().props.targetOrgan);
    return part != nullptr ? part->trans.Get() : nullptr;
}

// Both messages of ReceivedTargetId share one timer. After a report at time 12 either is held back
// until 13, so a fault that lasts does not fill the log every frame.
void WeaponServerAimAssist::LogThrottled(const char* message) {
    const float now = Engine::Time::time();
    if (now >= nextErrorTime_) {
        Engine::Debug::LogError(message);
        nextErrorTime_ = now + ErrorInterval;
    }
}

std::uint8_t WeaponServerAimAssist::ReceivedTargetId() {
    // A bot sends no input: its aim comes from its own controller.
    const PlayerData* record = WeaponTargets::OwnerRecord(weapon.Get());
    if (record == nullptr || record->NetPlayer() == nullptr) {
        return 0;
    }
    const Networking::InputController* controller =
        Networking::ServerInputManager::Controller(heroControllerId);
    if (controller == nullptr) {
        LogThrottled("WeaponServerAim: ServerInputManager does not contain the Hero Input Controller");
        return 0;
    }
    // Without this flag the client sent a world point instead of an id, so there is no named
    // target and GetAimPosition uses the input's aim.
    if (!controller->Message.HasFlag(Networking::PackedInput::AimByte)) {
        return 0;
    }
    // The zero is reported but still returned; Resolve takes it as no target.
    if (controller->Message.aimByte == 0) {
        LogThrottled("Input Message.HasFlag AimByte, but the value is 0");
    }
    return controller->Message.aimByte;
}

void WeaponServerAimAssist::OnUpdate() {
    WeaponAimAssist* local = localClientAimAssist.Get();
    // The local assist's position is already predicted, so the velocity is not sampled on this
    // path. When the assist is not auto-aiming the target is cleared, and GetAimPosition goes back
    // to the input's point.
    if (utilizeClientAssist && local != nullptr) {
        if (local->IsAutoAiming) {
            closestTarget = local->ClosestTarget();
            closestTargetControllerId = local->ClosestTargetControllerId;
            closestTargetPredictedPosition = local->ClosestTargetPredictedPosition;
        } else {
            closestTarget = nullptr;
            closestTargetControllerId = 0;
            closestTargetPredictedPosition = Vector3{};
        }
        return;
    }
    const std::uint8_t id = ReceivedTargetId();
    Engine::Transform* target = Resolve(id);
    // Samples from two targets must not mix, or the jump between them would read as a huge speed.
    // A refused id is stored as 0 below, so it differs again next frame and the samples stay
    // reset.
    if (id != closestTargetControllerId || target != closestTarget.Get()) {
        TargetAvgVelocity.Reset();
    }
    closestTargetControllerId = target != nullptr ? id : 0;
    closestTarget = target;
    if (target == nullptr) {
        closestTargetPredictedPosition = Vector3{};
        return;
    }
    // The settings' offset is added before sampling, so velocity and prediction both refer to the
    // point aimed at and not to the part's own centre.
    const Vector3 p = target->position() + static_cast<Vector3>(Settings().props.offset);
    // The sample goes in before Velocity is read below, so the prediction includes this frame's
    // movement.
    TargetAvgVelocity.Update(p);
    const BulletSettings bullet =
        bulletSettingsProvider != nullptr ? bulletSettingsProvider->Settings() : BulletSettings{};
    closestTargetPredictedPosition = AimPrediction::PredictTargetPositionOnImpact(
        bullet, GetOriginPosition(), p, TargetAvgVelocity.Velocity());
}

} // namespace Vorn::Gameplay::Weapons
