/*
 * Supplies the bots' default rarity weights and the text id that other code compares modes by.
 */
#include "match/GameModeSettings.h"

namespace Vorn::Gameplay {

RarityTable DefaultBotRarities() {
    using Lumio::Shared::Models::Rarity;
    return RarityTable({Rarity::Common, Rarity::Rare, Rarity::Epic, Rarity::Legendary}, {50, 25, 15, 10});
}

std::string GameModeSettings::Id() const {
    switch (mode) {
    case GameplayMode::Brawl:
        return "brawl";
    case GameplayMode::Chicken:
        return "chicken";
    case GameplayMode::Crown:
        return "crown";
    case GameplayMode::Race:
        return "race";
    case GameplayMode::Football:
        return "football";
    case GameplayMode::Paint:
        return "paint";
    case GameplayMode::Practice:
        return "practice";
    }
    // A mode value without a case gets the empty id, which GameplayManager::TryGetSupportedMode
    // turns down.
    return {};
}

} // namespace Vorn::Gameplay
