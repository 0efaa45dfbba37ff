/*
 * Maps mode ids and currencies to the rich-text tags that stand for them in labels.
 */
#include "match/GameplayConst.h"

#include <array>
#include <utility>

namespace Vorn::Gameplay {

std::string GameplayConst::Modes::GetModeSpriteTag(std::string_view modeId) {
    // Modes without a row, such as "practice", get the empty text. The table holds views on
    // literals, so a string is built only for a match.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> tags{{
        {"brawl", "<sprite name=glove>"},
        {"chicken", "<sprite name=chicken>"},
        {"crown", "<sprite name=crown>"},
        {"football", "<sprite name=football>"},
        {"paint", "<sprite name=paint>"},
        {"race", "<sprite name=flag>"},
    }};
    for (const auto& [id, tag] : tags) {
        if (id == modeId) {
            return std::string(tag);
        }
    }
    return {};
}

std::string SpriteConst::GetCurrencySpriteTag(Lumio::Shared::Models::StoreCurrency currency) {
    // Switches on the number, so values other than 0, 1 and 2 reach the default.
    switch (static_cast<std::int32_t>(currency)) {
    case 0:
        return "<sprite name=coin>";
    case 1:
        return "<sprite name=gem>";
    case 2:
        return "$";
    default:
        return {};
    }
}

} // namespace Vorn::Gameplay
