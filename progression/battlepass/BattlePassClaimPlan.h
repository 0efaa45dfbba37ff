#pragma once
// What the screen does with a claim's answer: the claimed index it reports, and the order in which the
// claimed items are presented (a chest is opened first, and one opening per chest of its amount).

#include "models/BattlePassPlayerProgress.h"
#include "models/PlayerInfo.h"
#include "models/TheoreticalItem.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Vorn::Game::Menu {

/// The track's claimed index after the claim: the answer's progress, or the screen's own when the answer
/// carries none.
std::int32_t ClaimedIndex(const std::optional<Lumio::Shared::Models::PlayerInfo>& playerInfo,
                          const Lumio::Shared::Models::BattlePassPlayerProgress& progress, bool isPremium);

struct BattlePassClaimStep {
    /// Open this chest (an amount of 1) and present what it holds; else present the item as it is.
    bool openChest = false;
    Lumio::Shared::Models::TheoreticalItem item;
};

std::vector<BattlePassClaimStep>
PlanClaimPresentation(const std::vector<Lumio::Shared::Models::TheoreticalItem>& items);

} // namespace Vorn::Game::Menu
