#pragma once
// The football bot's own states: deciding, going for an enemy, carrying the ball to a shooting spot and
// shooting, guarding the own goal, and running into the ball.

#include "bots/AI_State.h"
#include "bots/modes/AI_Attacking.h"
#include "foundation/tools/RandomValue.h"
#include "models/MinMaxFloat.h"

namespace Vorn::Gameplay {

class AI_FootballBehaviour;

class AI_Football_Idle : public AI_State<AI_FootballBehaviour> {
public:
    explicit AI_Football_Idle(AI_FootballBehaviour* behaviour);
    void Start() override { AI_State::Start(); }
    void OnUpdate() override;
};

/// Always a fresh enemy, never with the kill flag: in football a knocked-out enemy is left be.
class AI_Football_Attacking : public AI_Attacking<AI_FootballBehaviour> {
public:
    explicit AI_Football_Attacking(AI_FootballBehaviour* behaviour);
    void Start() override;
};

class AI_Football_AttackTheGoalpost : public AI_State<AI_FootballBehaviour> {
public:
    /// A carrier that has not reached its spot by then shoots from where it is.
    static constexpr float WalkTimeLimit = 15.0f;
    /// How far from the computed spot the nav mesh is looked for.
    static constexpr float SpotSearchRadius = 5.0f;
    /// How far beside the spot the bot aims.
    static constexpr float SpotScatter = 2.0f;
    static constexpr float MinShotHold = 0.05f;
    static constexpr float MaxShotHold = 0.4f;

    explicit AI_Football_AttackTheGoalpost(AI_FootballBehaviour* behaviour);
    void Start() override;
    void OnUpdate() override;
    void Finish() override;

    /// How far from the opposing goal the bot shoots.
    Lumio::Shared::Models::MinMaxFloat shootDistance{3.0f, 20.0f};
};

class AI_Football_ProtectGoalpost : public AI_State<AI_FootballBehaviour> {
public:
    static constexpr float MinReplanInterval = 0.25f;
    static constexpr float MaxReplanInterval = 0.4f;
    /// A guard point within this of the bot on the ground plane is not walked to (squared: 1.2 m).
    static constexpr float StayRadiusSqr = 1.44f;
    /// Within this of its destination the keeper walks slowly (squared: 2 m).
    static constexpr float SlowRadiusSqr = 4.0f;
    static constexpr float SlowInput = 0.35f;

    explicit AI_Football_ProtectGoalpost(AI_FootballBehaviour* behaviour);
    void Start() override;
    void OnUpdate() override;
    void Finish() override;

    /// How far in front of its goal the keeper stands.
    SharedUtility::RandomValue protectDistance{2.0f, 4.0f};
    /// A ball this close to the standing keeper is gone for.
    SharedUtility::RandomValue takeThaBallDistance{3.0f, 7.0f};
    float nextPosUpdateTime = 0.0f;

private:
    void Reposition();
    void React();
};

class AI_Football_TakeTheBall : public AI_State<AI_FootballBehaviour> {
public:
    explicit AI_Football_TakeTheBall(AI_FootballBehaviour* behaviour);
    void Start() override;
    void OnUpdate() override;
    void Finish() override;
};

} // namespace Vorn::Gameplay
