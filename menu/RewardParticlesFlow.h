#pragma once
// A flow of collected items (keys, trophies) flying into their bars, as the menu's shared references hold
// it: the flows themselves are the progression screens' and derive from this. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

#include <cstdint>

namespace Vorn::Game::Menu {

class RewardParticlesFlow : public Engine::Behaviour {
public:
    /// Launches `count` items from `worldPosition`; a second call during a flow joins it.
    virtual void Play(int count, Engine::Vector2 worldPosition) = 0;
    /// Redraws the flow's bars for the player's balance plus `delta`; a flow without bars has none to redraw.
    virtual void UpdateSliders(std::int32_t delta) { (void)delta; }

protected:
    RewardParticlesFlow() = default;
    RewardParticlesFlow& operator=(const RewardParticlesFlow& other) = default;
};

} // namespace Vorn::Game::Menu
