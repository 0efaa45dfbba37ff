#pragma once
// What a crown bot does when it has nothing to do: revive itself when down, now and then a diversion,
// else walk to a free crown, keep its own at a safe spot, on hard go after an enemy wearing one, fight,
// or else a diversion. It decides again at each run.

#include "bots/AI_State.h"

namespace Vorn::Gameplay {

class AI_CrownBehaviour;

class AI_Crown_Idle : public AI_State<AI_CrownBehaviour> {
public:
    explicit AI_Crown_Idle(AI_CrownBehaviour* behaviour);

    void Start() override {}
    void OnUpdate() override;

private:
    bool AttackCrownHolder();
};

} // namespace Vorn::Gameplay
