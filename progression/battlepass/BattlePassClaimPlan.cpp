/*
 * Turns a claim's answer into the index to report and a flat list of presentation steps, without
 * touching any state of its own.
 */
#include "progression/battlepass/BattlePassClaimPlan.h"

#include "models/GD.h"

#include <algorithm>

namespace Vorn::Game::Menu {

using Lumio::Shared::Models::BattlePassPlayerProgress;
using Lumio::Shared::Models::GD;
using Lumio::Shared::Models::PlayerInfo;
using Lumio::Shared::Models::TheoreticalItem;

// The answer's progress wins because it already counts the claim; the caller passes the progress
// it held before the answer as the fallback.
std::int32_t ClaimedIndex(const std::optional<PlayerInfo>& playerInfo,
                          const BattlePassPlayerProgress& progress, bool isPremium) {
    const auto& source = playerInfo ? playerInfo->battlePass : progress;
    return isPremium ? source.claimedPremiumIdx : source.claimedFreeIdx;
}

std::vector<BattlePassClaimStep> PlanClaimPresentation(const std::vector<TheoreticalItem>& items) {
    std::vector<BattlePassClaimStep> steps;
    for (const auto& item : items) {
        // The class sent with the item is preferred, and one derived from the id stands in when it
        // is empty.
        const auto itemClass =
            item.itemClass.empty() ? std::string(GD::ItemClass::ExtractFromId(item.id)) : item.itemClass;
        if (itemClass != GD::ItemClass::CHEST) {
            steps.push_back({false, item});
            continue;
        }
        // Each chest of a stack is its own opening, so none of them is lost.
        for (std::int32_t i = 0; i < std::max(item.amount, 1); ++i) {
            auto one = item;
            one.amount = 1;
            steps.push_back({true, one});
        }
    }
    return steps;
}

} // namespace Vorn::Game::Menu
