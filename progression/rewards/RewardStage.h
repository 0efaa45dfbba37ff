#pragma once
// One stage of the reward presentation (chest, reveal, bonus, summary): a module of the reward queue that
// receives the continue taps while it is the current stage. A stage with nothing to show calls the queue's
// NextStage itself. Main thread.

#include "foundation/core/MonoModuleBase.h"

namespace Vorn::Game::Menu {

class RewardManager;

class IRewardStage {
public:
    virtual ~IRewardStage() = default;
    virtual void Next() = 0;
};

class RewardStage : public SharedUtility::MonoModuleBase<RewardManager>, public IRewardStage {
public:
    /// Called when the presentation ends: the stage puts away what it still shows.
    virtual void HideStage() {}
};

} // namespace Vorn::Game::Menu
