/*
 * Works out each frame whether the canopy should be open, and on the authority runs its health and
 * colliders. Shots and state changes only push the delayCanopyUntil deadline forward; OnUpdate
 * reads it together with hero, weapon and canopy state and passes the result to SetCanopyState.
 * Health and health state live on the umbrella weapon, not here. IsOpen holds the last result, so
 * listeners and colliders are touched only when it changes.
 */
#include "paint/kinds/WeaponUmbrellaCanopy.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "hero/Hero.h"
#include "hero/StatusHandler.h"
#include "netcode/AuthoritySide.h"
#include "netcode/NetworkServer.h"
#include "paint/kinds/UmbrellaPaintWeapon.h"
#include "paint/kinds/WeaponUmbrellaCanopyDamageableObject.h"
#include "paint/weapons/WeaponAssaultStatus.h"
#include "paint/weapons/WeaponTargets.h"

namespace Vorn::Gameplay::Weapons {

using Provider = PaintWeaponSettingsProvider<UmbrellaCanopySettings>;

const Engine::FieldTable& WeaponUmbrellaCanopy::DesignerFields() {
    static const auto table =
        Engine::FieldTable(&Provider::DesignerFields())
            .Field("status", &WeaponUmbrellaCanopy::status)
            .Field("canopyDamageableObject", &WeaponUmbrellaCanopy::canopyDamageableObject)
            .Field("canopyColliders", &WeaponUmbrellaCanopy::canopyColliders);
    return table;
}

// Copies the base part and the designer's references only. The open state, deadlines, umbrella and
// listener registration belong to each instance, so the target keeps its own.
WeaponUmbrellaCanopy& WeaponUmbrellaCanopy::operator=(const WeaponUmbrellaCanopy& other) {
    Provider::operator=(other);
    status = other.status;
    canopyDamageableObject = other.canopyDamageableObject;
    canopyColliders = other.canopyColliders;
    return *this;
}

std::uint32_t WeaponUmbrellaCanopy::Regenerated(std::uint16_t health, std::uint16_t regen) {
    // For example, 65000 + 1000 gives 66000 here, where 16 bits would leave 464.
    return static_cast<std::uint32_t>(health) + static_cast<std::uint32_t>(regen);
}

void WeaponUmbrellaCanopy::Awake() {
    Provider::Awake();
    umbrellaWeapon = GetComponentInParent<UmbrellaPaintWeapon>();
}

void WeaponUmbrellaCanopy::OnReady() {
    // The weapon itself replaces the parent found in Awake when it is an umbrella; otherwise that
    // earlier result stays.
    if (auto* umbrella = dynamic_cast<UmbrellaPaintWeapon*>(weapon.Get())) {
        umbrellaWeapon = umbrella;
    }
    Provider::OnReady();
    if (WeaponAssaultStatus* shooting = status.Get()) {
        shooting->AddListener(this);
        registered_ = true;
    }
    UmbrellaPaintWeapon* umbrella = umbrellaWeapon.Get();
    if (!Netcode::AuthoritySide(*this) || umbrella == nullptr) {
        return;
    }
    // The colliders stand exactly while the canopy is open, from the start.
    SwitchColliders(IsOpen.Value);
    umbrella->SetCanopyHealth(settings.canopyMaxHealth);
    umbrella->SetCanopyHealthState(UmbrellaPaintWeapon::HealthyCanopy);
    const Character::Hero* hero = umbrella->Hero();
    if (WeaponUmbrellaCanopyDamageableObject* damageable = canopyDamageableObject.Get();
        damageable != nullptr && hero != nullptr) {
        // The canopy takes the group id of its hero's body; without a hero the id is left as it
        // was.
        damageable->groupId = WeaponTargets::BodyGroupId(*hero);
    }
}

void WeaponUmbrellaCanopy::OnDestroy() {
    // Only a registration made in OnReady is undone, and clearing the flag keeps it from being
    // undone twice.
    if (registered_) {
        if (WeaponAssaultStatus* shooting = status.Get()) {
            shooting->RemoveListener(this);
        }
        registered_ = false;
    }
    Provider::OnDestroy();
}

void WeaponUmbrellaCanopy::OnWeaponStatusUpdated() {
    const WeaponAssaultStatus* shooting = status.Get();
    if (shooting != nullptr && shooting->ReceivedMessage.GetWeaponBit(0)) {
        // Each shot restarts the full wait. With 0.5 s, shots at 10.0 and 10.3 keep the canopy
        // shut until after 10.8.
        delayCanopyUntil = Engine::Time::time() + settings.minIdleTimeToOpenCanopy;
    }
}

void WeaponUmbrellaCanopy::OnWeaponStateChange(std::uint16_t newState) {
    if (newState != Weapon::Active) {
        delayCanopyUntil = Engine::Time::time() + settings.minIdleTimeToOpenCanopy;
    }
}

void WeaponUmbrellaCanopy::BreakAndMend(UmbrellaPaintWeapon& umbrella) {
    const float now = Engine::Time::time();
    if (umbrella.CanopyHealthState() == UmbrellaPaintWeapon::HealthyCanopy && umbrella.CanopyHealth() == 0) {
        umbrella.SetCanopyHealthState(UmbrellaPaintWeapon::UnhealthyCanopy);
        // The first mending step comes a whole interval after the break, not at once.
        nextRegenTime = now + settings.canopyRegenInterval;
    }
    // Broken lasts until health is full, not merely above zero. With a maximum of 1000 and steps
    // of 300, health goes 300, 600, 900, and the fourth sum, 1200, is cut to 1000 and ends the
    // broken state.
    const bool broken = umbrella.CanopyHealthState() == UmbrellaPaintWeapon::UnhealthyCanopy;
    if (now <= nextRegenTime || !(broken || settings.canopyRegenWhenHealthy)) {
        return;
    }
    nextRegenTime = now + settings.canopyRegenInterval;
    const std::uint32_t health = Regenerated(umbrella.CanopyHealth(), settings.canopyRegenValue);
    if (health < settings.canopyMaxHealth) {
        umbrella.SetCanopyHealth(static_cast<std::uint16_t>(health));
        return;
    }
    umbrella.SetCanopyHealth(settings.canopyMaxHealth);
    umbrella.SetCanopyHealthState(UmbrellaPaintWeapon::HealthyCanopy);
}

void WeaponUmbrellaCanopy::OnUpdate() {
    UmbrellaPaintWeapon* umbrella = umbrellaWeapon.Get();
    if (umbrella == nullptr) {
        return;
    }
    if (Netcode::AuthoritySide(*this)) {
        // Runs before the open test, so a canopy that breaks in this update is already counted as
        // broken below.
        BreakAndMend(*umbrella);
    }
    const Character::Hero* hero = umbrella->Hero();
    const Character::StatusHandler* heroStatus = hero != nullptr ? hero->Status() : nullptr;
    const bool healthy =
        heroStatus != nullptr && heroStatus->GetHealthState() == Character::HealthState::Healthy;
    SetCanopyState(healthy && umbrella->State() == Weapon::Active &&
                   Engine::Time::time() > delayCanopyUntil && umbrella->IsCanopyAvailable());
}

void WeaponUmbrellaCanopy::SetCanopyState(bool open) {
    // Colliders switch only on a change, which is why OnReady sets them directly for the starting
    // state.
    if (open == IsOpen.Value) {
        return;
    }
    IsOpen.UpdateValue(open);
    if (!Netcode::AuthoritySide(*this)) {
        return;
    }
    SwitchColliders(open);
}

void WeaponUmbrellaCanopy::SwitchColliders(bool open) {
    // The canopy rides on the held part's body; its wide box would pull that body's centre of mass and
    // inertia far out before the hand, so the body keeps the ones it has without the canopy.
    for (const auto& entry : canopyColliders) {
        Engine::Collider* collider = entry.Get();
        if (collider == nullptr) {
            continue;
        }
        Engine::Rigidbody* body = collider->GetComponentInParent<Engine::Rigidbody>(true);
        if (body != nullptr && open && !collider->enabled()) {
            // Writing back the current values looks idle, but an explicit value stops physics from
            // recomputing it when colliders change. It must happen before the collider is enabled;
            // one already on would have its own box counted in the values kept.
            body->SetCenterOfMass(body->centerOfMass());
            body->SetInertiaTensor(body->inertiaTensor());
        }
        collider->SetEnabled(open);
        if (body != nullptr && !open) {
            // Automatic values return only after the collider is off, so the canopy is left out.
            // With several colliders on one body, the reset after the last one settles the result.
            body->ResetCenterOfMass();
            body->ResetInertiaTensor();
        }
    }
}

} // namespace Vorn::Gameplay::Weapons
