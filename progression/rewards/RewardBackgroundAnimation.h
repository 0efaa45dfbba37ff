#pragma once
// The backgrounds behind the reward stages, by the rarity of the item on screen: the chosen one is drawn on
// top of those shown before. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "foundation/core/MonoModuleBase.h"
#include "models/Rarity.h"
#include "ui/UIElementBase.h"

namespace Vorn::Game::Menu {

class RewardManager;

class RewardBackgroundAnimation : public SharedUtility::MonoModuleBase<RewardManager> {
    ENGINE_TYPE("Vorn.Game.Menu.RewardBackgroundAnimation")
public:
    Engine::Ref<UI::UIElementBase> commonBackground;
    Engine::Ref<UI::UIElementBase> rareBackground;
    Engine::Ref<UI::UIElementBase> epicBackground;
    Engine::Ref<UI::UIElementBase> legendaryBackground;
    Engine::Ref<UI::UIElementBase> finalBackground;

    RewardBackgroundAnimation() = default;
    RewardBackgroundAnimation& operator=(const RewardBackgroundAnimation& other);

    /// None and Common share the common background; other values change nothing.
    void Show(Lumio::Shared::Models::Rarity rarity);
    void ShowFinal();
    void Hide();

    static const Engine::FieldTable& DesignerFields();

private:
    static void ShowOnTop(UI::UIElementBase* background);
};

} // namespace Vorn::Game::Menu
