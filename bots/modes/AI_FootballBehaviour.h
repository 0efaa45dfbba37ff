#pragma once
// The football bot: splits a team's bots into roles from who holds the ball and from distances, and
// decides again whenever the ball changes hands. The team's nearest to a loose or enemy ball chases it,
// the keeper (or the nearest to the own goal) guards the goal, the others go for enemies; the carrier
// walks to a shooting spot and shoots; a bot that is passed to goes for the ball. Authority, every
// 0.0666666 s, last of its controller's modules.

#include "bots/AI_Behaviour.h"
#include "bots/modes/AI_FootballStates.h"
#include "bots/modes/AI_RandomAction.h"
#include "bots/modes/AI_Revive.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <memory>

namespace Vorn::Gameplay {

class BallController;
class Goalpost;
class PlayerData;
struct IFootballEventRecord;

class AI_FootballBehaviour : public AI_Behaviour<AI_FootballBehaviour> {
public:
    float UpdateInterval() const override { return 0.0666666f; }
    AI_State<AI_FootballBehaviour>* Idle() override { return idle.get(); }
    void Destroy() override;

    /// The bot's own side's goal, looked up until there is one.
    Gameplay::Goalpost* Goalpost();
    /// Picks the state from the bot's health, its roll and who holds the ball.
    void MakeDecision();
    /// A teammate (or the bot) holds the ball.
    void UpdateAttackState();
    /// The ball is loose or an enemy's.
    void UpdateDefendState();
    /// No other live, counted teammate's pelvis (humans included) is strictly nearer `worldPosition`.
    bool IsClosestTeammate(const Engine::Vector3& worldPosition) const;

    /// The running ball, or null.
    static BallController* Ball();
    /// Where the ball's body is.
    static Engine::Vector3 BallPosition(const BallController& ball);
    /// `from` when it lies within `radius` of `centre` (or on it); else the point `radius` from `centre`
    /// on the line to `from`.
    static Engine::Vector3 WithinReach(const Engine::Vector3& centre, const Engine::Vector3& from, float radius);

    void OnBallOwnerChanged(PlayerData* old, PlayerData* owner);
    void OnBallEvent(BallController* ball, const IFootballEventRecord& record);

    std::unique_ptr<AI_Football_Idle> idle;
    std::unique_ptr<AI_Revive<AI_FootballBehaviour>> revive;
    std::unique_ptr<AI_RandomAction<AI_FootballBehaviour>> randomAction;
    std::unique_ptr<AI_Football_Attacking> attackEnemy;
    std::unique_ptr<AI_Football_AttackTheGoalpost> attackGoalpost;
    std::unique_ptr<AI_Football_ProtectGoalpost> protectGoalpost;
    std::unique_ptr<AI_Football_TakeTheBall> takeTheBall;

protected:
    void OnInitialize() override;

private:
    void Subscribe(bool on);

    Engine::Ref<Gameplay::Goalpost> m_goalpost;
};

} // namespace Vorn::Gameplay
