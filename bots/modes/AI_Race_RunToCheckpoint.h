#pragma once
// A race bot running the course: it walks from point to point of the nearest race point line, always
// about 5 % of the course ahead of its own progress. Between legs it rubber-bands against the humans'
// standings: far behind the last human it is taken out and comes back behind that human; far ahead of the
// leading human, or a little ahead and unlucky, it turns to a random action. Leaving the state keeps the
// destination until the next state changes it.

#include "bots/AI_State.h"
#include "engine/core/Ref.h"

namespace Vorn::Gameplay {

class AI_RaceBehaviour;
class AI_RacePath;
struct PlayerProgress;

class AI_Race_RunToCheckpoint : public AI_State<AI_RaceBehaviour> {
public:
    /// The arrive radius at each point (metres).
    static constexpr float ArriveRadius = 0.5f;
    /// How far ahead of its own progress the bot aims (a share of the course).
    static constexpr float LookAhead = 0.05f;

    explicit AI_Race_RunToCheckpoint(AI_RaceBehaviour* behaviour);

    void Start() override;
    void OnUpdate() override;

    /// The line being followed; null when the arena has none.
    Engine::Ref<AI_RacePath> racePath;
    /// The point walked to.
    int racePointIdx = 0;

private:
    /// Applies the catch-up, hold-back and dawdle rules; true when one of them took over.
    bool RubberBand(PlayerProgress& own, float courseLength);
    void RunOn(float progress);
};

} // namespace Vorn::Gameplay
