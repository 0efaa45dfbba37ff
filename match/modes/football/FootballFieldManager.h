#pragma once
// The football arena's field: the ball's spawn point and the link from the ball's history and dribbler to
// the mode's events and synchronised ball owner (authority). Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "foundation/core/MonoSingleton.h"

namespace Engine {
class Transform;
}

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay {

class BallController;
class DribblingBall;
struct IFootballEventRecord;

class FootballFieldManager : public SharedUtility::MonoSingleton<FootballFieldManager> {
    ENGINE_TYPE("Vorn.Gameplay.FootballFieldManager")
public:
    /// A goal interception is announced only this close to the interceptor's own goal.
    static constexpr float InterceptionAnnounceDistance = 10.0f;

    FootballFieldManager() = default;
    FootballFieldManager& operator=(const FootballFieldManager& other);

    /// The ball back at its spawn point, idle and still; the ball's and heroes' poses sent afresh.
    void ResetPositions();
    /// Authority: puts the hero's render bones on its body and sends that full pose to every client
    /// through its pose syncher's replicator.
    static void ResendHeroPose(Character::Hero& hero);

    Engine::Ref<Engine::Transform> ballSpawnPoint;

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void HandleBallEvent(BallController* ball, const IFootballEventRecord& record);
    void HandleDribblerChanged(DribblingBall* state, Character::Hero* hero);

    bool listening_ = false;
};

} // namespace Vorn::Gameplay
