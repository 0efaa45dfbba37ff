#pragma once
// The chicken bot: carries free chickens and those in other sides' bases into its own base, stops
// enemies carrying chickens near it, and at the hardest difficulty raids the leading side and guards its
// own base; the shared states revive, help teammates and flee. Authority, every 0.0666666 s, last of its
// controller's modules.

#include "bots/AI_Behaviour.h"
#include "bots/modes/AI_Attacking.h"
#include "bots/modes/AI_Chicken_Hunt.h"
#include "bots/modes/AI_Chicken_Idle.h"
#include "bots/modes/AI_RandomAction.h"
#include "bots/modes/AI_Revive.h"
#include "bots/modes/AI_ReviveTeammate.h"
#include "bots/modes/AI_RunToSafeSpot.h"

#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <set>

namespace Vorn::Gameplay {

class ChickenArenaBase;

class AI_ChickenBehaviour : public AI_Behaviour<AI_ChickenBehaviour> {
public:
    float UpdateInterval() const override { return 0.0666666f; }
    AI_State<AI_ChickenBehaviour>* Idle() override { return idle.get(); }

    /// The base of `team`; none logs once per side and behaviour, and the rule asking for it is skipped.
    ChickenArenaBase* BaseOf(std::uint32_t team);
    /// Where the chicken rules measure a hero from: its anchor, else its root.
    static Engine::Vector3 AnchorOf(const Character::Hero& hero);
    /// Whether aiming ignores the hero, so no bot should pick it either.
    static bool HiddenFromAiming(const Character::Hero* hero);

    std::unique_ptr<AI_Chicken_Idle> idle;
    std::unique_ptr<AI_Chicken_Hunt> hunt;
    std::unique_ptr<AI_Attacking<AI_ChickenBehaviour>> attacking;
    std::unique_ptr<AI_RunToSafeSpot<AI_ChickenBehaviour>> runToSafeSpot;
    std::unique_ptr<AI_RandomAction<AI_ChickenBehaviour>> randomAction;
    std::unique_ptr<AI_Revive<AI_ChickenBehaviour>> revive;
    std::unique_ptr<AI_ReviveTeammate<AI_ChickenBehaviour>> reviveTeammate;

protected:
    void OnInitialize() override;

private:
    std::set<std::uint32_t> reportedMissingBases_;
};

} // namespace Vorn::Gameplay
