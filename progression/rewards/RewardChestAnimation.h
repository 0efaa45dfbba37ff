#pragma once
// The first reward stage: a description from a chest plays the chest-opening scene on the reward screen and
// moves on when the player has seen it open; any other passes after 0.2 s without showing anything.
// Main thread.

#include "progression/rewards/RewardStage.h"

namespace Vorn::Game::Menu {

class RewardChestAnimation : public RewardStage {
    ENGINE_TYPE("Vorn.Game.Menu.RewardChestAnimation")
public:
    static constexpr float PassDelaySeconds = 0.2f;

    void Next() override;
};

} // namespace Vorn::Game::Menu
