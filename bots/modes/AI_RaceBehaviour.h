#pragma once
// The race bot: runs the course along the scene's race point lines and keeps the race close for the
// humans. A bot far behind the last human is put back into the race behind that human; a bot far ahead
// of the leading human dawdles, and one just ahead of it now and then does something random. Without a
// human in the standings it just runs. Shares the states for reviving, helping teammates and fleeing.
// Authority, every 0.0666666 s, last of its controller's modules.

#include "bots/AI_Behaviour.h"
#include "bots/modes/AI_Attacking.h"
#include "bots/modes/AI_RandomAction.h"
#include "bots/modes/AI_Race_Idle.h"
#include "bots/modes/AI_Race_RunToCheckpoint.h"
#include "bots/modes/AI_Revive.h"
#include "bots/modes/AI_ReviveTeammate.h"
#include "bots/modes/AI_RunToSafeSpot.h"

#include <memory>

namespace Vorn::Gameplay {

class AI_RaceBehaviour : public AI_Behaviour<AI_RaceBehaviour> {
public:
    float UpdateInterval() const override { return 0.0666666f; }
    AI_State<AI_RaceBehaviour>* Idle() override { return idle.get(); }

    std::unique_ptr<AI_Race_Idle> idle;
    std::unique_ptr<AI_Race_RunToCheckpoint> runToCheckpoint;
    std::unique_ptr<AI_Attacking<AI_RaceBehaviour>> attacking;
    std::unique_ptr<AI_RunToSafeSpot<AI_RaceBehaviour>> runToSafeSpot;
    std::unique_ptr<AI_RandomAction<AI_RaceBehaviour>> randomAction;
    std::unique_ptr<AI_Revive<AI_RaceBehaviour>> revive;
    std::unique_ptr<AI_ReviveTeammate<AI_RaceBehaviour>> reviveTeammate;

protected:
    void OnInitialize() override;
};

} // namespace Vorn::Gameplay
