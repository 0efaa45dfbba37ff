/*
 * Sets a weapon's starting ink and refills it in fixed steps. OnReady removes the component where
 * it has no authority, otherwise writes the initial ink; OnUpdate then waits for nextUpdateTime,
 * checks the hero and adds what RestorePerSecond yields. Both write to the weapon that Target
 * picks.
 */
#include "paint/weapons/WeaponInkController.h"

#include "engine/core/Time.h"
#include "hero/Hero.h"
#include "hero/StatusHandler.h"
#include "netcode/AuthoritySide.h"
#include "netcode/NetworkServer.h"
#include "paint/weapons/ISwimmerTerritory.h"
#include "paint/weapons/PaintWeapon.h"

namespace Vorn::Gameplay::Weapons {

const Engine::FieldTable& WeaponInkController::DesignerFields() {
    static const auto table = Engine::FieldTable(&PaintWeaponSettingsProvider<InkSettings>::DesignerFields())
                                  .Field("paintWeapon", &WeaponInkController::paintWeapon)
                                  .Field("paintSwim", &WeaponInkController::paintSwim);
    return table;
}

// nextUpdateTime is not copied, so the copy keeps its own refill rhythm.
WeaponInkController& WeaponInkController::operator=(const WeaponInkController& other) {
    PaintWeaponSettingsProvider<InkSettings>::operator=(other);
    paintWeapon = other.paintWeapon;
    paintSwim = other.paintSwim;
    return *this;
}

float WeaponInkController::RestorePerSecond(const InkSettings& settings, std::uint16_t state,
                                            const ISwimmerTerritory* swim) {
    if (state == PaintWeapon::Idle) {
        return settings.idleRestoreInkPerSecond;
    }
    if (state == PaintWeapon::Active) {
        return settings.activeRestoreInkPerSecond;
    }
    // Other weapon states refill nothing, and neither does swimming without a territory source.
    if (state != PaintWeapon::Swim || swim == nullptr) {
        return 0.0f;
    }
    switch (swim->Territory()) {
    case InkTerritory::Unpainted:
        return settings.swimUnpaintedRestoreInkPerSecond;
    case InkTerritory::Ally:
        // A swimmer in the air over ally paint is not in it, so the idle rate applies instead of
        // the swimming one.
        return swim->IsAirborne() ? settings.idleRestoreInkPerSecond
                                  : settings.swimLocalTeamRestoreInkPerSecond;
    case InkTerritory::Opponent:
        return settings.swimOpponentRestoreInkPerSecond;
    }
    return 0.0f;
}

PaintWeapon* WeaponInkController::Target() const {
    if (PaintWeapon* chosen = paintWeapon.Get()) {
        return chosen;
    }
    return dynamic_cast<PaintWeapon*>(weapon.Get());
}

void WeaponInkController::OnReady() {
    PaintWeapon* target = Target();
    // A client's copy keeps none, also in a process that runs the server beside that client.
    if (!Netcode::AuthoritySide(*this) || (target != nullptr && target->isClientOnly())) {
        Destroy();
        return;
    }
    if (target != nullptr) {
        target->SetInk(settings.initialInkValue);
    }
    PaintWeaponSettingsProvider<InkSettings>::OnReady();
}

void WeaponInkController::OnUpdate() {
    const float now = Engine::Time::time();
    if (now < nextUpdateTime) {
        return;
    }
    // Counted from now and set before the checks, so time is not made up: one long frame of 1 s
    // brings one step, not four, and steps missed while the hero is not Healthy are lost.
    nextUpdateTime = now + StepSeconds;
    PaintWeapon* target = Target();
    const Character::Hero* hero = target != nullptr ? target->Hero() : nullptr;
    const Character::StatusHandler* status = hero != nullptr ? hero->Status() : nullptr;
    if (status == nullptr || status->GetHealthState() != Character::HealthState::Healthy ||
        target->Ink() >= PaintWeapon::MaxInk) {
        return;
    }
    const auto* swim = dynamic_cast<const ISwimmerTerritory*>(paintSwim.Get());
    // The rate is per second and the step a quarter of one: at a rate of 20, ink 50 becomes 55.
    // The state is read at the step, so its rate covers the whole step even if it changed just
    // before.
    target->SetInk(target->Ink() + RestorePerSecond(settings, target->State(), swim) * StepSeconds);
}

} // namespace Vorn::Gameplay::Weapons
