#pragma once
// Plays the last finished match's keys and trophies into their bars once, when the menu comes back after
// the match: the flows wait for the loading window, hold the bars at the totals before the match, then fly
// from the tickets toast. The match id is kept across restarts, so each match animates once. Placed in the
// menu scene; it destroys itself when done or disabled. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/storage/PersistentString.h"

#include <cstdint>

namespace Vorn::Game::Menu {

class RewardParticlesFlow;

class UIRewardsParticlesFlowController : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Menu.UIRewardsParticlesFlowController")
public:
    /// The key flow waits this long after the loading window, the trophy flow longer.
    static constexpr float KeysDelay = 1.0f;
    static constexpr float TrophiesDelay = 3.0f;

    /// The id of the last match whose rewards were animated.
    static const SharedUtility::PersistentString& LatestRewardMatchId();

    UIRewardsParticlesFlowController() = default;
    UIRewardsParticlesFlowController& operator=(const UIRewardsParticlesFlowController& other);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void OnDisable() override;

private:
    enum class Flow { Keys, Trophies };

    Engine::Routine Run();
    Engine::Routine PlayFlow(Flow flow, std::int32_t amount, float delay);
    void DestroySelf();
};

} // namespace Vorn::Game::Menu
