/*
 * Builds the callback that handles an unlock's answer: the reported currency is stored first, then
 * the reward is presented, and the reward's own callback brings the screen back.
 */
#include "menu/collection/UnlockReward.h"

#include "online/LumioManager.h"
#include "online/RewardDescription.h"

namespace Vorn::Game::Menu::CollectionRequests {

UnlockCallback ShowUnlockedOn(Engine::Ref<UI::UIElement> screen) {
    return [screen](const Lumio::Shared::Queries::UnlockItemResponse& response) {
        using Networking::LumioManager;
        if (LumioManager::HasInstance() && response.inventory) {
            LumioManager::Inst()->Inventory.SetCurrencyLocally(response.inventory->currency);
        }
        // Without a result the list stays empty, yet the reward is still run, since its callback
        // is what shows the screen again.
        RewardDescription::Items items;
        if (response.result) {
            items.push_back(*response.result);
        }
        RewardDescription::Create(std::move(items))
            .SetSkipSummary(true)
            .SetCallback(Engine::Action<>([screen] {
                if (UI::UIElement* element = screen.Get()) {
                    element->Show();
                }
            }))
            .Reward();
    };
}

} // namespace Vorn::Game::Menu::CollectionRequests
