#pragma once
// The crown bot: walks to a free crown, keeps away from enemies at safe spots while it wears one, and at
// the hardest difficulty goes after enemies wearing crowns; the shared states revive, help teammates and
// flee. Authority, every 0.0666666 s, last of its controller's modules.

#include "bots/AI_Behaviour.h"
#include "bots/modes/AI_Attacking.h"
#include "bots/modes/AI_Crown_Idle.h"
#include "bots/modes/AI_Crown_Keep.h"
#include "bots/modes/AI_Crown_MoveTowards.h"
#include "bots/modes/AI_RandomAction.h"
#include "bots/modes/AI_Revive.h"
#include "bots/modes/AI_ReviveTeammate.h"
#include "bots/modes/AI_RunToSafeSpot.h"

#include <memory>

namespace Vorn::Gameplay {

class CrownObject;

class AI_CrownBehaviour : public AI_Behaviour<AI_CrownBehaviour> {
public:
    float UpdateInterval() const override { return 0.0666666f; }
    AI_State<AI_CrownBehaviour>* Idle() override { return idle.get(); }

    /// Whether some free crown lies within a metre of `point` on the ground plane.
    static bool FreeCrownNear(const Engine::Vector3& point);
    /// Whether the bot's player wears a crown.
    bool HoldsCrown() const;

    std::unique_ptr<AI_Crown_Idle> idle;
    std::unique_ptr<AI_Crown_MoveTowards> moveTowards;
    std::unique_ptr<AI_Crown_Keep> keep;
    std::unique_ptr<AI_Attacking<AI_CrownBehaviour>> attacking;
    std::unique_ptr<AI_RunToSafeSpot<AI_CrownBehaviour>> runToSafeSpot;
    std::unique_ptr<AI_RandomAction<AI_CrownBehaviour>> randomAction;
    std::unique_ptr<AI_Revive<AI_CrownBehaviour>> revive;
    std::unique_ptr<AI_ReviveTeammate<AI_CrownBehaviour>> reviveTeammate;

protected:
    void OnInitialize() override;
};

} // namespace Vorn::Gameplay
