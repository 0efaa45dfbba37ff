#pragma once
// Where a mission's GO! leads after the mission's modes and hero were chosen: the menu screen on which
// the tracked action can be done. Kinds not listed lead nowhere further (the arena screen stays).

#include <string>

namespace Vorn::Gameplay::Missions {

enum class GoLead {
    None,
    TeamPanel,
    SkinCollection,
    FriendAdding,
    FriendInvite,
    HeroCollection,
    Leaderboard,
    Shop,
    ShopDailyOffers,
    ShopChests,
    SupportWindow,
};

/// The lead of a tracker id; None for the kinds whose GO! only chooses modes and hero.
GoLead GoLeadOf(const std::string& tracker);

/// Shows the lead's screen of the running menu. A screen the menu does not hold is skipped quietly: the
/// arena screen was already shown.
void FollowGoLead(GoLead lead);

} // namespace Vorn::Gameplay::Missions
