#pragma once
// The hero boards tab: one sub-tab per hero of the inventory that the catalogue lists, by rarity; switching
// a sub-tab on points the tab at that hero's board and fetches it.

#include "engine/ui/CanvasGroup.h"
#include "progression/leaderboards/LeaderboardVisualizer.h"

#include <vector>

namespace Vorn::Game::Menu {

class TheoreticalHeroVisualizer;

class LeaderboardHeroTab : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Menu.LeaderboardHeroTab")
public:
    static constexpr float OffAlpha = 0.3f;

    Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
    Engine::Ref<TheoreticalHeroVisualizer> visualizer;
    Engine::Ref<UI::UIToggle> toggle;

    LeaderboardHeroTab() = default;
    static const Engine::FieldTable& DesignerFields();

    /// Subscribes to the toggle and applies its current state once.
    void Listen();
    void OnToggleChange(UI::ToggleState state);

protected:
    void OnDestroy() override;

private:
    Engine::Action<UI::ToggleState> listener_;
    bool listening_ = false;
};

class HeroLeaderboardVisualizer : public LeaderboardVisualizer {
    ENGINE_TYPE("Vorn.Game.Menu.HeroLeaderboardVisualizer")
public:
    Engine::Ref<LeaderboardHeroTab> templateHeroTab;
    std::vector<Engine::Ref<LeaderboardHeroTab>> SpawnedTabs;

    HeroLeaderboardVisualizer() = default;
    static const Engine::FieldTable& DesignerFields();

    void OnSceneStart() override;
    void OnSceneReady() override;
};

} // namespace Vorn::Game::Menu
