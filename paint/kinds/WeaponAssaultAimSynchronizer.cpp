/*
 * Feeds a weapon's aim through the shooting status instead of keeping it in the component. On the
 * authority OnUpdate hands the current settings to the installed controller, which writes the
 * outgoing message; AimWorldPosition reads that message back there and the received one elsewhere.
 * A controller has to learn its weapon before its first update, so both OnReady and SetController
 * pass it on. The player's controller picks the point first and then runs the focus test on it,
 * which uses rendered head positions in the horizontal plane.
 */
#include "paint/kinds/WeaponAssaultAimSynchronizer.h"

#include "engine/core/Transform.h"
#include "hero/Hero.h"
#include "hero/HeroRenderBones.h"
#include "paint/kinds/Trigger.h"
#include "paint/weapons/WeaponAssaultStatus.h"
#include "paint/weapons/WeaponServerAimAssist.h"
#include "paint/weapons/WeaponTargets.h"

#include <cmath>
#include <optional>

namespace Vorn::Gameplay::Weapons {

using Engine::Vector3;

namespace {

// Degrees per radian. Focused scales both angles it compares by this, so they stay in the same
// unit.
constexpr float Degrees = 57.29578f;

// Empty when the hero has no render bones or no head among them; `forward` is then left untouched,
// so check the result before using the direction.
std::optional<Vector3> RenderHead(const Character::Hero& hero, Vector3* forward = nullptr) {
    const std::optional<Character::HeroRenderBones> bones = Character::HeroRenderBones::Of(hero);
    const Engine::Transform* head = bones ? (*bones)[Character::HeroRenderBones::Head] : nullptr;
    if (head == nullptr) {
        return std::nullopt;
    }
    if (forward != nullptr) {
        *forward = head->forward();
    }
    return head->position();
}

} // namespace

// The player's controller is there from the start, so a weapon that never gets a SetController
// call still aims.
WeaponAssaultAimSynchronizer::WeaponAssaultAimSynchronizer()
    : mController(std::make_shared<PlayerAimController>()) {}

const Engine::FieldTable& WeaponAssaultAimSynchronizer::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("settings", &WeaponAssaultAimSynchronizer::settings)
                                  .Field("bulletSettings", &WeaponAssaultAimSynchronizer::bulletSettings)
                                  .Field("status", &WeaponAssaultAimSynchronizer::status);
    return table;
}

// Copies the base and the designer references but not mController: a controller is bound to one
// weapon by OnReady, and sharing it would tie two synchronizers to the same one.
WeaponAssaultAimSynchronizer&
WeaponAssaultAimSynchronizer::operator=(const WeaponAssaultAimSynchronizer& other) {
    WeaponAimWorldPositionProvider::operator=(other);
    settings = other.settings;
    bulletSettings = other.bulletSettings;
    status = other.status;
    return *this;
}

// Without a status the answer is a default vector rather than a failure.
Vector3 WeaponAssaultAimSynchronizer::AimWorldPosition() const {
    const WeaponAssaultStatus* shots = status.Get();
    if (shots == nullptr) {
        return Vector3{};
    }
    return Trigger::OnAuthority(weapon.Get()) ? shots->MessageToSend.position
                                              : shots->ReceivedMessage.position;
}

void WeaponAssaultAimSynchronizer::OnReady() {
    WeaponAimWorldPositionProvider::OnReady();
    if (mController != nullptr && weapon != nullptr) {
        mController->OnReady(*weapon);
    }
}

void WeaponAssaultAimSynchronizer::SetController(std::shared_ptr<IAimController> controller) {
    // A null would leave the weapon without an aim, and installing the current controller again
    // would make it hear OnReady a second time.
    if (controller == nullptr || controller == mController) {
        return;
    }
    mController = std::move(controller);
    // On a weapon that is not ready yet, the call is left to OnReady above.
    if (weapon != nullptr && weapon->IsReady()) {
        mController->OnReady(*weapon);
    }
}

void WeaponAssaultAimSynchronizer::OnUpdate() {
    WeaponAssaultStatus* shots = status.Get();
    // While the weapon is not Active the status keeps its last aim point and focus bit, since
    // nothing here clears them.
    if (shots == nullptr || mController == nullptr || !Trigger::OnAuthority(weapon.Get()) ||
        weapon->State() != Weapon::Active) {
        return;
    }
    // A missing provider means default settings, not a skipped update, so the aim point is still
    // written.
    const AimSettings aim = settings != nullptr ? settings->Settings() : AimSettings{};
    const BulletSettings bullet = bulletSettings != nullptr ? bulletSettings->Settings() : BulletSettings{};
    mController->UpdateAim(aim, bullet, *shots);
}

bool WeaponAssaultAimSynchronizer::Focused(const Character::Hero& hero, const Vector3& aim,
                                           const AimSettings& settings) {
    Vector3 headForward;
    const std::optional<Vector3> head = RenderHead(hero, &headForward);
    if (!head) {
        return false;
    }
    const Vector3 eye = *head + headForward * 0.5f;
    const Vector3 a{aim.x - eye.x, 0.0f, aim.z - eye.z};
    const std::uint8_t team = WeaponTargets::TeamOf(hero);
    for (const Character::Hero* other : Character::Hero::Spawned) {
        if (other == &hero) {
            continue;
        }
        const bool sameTeam = WeaponTargets::TeamOf(*other) == team;
        const bool candidate = sameTeam ? settings.IsFocusTargetSet(AimSettings::FocusTargets::Teammates)
                                        : settings.IsFocusTargetSet(AimSettings::FocusTargets::Opponents);
        // Heroes of an unwanted group skip the bone lookup and drop out together with those that
        // have no rendered head.
        const std::optional<Vector3> otherHead = candidate ? RenderHead(*other) : std::nullopt;
        if (!otherHead) {
            continue;
        }
        const Vector3 h{otherHead->x - eye.x, 0.0f, otherHead->z - eye.z};
        const float distance = h.Magnitude();
        if (distance > settings.maxRaycastDistance) {
            continue;
        }
        // Within the radius the direction of the aim no longer matters, and the ratio below would
        // exceed 1, where asin has no value.
        if (distance < FocusRadius) {
            return true;
        }
        const float halfWidth = std::asin(FocusRadius / distance) * Degrees;
        const float product = a.Magnitude() * distance;
        // An aim point straight above or below the eye has no horizontal direction, so its angle
        // counts as 0 and the candidate is in focus. The clamp stops rounding from pushing the
        // cosine past 1, where acos would give NaN.
        const float angle =
            product < 1e-15f
                ? 0.0f
                : std::acos(std::fmax(-1.0f, std::fmin(1.0f, Vector3::Dot(a, h) / product))) * Degrees;
        if (angle <= halfWidth) {
            return true;
        }
    }
    return false;
}

void WeaponAssaultAimSynchronizer::PlayerAimController::OnReady(Weapon& owner) {
    weapon = &owner;
    serverAimAssist = owner.GetController<WeaponServerAimAssist>();
}

void WeaponAssaultAimSynchronizer::PlayerAimController::UpdateAim(const AimSettings& settings,
                                                                  const BulletSettings& /*bulletSettings*/,
                                                                  WeaponAssaultStatus& status) {
    Character::Hero* hero = weapon != nullptr ? weapon->Hero() : nullptr;
    AssaultWeaponStatusMessage& message = status.MessageToSend;
    // The assist wins over the hero's input. With neither, the message keeps its previous
    // position.
    if (const WeaponServerAimAssist* assist = serverAimAssist.Get()) {
        message.position = assist->GetAimPosition();
    } else if (hero != nullptr) {
        message.position = hero->Input().aim;
    }
    // The position must be written before this, because Focused reads it. The bit is set or
    // cleared on each call, so focus from an earlier frame cannot linger.
    if (settings.focusTargets == AimSettings::FocusTargets::None || hero == nullptr ||
        !Focused(*hero, message.position, settings)) {
        message.UnsetFocusBit();
        return;
    }
    message.SetFocusBit();
}

} // namespace Vorn::Gameplay::Weapons
