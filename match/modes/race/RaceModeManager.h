#pragma once
// The race's rules on top of the state machine. On the authority it turns the progress ranking into
// scores at every list update (runners 0, 1, 2 ... times `scoreMultiplier` from last place), fixes a
// finisher's score by its place at the last sort, and finishes the match once no human runner is left.
// A fallen hero respawns at the furthest respawn point behind it. Main thread.

#include "engine/core/FieldTable.h"
#include "match/ModeManagerBase.h"

#include <functional>
#include <memory>
#include <utility>

namespace Vorn::Gameplay {

class PlayerData;
class RaceCheckpoint;

class RaceModeManager : public ModeManagerBase {
    ENGINE_TYPE("Vorn.Gameplay.RaceModeManager")
public:
    RaceModeManager();
    RaceModeManager& operator=(const RaceModeManager& other);

    int scoreMultiplier = 1;

    GameplayMode GetGameplayMode() const override { return GameplayMode::Race; }
    std::pair<Engine::Vector3, Engine::Quaternion> GetSpawnPoint(PlayerData& player) override;
    /// The race bot behaviour, from the factory the bots install (none while it is empty).
    std::shared_ptr<AI_BehaviourBase> CreateAIBehaviour() override;

    /// Makes the race bot behaviour; filled by the bots.
    static inline std::function<std::shared_ptr<AI_BehaviourBase>()> BotBehaviourFactory;
    /// Stops a finished bot by disabling its bot controller; filled by the bots (nothing while empty).
    static inline std::function<void(PlayerData&)> DisableBotController;

    /// Scores every runner (a record whose player has not passed the finish) by its place.
    void ScoreRunners();

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnStartServer() override;
    void OnDestroy() override;

private:
    void OnListUpdated() { ScoreRunners(); }
    void OnPlayerReachedCheckpoint(PlayerData* player, RaceCheckpoint* checkpoint, int scoreReward);
    bool AnyHumanRunnerLeft(const RaceCheckpoint& finish) const;

    bool subscribed_ = false;
    bool reportedNoFinish_ = false;
};

} // namespace Vorn::Gameplay
