#pragma once
// Walks to a random free crown: to the floor under it when there is one close below, else to a point a
// metre below the crown. Any crown change in the match may send the bot back to decide anew.

#include "bots/AI_State.h"

namespace Vorn::Gameplay {

class AI_CrownBehaviour;
class CrownObject;
class PlayerData;

class AI_Crown_MoveTowards : public AI_State<AI_CrownBehaviour> {
public:
    /// How far below a crown its floor is looked for (metres).
    static constexpr float GroundRayLength = 4.0f;
    /// Crowns dropped this near the bot's hero (squared metres) make it decide anew.
    static constexpr float DropNoticeSqr = 5.0f;

    explicit AI_Crown_MoveTowards(AI_CrownBehaviour* behaviour);

    bool TryStart() override;
    void OnUpdate() override;
    void Destroy() override;

    void OnCrownOwnerChanged(PlayerData* owner, PlayerData* previous, CrownObject* crown);
};

} // namespace Vorn::Gameplay
