#pragma once
// The country board tab: points itself at the board of the account's country and hides for an account
// without one. Checked whenever its object is enabled and when the menu is ready.

#include "progression/leaderboards/LeaderboardVisualizer.h"

namespace Vorn::Game::Menu {

class FlagIsoImage;

class LocalLeaderboardVisualizer : public LeaderboardVisualizer {
    ENGINE_TYPE("Vorn.Game.Menu.LocalLeaderboardVisualizer")
public:
    Engine::Ref<FlagIsoImage> localLabel;

    LocalLeaderboardVisualizer() = default;
    static const Engine::FieldTable& DesignerFields();

    void Check();
    void OnSceneReady() override { Check(); }

protected:
    void OnEnable() override { Check(); }
};

} // namespace Vorn::Game::Menu
