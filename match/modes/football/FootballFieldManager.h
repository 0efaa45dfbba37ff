#pragma once
// The football arena's field on the authority: it spawns the ball (again whenever it is missing), puts
// ball and heroes back at kick-off, tunes each hero's interception by goalkeeper role, publishes the
// dribbler as the synchronised ball owner and turns the ball's recorded events into football events. On
// any other process it only registers the ball's template, so clients can make their copy, and goes.
// Main thread.

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "foundation/core/MonoSingleton.h"
#include "match/modes/football/InterceptBallAction.h"

#include <string>

namespace Engine {
class FieldTable;
class GameObject;
} // namespace Engine

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay {

class BallController;
class DribblingBall;
class PlayerData;
struct IFootballEventRecord;

class FootballFieldManager : public SharedUtility::MonoSingleton<FootballFieldManager> {
    ENGINE_TYPE("Vorn.Gameplay.FootballFieldManager")
public:
    using InterceptType = InterceptBallAction::InterceptType;

    /// A goal interception is announced only this close to the interceptor's own goal.
    static constexpr float InterceptionAnnounceDistance = 10.0f;

    FootballFieldManager() = default;
    FootballFieldManager& operator=(const FootballFieldManager& other);

    /// What clients spawn the ball by: "Football/" and the template's name.
    static std::string BallAssetId(const Engine::GameObject& prefab);

    /// A new ball from the template at the spawn point, spawned on the network; nothing while one exists.
    void TrySpawnBallController();
    /// Kick-off: the ball idle and still at its spawn point, the ball's and heroes' poses sent afresh.
    void ResetPositions();
    /// Authority: puts the hero's render bones on its body and sends that full pose to every client
    /// through its pose syncher's replicator.
    static void ResendHeroPose(Character::Hero& hero);

    void OnHeroSpawned(Character::Hero* hero);
    void OnGoalkeeperChanged(int teamId, PlayerData* old, PlayerData* goalkeeper);
    void OnDribblerChanged(DribblingBall* state, Character::Hero* hero);
    void OnBallEvent(BallController* ball, const IFootballEventRecord& record);

    /// Authority: a local host starts its server only after the arena has loaded, when the arena's field
    /// has already gone as if on a client; this puts it back on its object with its designer values.
    static void RestoreForHost();

    /// For a level editor: the spawn point as a small sphere.
    void DrawGizmos() const;

    Engine::Ref<Engine::GameObject> ballPrefab;
    Engine::Vector3 ballSpawnPoint;
    /// A ball this far below its spawn point has left the field and is put back on the spot.
    float ballLostDepth = 10.0f;
    float interceptMaxJumpHeight = 0.8f;
    float interceptMaxDistance = 2.5f;
    InterceptType interceptTypes = static_cast<InterceptType>(6);
    float goalkeeperInterceptMaxJumpHeight = 3.0f;
    float goalkeeperInterceptMaxDistance = 4.0f;
    InterceptType goalkeeperInterceptTypes = static_cast<InterceptType>(14);

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnAwake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// The field or goalkeeper tuning on the hero's interception module.
    void Tune(Character::Hero* hero, bool goalkeeper) const;

    /// The ball idle and still at its spawn point, its pose sent afresh.
    void PutBallInPlay(BallController& ball);
    /// Keeps the designer values of a field that went for want of a server, in case a host starts.
    void KeepForAHost();

    bool refused_ = false;
    static inline Engine::Ref<Engine::GameObject> keptValues;
    static inline Engine::Ref<Engine::GameObject> keptOn;
    bool listening_ = false;
    bool missingBallLogged_ = false;
};

} // namespace Vorn::Gameplay
