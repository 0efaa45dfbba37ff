#pragma once
// Keeps a worn crown: walks between safe spots away from enemies and now and then turns to fight.

#include "bots/AI_State.h"

namespace Vorn::Gameplay {

class AI_CrownBehaviour;

class AI_Crown_Keep : public AI_State<AI_CrownBehaviour> {
public:
    /// Spots nearer the bot than this are not worth the walk (metres).
    static constexpr float MinSpotDistance = 2.0f;

    explicit AI_Crown_Keep(AI_CrownBehaviour* behaviour);

    bool TryStart() override;
    void OnUpdate() override;
};

} // namespace Vorn::Gameplay
