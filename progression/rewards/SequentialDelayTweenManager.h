#pragma once
// Starts a row of tween animations one after another: each active one starts a fixed step after the one
// before, counting from the first one's own delay. Bound to events in the scenes. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenAnimation.h"

#include <vector>

namespace Vorn::Game::Menu {

class SequentialDelayTweenManager : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Menu.SequentialDelayTweenManager")
public:
    float delayBetweenEachTween = 0.1f;
    std::vector<Engine::Ref<Engine::TweenAnimation>> tweens;

    SequentialDelayTweenManager() = default;
    SequentialDelayTweenManager& operator=(const SequentialDelayTweenManager& other);

    /// Restarts the active tweens that have not completed.
    void Play();
    /// Restarts every active tween.
    void Restart();

    static const Engine::FieldTable& DesignerFields();

private:
    void Run(bool includeCompleted);
};

} // namespace Vorn::Game::Menu
