/*
 * Fills a bot's record in an order that matters, with everything the profile fetch reads in place
 * before the id is set. Without a backend the fake levels and trophies are skipped.
 */
#include "match/SpawnAIDataProperties.h"

#include "engine/core/GameObject.h"
#include "foundation/tools/ToolsInvoke.h"
#include "match/PlayerBackendData.h"
#include "match/PlayerData.h"
#include "models/GD.h"

#include <vector>

namespace Vorn::Gameplay {

void SpawnAIDataProperties::ApplyTo(PlayerData& record) const {
    if (PlayerBackendData* backend = record.Backend()) {
        backend->SetFakeProfile(fakeLvl, fakePaintWeaponLvl, fakeTrophies);
    }
    if (!paintWeaponId.empty()) {
        record.Data.Set("paint_weapon", paintWeaponId);
    }
    record.SetTicketID(ticketId);
    record.SetHeroId(heroId);
    record.gameObject()->SetName("AI_" + playerId);
    // Bots play with every optional action.
    const auto& all = Lumio::Shared::Models::GD::RagdollActions::ALL;
    record.SetData("ragdoll_actions", std::vector<std::string>(all.begin(), all.end()));
    // Runs after the values above, so the callback can still replace them, but not the player id
    // written next.
    SharedUtility::Tools::SafeInvoke(initialize, &record);
    record.SetPlayerID(playerId);
}

} // namespace Vorn::Gameplay
