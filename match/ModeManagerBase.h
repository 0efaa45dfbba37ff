#pragma once
// The match state machine. One per match: the authority holds the deciding copy and moves the match
// through its phases on even frames (spawning, respawning and removing heroes on every 20th), every
// client holds a replica that follows five synchronised values and raises the hub's matching events.
// Each game mode derives its own manager and overrides the virtual row. Main thread.
//
// Clocks: network time (double seconds) for status changes and the countdown, game time for respawn
// delays, the frame number for the tick rhythm.

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "match/BotSeatFiller.h"
#include "match/GameModeSettings.h"
#include "match/MatchTypes.h"
#include "match/SceneSettings.h"
#include "netcode/NetworkBehaviour.h"
#include "netcode/SyncClass.h"

#include <limits>
#include <memory>
#include <string>
#include <utility>

namespace Vorn::Networking {
class NetworkCharacter;
}

namespace Vorn::Gameplay {

class AI_BehaviourBase;
class PlayerData;
class Team;
struct SpawnAIDataProperties;

class ModeManagerBase : public Netcode::NetworkBehaviour {
    ENGINE_TYPE("Vorn.Gameplay.ModeManagerBase")
public:
    static constexpr double NoCountdown = std::numeric_limits<double>::max();
    static constexpr float NoTargetScore = std::numeric_limits<float>::max();

    ModeManagerBase() = default;
    ModeManagerBase& operator=(const ModeManagerBase& other);

    /// The stored manager, searching when none is stored.
    static ModeManagerBase* Inst();
    static bool HasInstance() { return Inst() != nullptr; }
    static bool HasInstanceNoCheck() { return static_cast<bool>(m_inst); }

    virtual GameplayMode GetGameplayMode() const { return m_GameplayMode; }

    MatchStatus GetMatchStatus() const { return static_cast<MatchStatus>(m_MatchStatus); }
    /// Plain setter: an equal value does nothing; the authority stamps the time first.
    void SetMatchStatus(MatchStatus value);
    MatchStatus PrevMatchStatus = MatchStatus::None;
    double StatusChangeTimestamp() const { return m_StatusChangeTimestamp; }
    double TargetScoreCountdown() const { return m_TargetScoreCountdown; }
    void SetTargetScoreCountdown(double value);
    float MaxPlayerScore() const { return maxPlayerScore; }
    void SetMaxPlayerScore(float value);
    float MaxTeamScore() const { return maxTeamScore; }
    void SetMaxTeamScore(float value);
    double MatchMaxDuration = 180.0;

    /// The running mode's settings (defaults when the arena lists none).
    const GameModeSettings& Settings() const;
    /// The arena's settings (defaults without an arena).
    const SceneSettings& GetSceneSettings() const;
    double ElapsedSinceStatusChange() const;
    double MatchTimeLeft() const;

    int RequiredAICount() const;
    int CountTargetScoreReachedTeams() const;
    int CountTargetScoreReachedPlayers() const;

    // The virtual row.
    virtual void UpdateInitialState();
    virtual void OnWaitingForPlayers();
    virtual void OnPreparation();
    virtual void OnActive();
    virtual void OnFinished();
    virtual void OnServerUpdate();
    virtual void UpdateTargetScoreValues();
    virtual bool ShouldWaitForPlayers() { return false; }
    virtual bool IsReadyToStartTheMatch();
    virtual void SortPlayers();
    virtual void SpawnCharacters();
    /// A bot for every empty seat, as the manager's BotSeatFiller decides.
    virtual void FillEmptyPlayerSlotsWithAI();
    virtual PlayerData* SpawnAI(const SpawnAIDataProperties& props);
    /// A hero id for a bot, drawn by rarity from the catalog's heroes.
    virtual std::string GenerateAIHeroID();
    virtual void ResetAllPlayerScores();
    virtual bool DestroyCharacters();
    virtual std::pair<Engine::Vector3, Engine::Quaternion> GetSpawnPoint(PlayerData& player);
    virtual Networking::NetworkCharacter* SpawnCharacter(PlayerData& player);
    virtual void SetStatus(MatchStatus status);
    virtual void StartMatch();
    virtual void FinishMatch();
    virtual PlayerData* GetHighestScoredPlayer();
    virtual Team* GetHighestScoredTeam();
    virtual void ExitMatch();
    virtual void Terminate();
    virtual void OnPlayerReady(PlayerData* player);
    virtual void OnPlayerConnectionChange(PlayerData* player);
    virtual void OnPlayerScoreChange(PlayerData* player, float score, float oldScore);
    /// The mode's bot behaviour for a bot controller; the plain rules have none.
    virtual std::shared_ptr<AI_BehaviourBase> CreateAIBehaviour() { return nullptr; }

    const Netcode::SyncClass* GetSyncClass() const override { return &Fields(); }
    static const Netcode::SyncClass& Fields();

protected:
    void Awake() override;
    void OnStartServer() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    GameplayMode m_GameplayMode = GameplayMode::Brawl;

private:
    void OnMatchStatusChange(std::uint8_t value);
    void OnTargetScoreCoundownChange(double value);
    void OnMaxPlayerScoreChange(float value);
    void OnMaxTeamScoreChange(float value);
    void HandlePlayerReady(PlayerData* player) { OnPlayerReady(player); }
    void HandleConnectionChange(PlayerData* player) { OnPlayerConnectionChange(player); }
    void HandleScoreChange(PlayerData* player, float score, float oldScore) {
        OnPlayerScoreChange(player, score, oldScore);
    }

    std::uint8_t m_MatchStatus = 0;
    double m_StatusChangeTimestamp = 0.0;
    double m_TargetScoreCountdown = NoCountdown;
    float maxPlayerScore = NoTargetScore;
    float maxTeamScore = NoTargetScore;
    bool matchIsStarting = false;
    bool subscribed_ = false;
    /// The bots' seats, profiles and hero pool; the pool is kept for the manager's life.
    BotSeatFiller BotSeats;

    static inline Engine::Ref<ModeManagerBase> m_inst;
};

} // namespace Vorn::Gameplay
