/*
 * Asks the game server's backend for one player's gameplay data and copies the answer into that
 * player's snapshot. The fetch function only checks that a request can be made and sends it; the
 * outcome comes later through one of two callbacks. Both hold a checked reference, since the
 * snapshot may be gone by then. A usable answer goes through Apply, while an error or an answer
 * without an inventory marks the snapshot unreadable.
 */
#include "match/GameServerBackendData.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "foundation/storage/LocalData.h"
#include "match/PlayerBackendData.h"
#include "match/PlayerData.h"
#include "netplay/GSLumioManager.h"

#include <optional>
#include <string>
#include <vector>

namespace Vorn::Gameplay {

namespace {

using Response = Lumio::Shared::Queries::GameServerGetPlayerGameplayDataResponse;
using Request = Lumio::Shared::Queries::GameServerGetPlayerGameplayDataRequest;

constexpr const char* KeyTokens = "KT";
constexpr const char* KeyDoubler = "b_key_doubler";

void Apply(PlayerBackendData& snapshot, const Response& response) {
    const std::string name = response.userData ? response.userData->displayName : std::string{};
    std::int32_t keyTokens = 0;
    std::int32_t keyBoosters = 0;
    // None here means that no inventory came; an emplaced but empty list means the player really
    // has no heroes or weapons.
    std::optional<std::vector<PlayerBackendData::InventoryHero>> heroes;
    std::optional<std::vector<PlayerBackendData::InventoryPaintWeapon>> paintWeapons;
    if (const auto& inventory = response.inventory) {
        if (const auto tokens = inventory->currency.find(KeyTokens); tokens != inventory->currency.end()) {
            keyTokens = tokens->second;
        }
        // Several entries of the doubler add up, so counts of 2 and 3 give 5; other boosters add
        // 0.
        for (const auto& booster : inventory->boosters) {
            keyBoosters += booster.id == KeyDoubler ? booster.count : 0;
        }
        heroes.emplace();
        for (const auto& hero : inventory->heroes) {
            heroes->emplace_back(hero);
        }
        paintWeapons.emplace();
        for (const auto& weapon : inventory->paintWeapons) {
            paintWeapons->emplace_back(weapon);
        }
        // What the player's own choices of look are checked against, before the snapshot is applied.
        snapshot.OwnedItems.clear();
        for (const auto* items : {&inventory->skins, &inventory->costumes, &inventory->paintWeaponSkins}) {
            for (const auto& item : *items) {
                snapshot.OwnedItems.insert(item.id);
            }
        }
    }
    // Optional actions follow the trophy road reward mark the player has claimed, not the current
    // trophies; without user data there are none.
    snapshot.UnlockedActions = response.userData
                                   ? Game::LocalData::RagdollActionsUnlockedAt(
                                         response.userData->playerInfo.trophyRoad.maxRewardClaimedTrophies)
                                   : std::vector<std::string>{};
    // Comes last, so that whatever reacts to the applied snapshot already finds the new OwnedItems
    // and UnlockedActions.
    snapshot.SetDataManually(name, keyTokens, keyBoosters, heroes, paintWeapons);
}

} // namespace

// True means only that the request went out, not that data has arrived or will.
bool FetchFromGameServerBackend(PlayerBackendData& snapshot) {
    auto* lumio =
        Networking::GSLumioManager::HasInstanceCheck() ? Networking::GSLumioManager::Inst() : nullptr;
    auto* client = lumio != nullptr ? lumio->Client() : nullptr;
    PlayerData* player = snapshot.Player();
    if (client == nullptr || !client->Auth.IsLoggedIn() || player == nullptr) {
        return false;
    }
    // Copied now because the error callback may run after the player and the snapshot are gone and
    // still needs the id for its log line.
    const std::string playerId = player->PlayerID();
    client->Methods.GetPlayerGameplayData(
        playerId,
        [alive = Engine::Ref<PlayerBackendData>(&snapshot)](const Response& response) {
            if (!alive) {
                return;
            }
            if (!response.inventory) {
                alive->Unreadable("the answer holds no inventory");
                return;
            }
            Apply(*alive.Get(), response);
        },
        [alive = Engine::Ref<PlayerBackendData>(&snapshot),
         playerId](const Request&, const Lumio::Messaging::InternalMessages::ErrorResponse& error) {
            const std::string detail = std::to_string(error.code) + " " + error.message.value_or("");
            if (alive) {
                alive->Unreadable(detail);
            } else {
                Engine::Debug::LogError("No backend data for player " + playerId + ": " + detail);
            }
        });
    return true;
}

} // namespace Vorn::Gameplay
