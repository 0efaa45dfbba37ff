#pragma once
// Fetches one chicken: the relocation module walks to it, picks it up and carries it to the bot's own
// base. Someone else taking the chicken, or the relocation ending, sends the bot back to idle.

#include "bots/AI_State.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Vorn::Gameplay {

class AI_ChickenBehaviour;
class ChickenObject;

class AI_Chicken_Hunt : public AI_State<AI_ChickenBehaviour> {
public:
    explicit AI_Chicken_Hunt(AI_ChickenBehaviour* behaviour);

    void Start() override {}
    void OnUpdate() override;
    void Finish() override;

    /// Hunts the chicken FindChicken gives for `worldPos`; false when there is none (or no own base).
    bool TryStart(const Engine::Vector3& worldPos);
    /// The uncarried chicken nearest to `worldPos` that is not in the bot's own base; none when none.
    ChickenObject* FindChicken(const Engine::Vector3& worldPos) const;
    /// Makes this current and carries `chicken` home; none logs an error and goes idle.
    void Hunt(ChickenObject* chicken);

    Engine::Ref<ChickenObject> target;

private:
    using AI_State::TryStart;
};

} // namespace Vorn::Gameplay
