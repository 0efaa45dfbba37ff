#pragma once
// What the end-of-match screens need of the HUD root that sets them up: leaving the match for the menu,
// and the reward screen the final result's continue button opens. The HUD root implements it and hands
// itself to each screen's SetUp once, and again to OnDispose when it goes.

namespace Vorn::Gameplay::Hud {

class MatchRewardResultUI;

class ResultScreensOwner {
public:
    virtual ~ResultScreensOwner() = default;
    /// Leaves the match for the menu.
    virtual void ExitRoom() = 0;
    /// The reward screen; null when the scene has none.
    virtual MatchRewardResultUI* RewardResultScreen() = 0;
};

} // namespace Vorn::Gameplay::Hud
