/*
 * Builds the authority's snapshot of one participant's inventory and feeds it to the player record
 * on the same object. Fetch tries the game server's backend first, then the local player's own
 * inventory; the local path ends in SetDataManually, which stores the values, sets IsFetched and
 * calls back into the record. The record in turn reads Heroes for its hit points and attack, and
 * stays not ready while IsFetched is false. Without a source, Fetch only logs, or in batch mode
 * goes through Unreadable, which also disconnects the player.
 */
#include "match/PlayerBackendData.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/core/TaskMaster.h"
#include "foundation/storage/LocalData.h"
#include "match/AuthorityGuard.h"
#include "match/GameServerBackendData.h"
#include "match/PlayerData.h"
#include "match/Prefabs.h"
#include "models/GD.h"
#include "models/GDIDs.h"
#include "netcode/NetworkClient.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkPlayer.h"
#include "online/LumioManager.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Vorn::Gameplay {
namespace {

/// The entries of an inventory container, copied out of the container's shared entries.
template <class T>
std::vector<T> Copies(const std::vector<std::shared_ptr<T>>& entries) {
    // Null entries are dropped, so the result can be shorter: three entries with one null give two
    // copies.
    std::vector<T> copies;
    for (const auto& entry : entries) {
        if (entry != nullptr) {
            copies.push_back(*entry);
        }
    }
    return copies;
}

} // namespace

PlayerBackendData::PlayerBackendData() {
    // With one entry per catalog hero, FindHero finds a catalog id even before a fetch; the level
    // tells whether it is unlocked.
    for (std::string_view id : Lumio::Shared::Models::GD::IDs::HERO_IDS) {
        Heroes.emplace_back(std::string(id));
    }
    for (std::string_view id : Lumio::Shared::Models::GD::IDs::PAINT_WEAPON_IDS) {
        InventoryPaintWeapon weapon;
        weapon.id = std::string(id);
        PaintWeapons.push_back(std::move(weapon));
    }
}

PlayerBackendData& PlayerBackendData::operator=(const PlayerBackendData& other) {
    // IsFetched, the key counts, TotalTrophies and m_Player keep this object's own values;
    // m_Player in particular names the record on the same object, not the one beside the source.
    NetworkObject::operator=(other);
    Heroes = other.Heroes;
    PaintWeapons = other.PaintWeapons;
    OwnedItems = other.OwnedItems;
    UnlockedActions = other.UnlockedActions;
    return *this;
}

PlayerData* PlayerBackendData::Player() {
    if (m_Player == nullptr) {
        m_Player = GetComponent<PlayerData>();
    }
    return m_Player.Get();
}

void PlayerBackendData::Fetch() {
    if (!AuthorityOnly(*this, "System.Void Vorn.Gameplay.PlayerBackendData::Fetch()")) {
        return;
    }
    PlayerData* player = Player();
    if (player == nullptr || player->PlayerID().empty()) {
        Engine::Debug::LogError("Player ID is not assigned.");
        return;
    }
    if (FetchFromGameServerBackend(*this)) {
        return;
    }
    // A phone hosting its own match knows only its own player's backend data.
    if (Networking::LumioManager* lumio = Networking::LumioManager::Inst();
        lumio != nullptr && Netcode::NetworkClient::active() &&
        player->PlayerID() == Game::LocalData::PlayerID() && lumio->User.Data.Value != nullptr) {
        const auto& inventory = lumio->Inventory;
        // What the player's own choices of look are checked against, before the snapshot is applied.
        OwnedItems.clear();
        for (const auto& skin : inventory.Skins.Value) {
            if (skin != nullptr && skin->count > 0) { // the skin list holds locked entries too
                OwnedItems.insert(skin->id);
            }
        }
        for (const auto& costume : inventory.Costumes.Value) {
            if (costume != nullptr) {
                OwnedItems.insert(costume->id);
            }
        }
        for (const auto& skin : inventory.PaintWeaponSkins.Value) {
            if (skin != nullptr) {
                OwnedItems.insert(skin->id);
            }
        }
        UnlockedActions = Game::LocalData::SelectedRagdollActions();
        const auto keyBooster =
            inventory.Boosters.Find(Lumio::Shared::Models::GD::Boosters::KEY_DOUBLER_BOOSTER);
        // Comes last because it makes the record check waiting client choices against OwnedItems
        // and UnlockedActions. Both lists are passed as present, so an empty inventory list
        // replaces the old entries too.
        SetDataManually(lumio->User.Data.Value->displayName, inventory.KeyTokens.Value,
                        keyBooster != nullptr ? keyBooster->count : 0, Copies(inventory.Heroes.Value),
                        Copies(inventory.PaintWeapons.Value));
        return;
    }
    if (Engine::Application::isBatchMode()) {
        Unreadable("the game server is not signed in to a backend");
        return;
    }
    Engine::Debug::LogWarning("No backend data for player " + player->PlayerID() +
                              ", the record stays not ready");
}

void PlayerBackendData::Unreadable(const std::string& detail) {
    PlayerData* player = Player();
    Engine::Debug::LogError("No backend data for player " + (player != nullptr ? player->PlayerID() : "") +
                            ": " + detail);
    if (!Engine::Application::isBatchMode()) {
        return;
    }
    // Holding a Ref instead of a bare this lets the delayed action notice that the object has gone
    // by then; it does nothing in that case, nor for a bot, for which GetNetPlayer gives null.
    SharedUtility::TaskMaster::AddFrameDelayed(
        Engine::Action<>([self = Engine::Ref<PlayerBackendData>(this)] {
            PlayerData* record = self ? self->Player() : nullptr;
            if (Networking::NetworkPlayer* net = record != nullptr ? record->GetNetPlayer() : nullptr) {
                net->ServerKickOut(UnreadableReason);
            }
        }));
}

void PlayerBackendData::SetDataManually(
    const std::string& playerName, std::int32_t keyTokens, std::int32_t keyBoosters,
    const std::optional<std::vector<InventoryHero>>& heroes,
    const std::optional<std::vector<InventoryPaintWeapon>>& paintWeapons) {
    PlayerData* player = Player();
    if (player != nullptr) {
        player->Data.Set("player_name", playerName);
    }
    // An absent list keeps the current entries; an empty one removes them all.
    if (heroes) {
        Heroes = *heroes;
    }
    if (paintWeapons) {
        PaintWeapons = *paintWeapons;
    }
    KeyTokens = keyTokens;
    KeyBoosters = keyBoosters;
    // Summed afresh so that a second call does not add to the old total: trophies of 120 and 80
    // give 200 each time.
    TotalTrophies = 0;
    for (const InventoryHero& hero : Heroes) {
        TotalTrophies += hero.trophy;
    }
    // Must be set before the calls below, which do nothing useful while it is false. The readiness
    // check is last, so that the ready event follows the work on hit points and attack.
    IsFetched = true;
    if (player != nullptr) {
        player->ApplyClientData();
        player->UpdateHeroProperties();
        player->CheckIfPlayerIsReady();
    }
}

Networking::NetworkCharacter* PlayerBackendData::CharacterTemplate() {
    PlayerData* player = Player();
    const InventoryHero* hero = player != nullptr ? FindHero(player->HeroId()) : nullptr;
    // Level 0 already counts as unlocked: if the chosen hero is at -1 and the list holds levels
    // -1, 0 and 3, the second entry is taken.
    if (hero == nullptr || hero->lvl < 0) {
        auto first =
            std::find_if(Heroes.begin(), Heroes.end(), [](const InventoryHero& h) { return h.lvl >= 0; });
        hero = first != Heroes.end() ? &*first : nullptr;
    }
    return hero != nullptr ? Prefabs::GetCharacter<Networking::NetworkCharacter>(hero->id) : nullptr;
}

// The pointer leads into Heroes, so it is valid only until that list is changed or replaced.
const PlayerBackendData::InventoryHero* PlayerBackendData::FindHero(const std::string& heroId) const {
    for (const InventoryHero& hero : Heroes) {
        if (hero.id == heroId) {
            return &hero;
        }
    }
    return nullptr;
}

} // namespace Vorn::Gameplay
