/*
 * Picks how the chest stage ends: a chest scene or a short delay, either of which runs the same
 * callback to ask the manager for the next stage.
 */
#include "progression/rewards/RewardChestAnimation.h"

#include "foundation/core/TaskMaster.h"
#include "menu/scenes/MenuBoxScene.h"
#include "progression/rewards/RewardManager.h"

namespace Vorn::Game::Menu {

void RewardChestAnimation::Next() {
    RewardManager* manager = Manager();
    if (manager == nullptr || manager->Current() == nullptr) {
        return;
    }
    // The callback runs later, so it holds a Ref rather than the raw pointer and does nothing if
    // the manager has gone by then.
    Engine::Ref<RewardManager> owner = manager;
    const auto nextStage = Engine::Action<>([owner] {
        if (RewardManager* live = owner.Get()) {
            live->NextStage();
        }
    });
    const std::string chestId = manager->Current()->chestId;
    if (chestId.empty()) {
        SharedUtility::TaskMaster::AddDelayed(nextStage, PassDelaySeconds);
        return;
    }
    if (UI::UIElementBase* screen = manager->uiElement.Get()) {
        screen->Show();
    }
    MenuBoxScene::Animate(chestId, nextStage);
}

} // namespace Vorn::Game::Menu
