#pragma once
// What a race bot does between runs: revive itself when down, else run the course. It decides in the
// step it is entered, unless it already ran within its interval.

#include "bots/AI_State.h"

namespace Vorn::Gameplay {

class AI_RaceBehaviour;

class AI_Race_Idle : public AI_State<AI_RaceBehaviour> {
public:
    explicit AI_Race_Idle(AI_RaceBehaviour* behaviour);

    void Start() override { Update(); }
    void OnUpdate() override;
};

} // namespace Vorn::Gameplay
