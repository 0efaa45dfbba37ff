/*
 * Turns a discount fraction into a shop label and answers lookups over a trophy road's items and
 * rank starts. The functions share no state and do not call one another; the lookups scan from the
 * front and stop at the first match. FindItem returns a pointer into the caller's trophy road, so
 * it is good only while that item list lives and stays unchanged.
 */
#include "online/CloudExtensions.h"

#include "engine/math/Mathf.h"
#include "ui/localization/Localization.h"

#include <algorithm>
#include <cmath>

namespace Vorn::Networking {

std::string CloudExtensions::DiscountToText(float p, std::int32_t textSize, std::string_view separator) {
    p = std::clamp(p, 0.0f, 1.0f);
    // Leaves before the division below, whose divisor reaches zero at a full discount.
    if (p >= 0.99999f) {
        return UI::Localization::Translate(FreeText);
    }
    // Single precision on purpose: 0.8 gives slightly above 4, which reads as x5.
    const float extra = 1.0f / (1.0f - p) - 1.0f;
    // 0.2 gives 0.25 and reads +25%; 0.67 gives about 2.03 and reads x3. Both ends of the fraction
    // count, since a near multiple can fall just under or just over the whole number.
    const float fraction = extra - std::floor(extra);
    const bool multiplier = extra > 0.99f && (fraction < 0.1f || fraction > 0.9f);

    std::string text;
    text.reserve(64);
    if (multiplier) {
        text += "x" + std::to_string(Engine::Mathf::RoundToInt(extra + 1.0f));
    } else {
        text += "+" + std::to_string(Engine::Mathf::RoundToInt(extra * 100.0f)) + "%";
    }
    if (textSize < 0) {
        return text;
    }
    text += separator;
    if (textSize > 0) {
        text += "<size=" + std::to_string(textSize) + ">";
    }
    text += UI::Localization::Translate(multiplier ? ValueText : ExtraText);
    return text;
}

const Lumio::Shared::Models::TrophyRoadRewardItem*
CloudExtensions::FindItem(const Lumio::Shared::Models::TrophyRoad& trophyRoad, std::string_view prefix,
                          std::string_view id) {
    for (const auto& item : trophyRoad.items) {
        if (std::string_view(item.id).starts_with(prefix) && std::string_view(item.id).ends_with(id)) {
            return &item;
        }
    }
    return nullptr;
}

std::int32_t CloudExtensions::GetCurrentRank(const Lumio::Shared::Models::TrophyRoad& trophyRoad,
                                             std::int32_t nextItemIndex) {
    const auto& starts = trophyRoad.RankIndexes;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        if (starts[i] >= nextItemIndex) {
            return static_cast<std::int32_t>(i);
        }
    }
    // With starts 0, 10 and 20, index 11 gives 2 from the loop and 25 gives 2 here; an empty list
    // gives -1.
    return static_cast<std::int32_t>(starts.size()) - 1;
}

std::int32_t CloudExtensions::GetNextRankIndex(const Lumio::Shared::Models::TrophyRoad& trophyRoad,
                                               std::int32_t index) {
    for (const std::int32_t start : trophyRoad.RankIndexes) {
        if (start >= index) {
            return start;
        }
    }
    return -1;
}

Lumio::Shared::Models::TheoreticalItem
CloudExtensions::ToTheoreticalItem(const Lumio::Shared::Models::BattlePassRewardItem& battlePassItem) {
    return Lumio::Shared::Models::TheoreticalItem(battlePassItem.id, battlePassItem.amount);
}

} // namespace Vorn::Networking
