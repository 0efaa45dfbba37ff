/*
 * Turns thresholds, claimed progress and totals into indexes, slider values, ranks and texts,
 * without keeping state between calls. The scans walk the items in road order and stop at the
 * first match or failure, so they rely on ascending thresholds. The bar is built in two stages:
 * ComputeNextItemBar decides the numbers, and the two Format functions turn its result into text.
 */
#include "progression/trophyroad/TrophyRoadRules.h"

#include "foundation/tools/ToolsText.h"
#include "online/CloudExtensions.h"
#include "ui/localization/LocalizationOrder.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace Vorn::Game::Menu::TrophyRoadRules {

using Networking::CloudExtensions;

namespace {

std::int32_t Count(const Road& road) {
    return static_cast<std::int32_t>(road.items.size());
}

// Does no range check: the index must lie in 0..Count - 1, and a negative one would become a huge
// size_t.
std::int32_t Required(const Road& road, std::int32_t index) {
    return road.items[static_cast<std::size_t>(index)].requiredTrophies;
}

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

bool StartsWithAny(std::string_view id, std::initializer_list<std::string_view> prefixes) {
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [id](std::string_view prefix) { return id.starts_with(prefix); });
}

} // namespace

// With thresholds 10, 20 and 30 and a total of 25, claimed progress 0 gives index 0, progress 10
// gives index 1, and progress 20 gives -1 because 30 is not reached.
std::int32_t ClaimableIndex(const Road& road, std::int32_t total, std::int32_t maxClaimed) {
    for (std::int32_t i = 0; i < Count(road); ++i) {
        const std::int32_t required = Required(road, i);
        if (total >= required && maxClaimed < required) {
            return i;
        }
    }
    return -1;
}

float GetSliderPosition(const Road& road, std::int32_t total) {
    const std::int32_t n = Count(road);
    if (n == 0) {
        return 0.0f;
    }
    std::int32_t next = n - 1;
    std::int32_t prev = n - 2;
    for (std::int32_t i = 0; i < n; ++i) {
        if (Required(road, i) > total) {
            next = i;
            prev = i - 1;
            break;
        }
    }
    const auto count = static_cast<float>(n);
    // At or past the last threshold the slider rests on the last point, as at every other threshold (the
    // segment arithmetic alone would leave it just short of it at exactly the threshold).
    if (total >= Required(road, n - 1)) {
        return (count - 0.5f) / count;
    }
    // Adds three parts: whole segments before prev, the half segment leading to the first point,
    // and the way from prev to next. With thresholds 10, 20 and 30, a total of 5 gives 0.5 * 0.5 /
    // 3 = 0.083; a total of 15 gives 0 + 0.5 / 3 + (5 / 11) / 3 = 0.318.
    const auto t = static_cast<float>(total);
    const std::int32_t r0 = Required(road, 0);
    const float first = r0 == 0 ? 0.0f : Clamp01(t / static_cast<float>(r0));
    // Before the first threshold prev is -1; reading item 0 instead keeps the index valid and
    // clamps step to 0.
    const std::int32_t a = Required(road, std::max(prev, 0));
    const std::int32_t b = Required(road, next) + 1;
    const float step = a == b ? 0.0f : Clamp01((t - static_cast<float>(a)) / static_cast<float>(b - a));
    return std::max(static_cast<float>(prev) / count, 0.0f) + 0.5f * first / count + step / count;
}

std::int32_t LastClaimedIndex(const Road& road, std::int32_t maxClaimed) {
    std::int32_t last = 0;
    for (std::int32_t i = 0; i < Count(road) && Required(road, i) <= maxClaimed; ++i) {
        last = i;
    }
    return last;
}

// Passes the index plus one, as ComputeNextItemBar does, so the road screen and the bar agree on
// the rank while items remain unclaimed.
std::int32_t CurrentRank(const Road& road, std::int32_t maxClaimed) {
    return CloudExtensions::GetCurrentRank(road, LastClaimedIndex(road, maxClaimed) + 1);
}

bool IsRankItem(const Road& road, std::int32_t index) {
    return index == 0 ||
           std::find(road.RankIndexes.begin(), road.RankIndexes.end(), index) != road.RankIndexes.end();
}

std::int32_t StepsToRankUp(const Road& road, std::int32_t index) {
    return CloudExtensions::GetNextRankIndex(road, index + 1) - index;
}

float PointScale(const Road& road, std::int32_t index) {
    return IsRankItem(road, index) ? 1.15f : 0.8f;
}

float PointAlpha(const Road& road, std::int32_t index, bool claimed) {
    return IsRankItem(road, index) || !claimed ? 1.0f : 0.6f;
}

// The chest ids are compared whole, so another id beginning with "c_" does not get the big card.
bool UsesBigCard(std::string_view id) {
    return StartsWithAny(id, {"ability_", "game_event_", "unlockable_", "h_", "cs_", "pw_"}) ||
           id == "c_steel" || id == "c_wooden" || id == "c_golden";
}

// The returned view points at a string literal and stays valid after the call. No prefix begins
// another, so the order of the table does not matter.
std::optional<std::string_view> KindLabelKey(std::string_view id) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> labels{{
        {"h_", "Hero"},
        {"cs_", "Costume"},
        {"ability_", "Ability"},
        {"game_event_", "Event"},
        {"pw_", "Paint Weapon"},
    }};
    for (const auto& [prefix, key] : labels) {
        if (id.starts_with(prefix)) {
            return key;
        }
    }
    return std::nullopt;
}

bool UsesFlippedPicture(std::string_view id) {
    return StartsWithAny(id, {"h_", "s_", "cs_", "pw_"});
}

NextItemBar ComputeNextItemBar(const Road& road, std::int32_t maxClaimed, std::int32_t total) {
    NextItemBar bar;
    bar.gathered = std::max(total, 0);
    std::int32_t next = -1;
    for (std::int32_t i = 0; i < Count(road); ++i) {
        if (Required(road, i) > maxClaimed) {
            next = i;
            break;
        }
    }
    // Reached when no threshold exceeds the claimed progress, which includes an empty road.
    if (next < 0) {
        bar.allClaimed = true;
        bar.fill = 1.0f;
        bar.gathered = total;
        bar.rank = static_cast<std::int32_t>(road.RankIndexes.size()) - 1;
        return bar;
    }
    bar.itemIndex = next;
    const std::int32_t prev = next >= 1 ? Required(road, next - 1) : 0;
    bar.needed = Required(road, next);
    // With thresholds 10, 20 and 30, progress 10 and a total of 17, the fill is (17 - 10) / (20 -
    // 10) = 0.7. A total below prev is clamped to 0, and equal bounds, possible when the first
    // threshold is 0, avoid a division by zero.
    bar.fill = prev == bar.needed
                   ? 0.0f
                   : Clamp01(static_cast<float>(total - prev) / static_cast<float>(bar.needed - prev));
    bar.ready = bar.fill > 0.999f;
    // The last claimed item, or item 0 when none is claimed; rank and steps are counted from it,
    // not from the next item.
    const std::int32_t p = std::max(next - 1, 0);
    bar.rank = CloudExtensions::GetCurrentRank(road, p + 1);
    bar.steps = CloudExtensions::GetNextRankIndex(road, p + 1) - p;
    return bar;
}

std::string FormatNextItemBar(const NextItemBar& bar, bool prependTrophyIcon) {
    if (bar.allClaimed) {
        return std::to_string(bar.gathered);
    }
    std::string text = prependTrophyIcon ? "<sprite name=trophy>" : "";
    return text + UI::LocalizationOrder::FixOrder(bar.gathered) + "/" +
           UI::LocalizationOrder::FixOrder(bar.needed);
}

std::string FormatRankSteps(const NextItemBar& bar) {
    if (bar.allClaimed) {
        return "I";
    }
    return bar.steps > 0 ? SharedUtility::Tools::ConvertToRomanNumber(bar.steps) : std::string();
}

std::vector<std::string> NearestFriends(std::vector<const Lumio::Shared::Models::PlayerProfileModel*> friends,
                                        std::int32_t total, std::int32_t maxCount) {
    // Widening to 64 bits before subtracting keeps totals far apart from overflowing. The profiles
    // are dereferenced unchecked, so the list must hold no null.
    const auto distance = [total](const Lumio::Shared::Models::PlayerProfileModel* profile) {
        return std::abs(static_cast<std::int64_t>(profile->stats.totalTrophies) - total);
    };
    // The stable sort keeps the given order among equal distances: for a total of 100 and friends
    // at 90, 130 and 110, a maximum of 2 keeps 90, then 110. A negative maximum counts as 0 and
    // gives an empty list.
    std::stable_sort(friends.begin(), friends.end(),
                     [&](const auto* a, const auto* b) { return distance(a) < distance(b); });
    const auto keep = static_cast<std::size_t>(std::max(maxCount, 0));
    if (friends.size() > keep) {
        friends.resize(keep);
    }
    std::vector<std::string> ids;
    ids.reserve(friends.size());
    for (const auto* profile : friends) {
        ids.push_back(profile->id);
    }
    return ids;
}

} // namespace Vorn::Game::Menu::TrophyRoadRules
