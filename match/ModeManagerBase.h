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

    /// The mode this manager runs; each mode returns its constant. Any machine, any time (the HUD, bots,
    /// missions and the arena's objects ask).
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

    // The virtual row. "Authority only": begins with the authority-only guard, which on a client logs its
    // warning and returns a default. "Authority": only called there. A host is an authority.

    /// Authority only: where a match that has not started stands (Idle without records, WaitingForPlayers,
    /// Preparation while bots are still required, else the start). Called at creation, by the hub's
    /// ready handler and by the waiting and preparation phases.
    virtual void UpdateInitialState();
    /// Authority, every even frame while WaitingForPlayers (from Update): gives up waiting as the mode's
    /// settings say, or back to Idle when every record is gone.
    virtual void OnWaitingForPlayers();
    /// Authority, every even frame while Preparation (from Update): starts the match once it is ready
    /// and a second has passed; at the preparation's limit it starts or decides the state again.
    virtual void OnPreparation();
    /// Authority, every even frame while Active (from Update; acts on every 20th): finishes the match when
    /// the target-score countdown or the maximum duration runs out. Overrides call the base.
    virtual void OnActive();
    /// Authority, every even frame while Finished (from Update): after the arena's delays, removes the
    /// heroes and then calls the host's finished action.
    virtual void OnFinished();
    /// Authority, every even frame after the phase's handler (from Update; acts on every 20th):
    /// removes dead heroes, respawns ready records and removes heroes outside the arena's bounds.
    virtual void OnServerUpdate();
    /// Authority only, at the end of StartMatch: sets the player and team target scores.
    virtual void UpdateTargetScoreValues();
    /// Authority, from UpdateInitialState and OnWaitingForPlayers: whether the match waits for more
    /// players before preparing; no mode waits.
    virtual bool ShouldWaitForPlayers() { return false; }
    /// Authority only, from UpdateInitialState and OnPreparation: whether the match may start now.
    virtual bool IsReadyToStartTheMatch();
    /// Authority only, in StartMatch after the bots are filled in: every record into its team (by the room's
    /// groups on a dedicated server with a room).
    virtual void SortPlayers();
    /// Authority only, in StartMatch and in SetStatus when the mode spawns heroes in the new status: a hero
    /// for every ready record with a fetched snapshot and none yet.
    virtual void SpawnCharacters();
    /// Authority only, first in StartMatch and when waiting is given up: a bot for every empty seat, as the
    /// manager's BotSeatFiller decides.
    virtual void FillEmptyPlayerSlotsWithAI();
    /// Authority: the record of a bot id, spawned from the mode's bot template when there is none yet,
    /// marked connected. Called once per bot by the seat filling and by the practice room.
    virtual PlayerData* SpawnAI(const SpawnAIDataProperties& props);
    /// Authority, once per bot by the seat filling: a hero id for a bot, drawn by rarity from the
    /// catalog's heroes.
    virtual std::string GenerateAIHeroID();
    /// Developer tools: GenerateAIHeroID draws from `drop` from now on, for the manager's life.
    void OverrideAIHeroDraw(Lumio::Utility::RandomDrop<std::string> drop) {
        BotSeats.OverrideHeroDraw(std::move(drop));
    }
    /// Authority only, in StartMatch and Terminate: every record's score back to the mode's initial score.
    virtual void ResetAllPlayerScores();
    /// Authority only, in StartMatch, Terminate and the Finished phase: removes every record's hero at once;
    /// true when there was one.
    virtual bool DestroyCharacters();
    /// Authority, from SpawnCharacter (and the football's kick-off): where a record's hero appears, from
    /// the arena's spawn points of its team.
    virtual std::pair<Engine::Vector3, Engine::Quaternion> GetSpawnPoint(PlayerData& player);
    /// Authority only, from SpawnCharacters and the respawn of OnServerUpdate: the record's hero, created and
    /// spawned on the network; the existing one, with an error, when it has one.
    virtual Networking::NetworkCharacter* SpawnCharacter(PlayerData& player);
    /// Authority only, on every phase change the manager makes (UpdateInitialState, StartMatch, FinishMatch,
    /// the practice mode): sets the status, then spawns heroes, enables their control and Super energy
    /// as the mode's settings say for it; the spawning runs also when the status did not change.
    virtual void SetStatus(MatchStatus status);
    /// Authority only, from UpdateInitialState, the preparation phase and, on a dedicated server, when its
    /// whole roster is ready: fills, sorts, resets and spawns, then goes Active. A nested call returns.
    virtual void StartMatch();
    /// Authority only, when the countdown or duration ends (OnActive), a target score is reached
    /// (OnPlayerScoreChange) or a mode ends the match (race, practice): goes Finished and sends the
    /// result a frame later.
    virtual void FinishMatch();
    /// The MVP candidate: the earliest record of the highest score. Authority, for the result in
    /// FinishMatch; also the apps' and bots' summaries.
    virtual PlayerData* GetHighestScoredPlayer();
    /// The leading team. Any machine: the HUD's winner, the bots' and scenarios' reading of the match.
    virtual Team* GetHighestScoredTeam();
    /// Authority only: kicks out every networked player, last registered first. No caller in the match flow.
    virtual void ExitMatch();
    /// Authority only, from the host when it ends the mode (a mode or scene change, a shutdown): removes the
    /// heroes, resets the scores and destroys the manager on the network.
    virtual void Terminate();
    /// The hub's OnPlayerReady, raised when a record turns ready; acts on the authority before the match
    /// is Active (and starts a dedicated server's match once its whole roster is ready).
    virtual void OnPlayerReady(PlayerData* player);
    /// The hub's OnPlayerConnectionChange, raised when a record's connection changes; acts on the
    /// authority when one disconnects (destroyed before Active; a dedicated server shuts down once its
    /// roster has left).
    virtual void OnPlayerConnectionChange(PlayerData* player);
    /// The hub's OnPlayerScoreChange, raised on every machine on each score write; acts on the authority
    /// while Active: starts or cancels the target-score countdown, or finishes the match.
    virtual void OnPlayerScoreChange(PlayerData* player, float score, float oldScore);
    /// The mode's bot behaviour for a bot controller; the plain rules have none. Authority, by each bot's
    /// controller when it is initialised.
    virtual std::shared_ptr<AI_BehaviourBase> CreateAIBehaviour() { return nullptr; }

    /// The synchronised block (status, timestamp, countdown, targets); the networking layer reads it on
    /// every machine to write the authority's state and read it on clients.
    const Netcode::SyncClass* GetSyncClass() const override { return &Fields(); }
    static const Netcode::SyncClass& Fields();

protected:
    /// Every machine, at creation: binds the three hub handlers and takes the mode's maximum duration.
    /// Overrides call the base first.
    void Awake() override;
    /// Authority, when the host spawns the manager on the network: Idle, then UpdateInitialState.
    void OnStartServer() override;
    /// Every machine, before the first Update: announces the mode (OnGameplayModeChanged).
    void Start() override;
    /// Every machine, every frame; acts on the authority on even frames only: the phase's handler, then
    /// OnServerUpdate.
    void Update() override;
    /// Every machine, when the manager goes: unbinds the hub handlers. Overrides call the base.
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
