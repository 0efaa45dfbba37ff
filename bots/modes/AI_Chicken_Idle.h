#pragma once
// What a chicken bot does when it has nothing to do: revive itself when down, now and then a diversion;
// on hard raid the leading side, guard its base or steal from another base; then stop a carrier near
// by, fetch the nearest chicken, fight, or else a diversion. It decides again at each run.

#include "bots/AI_State.h"

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay {

class AI_ChickenBehaviour;

class AI_Chicken_Idle : public AI_State<AI_ChickenBehaviour> {
public:
    /// An enemy carrier this near (breast to breast, squared) is attacked.
    static constexpr float CarrierRangeSqr = 25.0f;
    /// On hard, an intruder this near the own base (squared) ...
    static constexpr float BaseGuardRangeSqr = 25.0f;
    /// ... and this near the bot (squared) is attacked.
    static constexpr float IntruderRangeSqr = 100.0f;
    /// The leader is raided from this score on.
    static constexpr float RaidScore = 2.0f;

    explicit AI_Chicken_Idle(AI_ChickenBehaviour* behaviour);

    void Start() override {}
    void OnUpdate() override;

private:
    bool HardDecision(const Character::Hero& own);
    bool RaidLeader();
    bool DefendBase(const Character::Hero& own);
    bool StealFromBase();
    bool StopCarrier(const Character::Hero& own);
};

} // namespace Vorn::Gameplay
