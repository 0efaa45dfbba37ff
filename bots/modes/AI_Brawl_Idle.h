#pragma once
// What a brawl bot does when it has nothing to do: revive itself when down, now and then a diversion,
// else the nearest active point in reach, else a fight, else a diversion. It decides again at each run.

#include "bots/AI_State.h"

namespace Vorn::Gameplay {

class AI_BrawlBehaviour;

class AI_Brawl_Idle : public AI_State<AI_BrawlBehaviour> {
public:
    explicit AI_Brawl_Idle(AI_BrawlBehaviour* behaviour);

    void Start() override {}
    void OnUpdate() override;
};

} // namespace Vorn::Gameplay
