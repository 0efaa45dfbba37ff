/*
 * Chooses a player's paint weapon and builds it under the hero. The id from ChoosePaintWeapon
 * leads ArmWithPaintWeapon to a template, whose copy is set up first and spawned on the network
 * last, so a copy that fails its setup is never spawned.
 */
#include "paint/mode/PaintWeaponArming.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "hero/Hero.h"
#include "match/PlayerBackendData.h"
#include "match/PlayerData.h"
#include "match/Prefabs.h"
#include "models/GDIDs.h"
#include "netcode/NetworkServer.h"
#include "netplay/Log.h"
#include "paint/weapons/PaintWeapon.h"

#include <algorithm>

namespace Vorn::Gameplay::Painting {

std::string ChoosePaintWeapon(PlayerData& player) {
    const std::optional<std::string> stored = player.Data.Get("paint_weapon");
    const PlayerBackendData* backend = player.Backend();
    // Without a backend record even a stored choice is ignored, as nothing shows that it is
    // unlocked.
    if (backend != nullptr) {
        const auto& weapons = backend->PaintWeapons;
        if (stored) {
            const auto chosen = std::find_if(weapons.begin(), weapons.end(),
                                             [&](const auto& weapon) { return weapon.id == *stored; });
            // A stored weapon that is locked or not held falls through to the search below: with A
            // locked, B unlocked and A stored, the player gets B.
            if (chosen != weapons.end() && chosen->IsUnlocked()) {
                return chosen->id;
            }
        }
        const auto first = std::find_if(weapons.begin(), weapons.end(),
                                        [](const auto& weapon) { return weapon.IsUnlocked(); });
        if (first != weapons.end()) {
            return first->id;
        }
    }
    // Needs the game's id list to hold at least one entry.
    const std::string fallback(Lumio::Shared::Models::GD::IDs::PAINT_WEAPON_IDS.front());
    Networking::Log::Error("No unlocked paint weapon for player " + player.PlayerID() + ", giving " +
                           fallback);
    return fallback;
}

bool SetUpPaintWeapon(Engine::GameObject& weapon, Character::Hero& hero) {
    auto* paintWeapon = weapon.GetComponent<Weapons::PaintWeapon>();
    if (paintWeapon == nullptr) {
        return false;
    }
    // The state is set first, so SetUp runs on a weapon that is already Active.
    paintWeapon->SetState(Weapons::PaintWeapon::Active);
    paintWeapon->SetUp(hero);
    return true;
}

Weapons::PaintWeapon* ArmWithPaintWeapon(Character::Hero& hero, const std::string& weaponId) {
    Engine::Transform* weaponTemplate = Prefabs::GetPaintWeapon<Engine::Transform>(weaponId);
    if (weaponTemplate == nullptr) {
        Networking::Log::Error("No paint weapon template for " + weaponId);
        return nullptr;
    }
    Engine::GameObject* original = weaponTemplate->gameObject();
    Engine::GameObject* copy = Engine::Instantiate(original, hero.transform());
    // Gives the copy the template's name, whatever name Instantiate left on it.
    copy->SetName(original->name());
    if (!SetUpPaintWeapon(*copy, hero)) {
        Networking::Log::Error("The paint weapon template " + weaponId + " has no PaintWeapon");
        // The copy already hangs under the hero, so it has to be destroyed here and not merely
        // dropped.
        Engine::Object::Destroy(copy);
        return nullptr;
    }
    // Without an active server the weapon is still set up and returned, but stays local.
    if (Netcode::NetworkServer* server = Netcode::NetworkServer::Active()) {
        server->Spawn(copy);
    }
    return copy->GetComponent<Weapons::PaintWeapon>();
}

} // namespace Vorn::Gameplay::Painting
