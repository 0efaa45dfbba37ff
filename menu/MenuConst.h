/*
 * Maps an item rarity to a constant colour through a switch that can be evaluated at compile time.
 */
#pragma once
// The menu's fixed colours: one per item rarity.

#include "engine/math/Color.h"
#include "models/Rarity.h"

namespace Vorn::Game::Menu::MenuConst {

// Has only static members, so it is used without an instance. Components are fractions of full
// intensity: 0.4 corresponds to 102 on a 0 to 255 scale.
struct COLORS {
    static constexpr Engine::Color RARITY_NONE{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Engine::Color RARITY_COMMON{0.4f, 0.83f, 0.95f, 1.0f};
    static constexpr Engine::Color RARITY_RARE{0.31f, 0.5f, 0.28f, 1.0f};
    static constexpr Engine::Color RARITY_EPIC{0.74f, 0.285f, 0.996f, 1.0f};
    static constexpr Engine::Color RARITY_LEGENDARY{0.98f, 1.0f, 0.47f, 1.0f};

    /// White for None and any value outside Common to Legendary.
    static constexpr Engine::Color GET_BY_RARITY(Lumio::Shared::Models::Rarity rarity) {
        using Lumio::Shared::Models::Rarity;
        switch (rarity) {
        case Rarity::Common:
            return RARITY_COMMON;
        case Rarity::Rare:
            return RARITY_RARE;
        case Rarity::Epic:
            return RARITY_EPIC;
        case Rarity::Legendary:
            return RARITY_LEGENDARY;
        // Also catches numbers cast to Rarity that match no enumerator, so the function returns a
        // colour for every input.
        default:
            return RARITY_NONE;
        }
    }
};

} // namespace Vorn::Game::Menu::MenuConst
