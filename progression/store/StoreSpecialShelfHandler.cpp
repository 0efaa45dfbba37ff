/*
 * Assigns special packs to cards so that a pack stays on the card that already showed it. After
 * the base step has made enough cards, the old store ids are noted and every card is hidden; each
 * pack then looks for its old card, and failing that for an unassigned one of its layout.
 */
#include "progression/store/StoreSpecialShelfHandler.h"

#include "engine/core/Log.h"
#include "progression/store/ShopManager.h"

namespace Vorn::Game::Menu {

using Lumio::Shared::Models::SpecialStorefrontPack;

void StoreSpecialShelfHandler::UpdateItems(const std::string& storeShelf,
                                           const std::vector<SpecialStorefrontPack>& packs) {
    StoreShelfBase::UpdateItems(storeShelf, packs);
    // The cards' packs before this update decide which card a pack keeps.
    std::vector<std::optional<std::int32_t>> previous;
    for (const auto& ref : visualizers) {
        StorefrontPackVisualizer* card = ref.Get();
        previous.push_back(card != nullptr && card->Target ? std::optional(card->Target->storeId)
                                                           : std::nullopt);
        if (card != nullptr) {
            card->gameObject()->SetActive(false);
        }
    }
    std::vector<bool> used(visualizers.size(), false);
    int shown = 0;
    // Goes from the last pack to the first, so when cards of a layout run short the later packs
    // get them.
    for (std::size_t i = packs.size(); i-- > 0;) {
        const SpecialStorefrontPack& pack = packs[i];
        std::optional<std::size_t> chosen;
        for (std::size_t k = 0; k < visualizers.size() && !chosen; ++k) {
            if (!used[k] && visualizers[k] && previous[k] == pack.storeId) {
                chosen = k;
            }
        }
        for (std::size_t k = 0; k < visualizers.size() && !chosen; ++k) {
            // Only cards that held no pack qualify. With cards holding 7 and nothing, both of one
            // layout, packs 7 and 9 put 9 on the second card and 7 on the first.
            if (!used[k] && visualizers[k] && !previous[k] && visualizers[k]->layoutId == pack.layoutId) {
                chosen = k;
            }
        }
        if (!chosen) {
            Engine::Debug::Log("Unable to find an unused visualizer for specia pack " +
                               std::to_string(pack.storeId) + " layout " + pack.layoutId);
            continue;
        }
        used[*chosen] = true;
        ++shown;
        visualizers[*chosen]->Visualize(storeShelf, pack);
    }
    // Replaces the base's choice, which counted packs: a shelf whose packs all found no card is
    // hidden too.
    if (disableIfShelfIsEmpty) {
        gameObject()->SetActive(shown > 0);
    }
}

} // namespace Vorn::Game::Menu
