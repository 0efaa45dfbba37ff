#pragma once
// Shop discount labels and trophy-road questions for the store, trophy-road, mission and event screens.

#include "models/BattlePass.h"
#include "models/TheoreticalItem.h"
#include "models/TrophyRoad.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Vorn::Networking {

class CloudExtensions {
public:
    CloudExtensions() = delete;

    static constexpr std::string_view ExtraText = "Extra";
    static constexpr std::string_view ValueText = "Value";
    static constexpr std::string_view FreeText = "Free";

    // The value a discount of `p` (a fraction of the full price) adds: "+25%", or "x2" once it is close to
    // a whole multiple, or the free text. A negative `textSize` gives the label alone; otherwise the
    // separator follows, then "<size=N>" when N is above 0, then the localized "Extra" or "Value".
    static std::string DiscountToText(float p, std::int32_t textSize, std::string_view separator);

    // The first item whose id starts with `prefix` and ends with `id`, or null.
    static const Lumio::Shared::Models::TrophyRoadRewardItem*
    FindItem(const Lumio::Shared::Models::TrophyRoad& trophyRoad, std::string_view prefix,
             std::string_view id);

    // The position of the first rank start not below `nextItemIndex`; the last position when all are below.
    static std::int32_t GetCurrentRank(const Lumio::Shared::Models::TrophyRoad& trophyRoad,
                                       std::int32_t nextItemIndex);
    // The first rank start not below `index`, or -1.
    static std::int32_t GetNextRankIndex(const Lumio::Shared::Models::TrophyRoad& trophyRoad,
                                         std::int32_t index);

    static Lumio::Shared::Models::TheoreticalItem
    ToTheoreticalItem(const Lumio::Shared::Models::BattlePassRewardItem& battlePassItem);
};

} // namespace Vorn::Networking
