#pragma once
// What the trophy road, its next-item bar and its friend markers decide, as functions of the road, the
// claimed progress M (`maxRewardClaimedTrophies`) and a trophy total T, so the components only copy the
// answers onto their objects. An item is claimed when M >= its threshold, reached when T >= it; only the
// first reached, unclaimed item in road order can be claimed.

#include "models/PlayerProfileModel.h"
#include "models/TrophyRoad.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vorn::Game::Menu::TrophyRoadRules {

using Road = Lumio::Shared::Models::TrophyRoad;

/// The index of the one item that can be claimed, or -1.
std::int32_t ClaimableIndex(const Road& road, std::int32_t total, std::int32_t maxClaimed);

/// The slider value (0..1) of a total: the segment of width 1/N after the last threshold below it, half a
/// segment filled before the first threshold is reached.
float GetSliderPosition(const Road& road, std::int32_t total);

/// The highest index whose items up to it are all claimed (0 also when item 0 is not).
std::int32_t LastClaimedIndex(const Road& road, std::int32_t maxClaimed);
/// The rank the claimed progress stands at.
std::int32_t CurrentRank(const Road& road, std::int32_t maxClaimed);

/// Item 0 and every item a rank begins at.
bool IsRankItem(const Road& road, std::int32_t index);
/// The steps from item `index` to the next rank-up (negative past the last rank).
std::int32_t StepsToRankUp(const Road& road, std::int32_t index);
/// The slider mark of a rank item stands out; the rest are smaller.
float PointScale(const Road& road, std::int32_t index);
/// Claimed marks fade, except rank marks.
float PointAlpha(const Road& road, std::int32_t index, bool claimed);

/// Heroes, costumes, paint weapons, unlocks and the three big chests take the big card.
bool UsesBigCard(std::string_view id);
/// The localisation key naming the kind of an item ("Hero", "Costume", ...), none for other ids.
std::optional<std::string_view> KindLabelKey(std::string_view id);
/// Hero, skin, costume and paint-weapon pictures face the other way.
bool UsesFlippedPicture(std::string_view id);

/// Reads entry `index` of a five-entry designer array, clamped into it; none when the array is empty.
template <class T>
const T* RankEntry(const std::vector<T>& entries, std::int32_t index) {
    if (entries.empty()) {
        return nullptr;
    }
    const auto last = static_cast<std::int32_t>(entries.size()) - 1;
    return &entries[static_cast<std::size_t>(index < 0 ? 0 : (index > last ? last : index))];
}

/// What the compact next-item bar shows for a total.
struct NextItemBar {
    /// Every item is claimed: a full bar with the plain total.
    bool allClaimed = false;
    /// The first unclaimed item (-1 when all are claimed).
    std::int32_t itemIndex = -1;
    float fill = 0.0f;
    /// Above 0.999 the bar lights its ready-to-claim objects.
    bool ready = false;
    /// max(total, 0), and the threshold of the next item.
    std::int32_t gathered = 0;
    std::int32_t needed = 0;
    std::int32_t rank = 0;
    /// Steps to the next rank-up; the Roman numeral is shown only when above 0.
    std::int32_t steps = 0;
};

NextItemBar ComputeNextItemBar(const Road& road, std::int32_t maxClaimed, std::int32_t total);
/// "12/100", with the trophy sprite in front when asked; the plain total once every item is claimed.
std::string FormatNextItemBar(const NextItemBar& bar, bool prependTrophyIcon);
/// The Roman steps, "I" once every item is claimed, empty when no rank-up lies ahead.
std::string FormatRankSteps(const NextItemBar& bar);

/// The ids of the friends nearest to the player's total, at most `maxCount` of them.
std::vector<std::string> NearestFriends(std::vector<const Lumio::Shared::Models::PlayerProfileModel*> friends,
                                        std::int32_t total, std::int32_t maxCount);

} // namespace Vorn::Game::Menu::TrophyRoadRules
