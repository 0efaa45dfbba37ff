/*
 * Turns the button presses of a player's hero into weapon state changes. Awake and OnReady remove
 * the component where it has no work; after that OnUpdate asks Request each frame and hands its
 * answer to the weapon, which may refuse it.
 */
#include "paint/weapons/WeaponStateChangeAssist.h"

#include "hero/Hero.h"
#include "netcode/AuthoritySide.h"
#include "netcode/NetworkServer.h"
#include "netplay/InputState.h"
#include "netplay/NetworkCharacter.h"
#include "paint/weapons/PaintWeapon.h"

namespace Vorn::Gameplay::Weapons {

// The order decides when buttons coincide: Lift and Dive pressed together while swimming give
// Idle, not Active. When no rule matches, wanted is left untouched.
bool WeaponStateChangeAssist::Request(std::uint16_t state, const Networking::Input::InputState& input,
                                      std::uint16_t& wanted) {
    if (state != PaintWeapon::Idle && input.Lift.JustDown()) {
        wanted = PaintWeapon::Idle;
        return true;
    }
    if (state == PaintWeapon::Swim && (input.Hit.JustDown() || input.Dive.JustDown())) {
        wanted = PaintWeapon::Active;
        return true;
    }
    // Idle counts too, so Dive takes a weapon that is put away straight to Swim.
    if (state != PaintWeapon::Swim && input.Dive.JustDown()) {
        wanted = PaintWeapon::Swim;
        return true;
    }
    return false;
}

void WeaponStateChangeAssist::Awake() {
    if (!Netcode::AuthoritySide(*this)) {
        Destroy();
    }
}

void WeaponStateChangeAssist::OnReady() {
    const Weapon* owner = weapon.Get();
    const Character::Hero* hero = owner != nullptr ? owner->Hero() : nullptr;
    Networking::NetworkCharacter* character = hero != nullptr ? hero->Character() : nullptr;
    const Networking::IPlayerData* record = character != nullptr ? character->Data() : nullptr;
    // The test waits until OnReady because it needs the hero's player record. A missing record
    // counts as human and keeps the component.
    if (record != nullptr && record->IsBot()) {
        Destroy();
        return;
    }
    WeaponController::OnReady();
}

void WeaponStateChangeAssist::OnUpdate() {
    Weapon* owner = weapon.Get();
    Character::Hero* hero = owner != nullptr ? owner->Hero() : nullptr;
    if (hero == nullptr) {
        return;
    }
    std::uint16_t wanted = 0;
    if (Request(owner->State(), hero->Input(), wanted)) {
        owner->TrySetState(wanted);
    }
}

} // namespace Vorn::Gameplay::Weapons
