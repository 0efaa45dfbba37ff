#pragma once
// The brawl bot (also the practice room's): walks to active score points near by, fights, and now and
// then does something random, with the shared states for reviving, helping teammates and fleeing. A fresh
// knock-out of an enemy draws one bot to finish it off; near the target score a hurt bot flees more
// readily. Authority, every 0.0666666 s, last of its controller's modules.

#include "bots/AI_Behaviour.h"
#include "bots/modes/AI_Attacking.h"
#include "bots/modes/AI_Brawl_CollectPoints.h"
#include "bots/modes/AI_Brawl_Idle.h"
#include "bots/modes/AI_RandomAction.h"
#include "bots/modes/AI_Revive.h"
#include "bots/modes/AI_ReviveTeammate.h"
#include "bots/modes/AI_RunToSafeSpot.h"

#include <cstdint>
#include <memory>

namespace Vorn::Gameplay {

class PlayerData;

class AI_BrawlBehaviour : public AI_Behaviour<AI_BrawlBehaviour> {
public:
    /// Past this share of the target score a hurt, outnumbered bot always flees.
    static constexpr float SureFleeShare = 0.7f;
    /// Past this share it flees with FleeChanceNearWin.
    static constexpr float EagerFleeShare = 0.5f;
    static constexpr float FleeChanceNearWin = 0.7f;

    float UpdateInterval() const override { return 0.0666666f; }
    AI_State<AI_BrawlBehaviour>* Idle() override { return idle.get(); }
    void Destroy() override;

    void OnPlayerKnockedOut(PlayerData* aggressor, PlayerData* victim, std::uint8_t damage, std::uint8_t flags);
    void OnPlayerScoreChange(PlayerData* player, float score, float oldScore);

    std::unique_ptr<AI_Brawl_Idle> idle;
    std::unique_ptr<AI_Attacking<AI_BrawlBehaviour>> attacking;
    std::unique_ptr<AI_RunToSafeSpot<AI_BrawlBehaviour>> runToSafeSpot;
    std::unique_ptr<AI_RandomAction<AI_BrawlBehaviour>> randomAction;
    std::unique_ptr<AI_Revive<AI_BrawlBehaviour>> revive;
    std::unique_ptr<AI_ReviveTeammate<AI_BrawlBehaviour>> reviveTeammate;
    std::unique_ptr<AI_Brawl_CollectPoints> collectPoints;

protected:
    void OnInitialize() override;

private:
    void Subscribe(bool on);
};

} // namespace Vorn::Gameplay
