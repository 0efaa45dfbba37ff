#pragma once
// The match host. The arena's scene data creates it on the authority and spawns it on the network; it
// then survives scene loads, so one host serves a dedicated server from allocation to shut-down. On the
// authority it picks the arena (dedicated server) and the mode, spawns the mode manager when the first
// player arrives, creates or reuses every connecting player's record and tears matches down. Clients
// hold a copy without synchronised state that only follows status changes. Main thread.

#include "engine/core/Ref.h"
#include "lumio/schema/GameServerMessages.h"
#include "match/MatchTypes.h"
#include "netcode/NetworkBehaviour.h"

#include <string>

namespace Vorn::Networking {
class NetworkPlayer;
struct InitialPlayerDataSettings;
struct ServerSettings;
} // namespace Vorn::Networking

namespace Vorn::Gameplay {

struct GameMode;

class GameplayManager : public Netcode::NetworkBehaviour {
    ENGINE_TYPE("Vorn.Gameplay.GameplayManager")
public:
    using AllocationState = Lumio::Shared::Queries::AllocationState;

    /// The environment variable naming the arena the authority loads at start.
    static constexpr const char* InitialSceneVariable = "INITIAL_SCENE";

    /// The stored host, searching when none is stored; logs an error when there is none.
    static GameplayManager* Inst();
    /// Searches like Inst, without logging.
    static bool HasInstanceCheck();
    /// The stored reference only.
    static bool HasInstance();

    /// The creation steps ran.
    bool isInitialized = false;
    /// Cleared when a match becomes Active; nothing sets it.
    bool IsFinishedActionComplete = false;

    /// Authority: a client's networked player reported its settings; creates or reuses its record.
    virtual void SpawnPlayerData(Networking::NetworkPlayer& player,
                                 const Networking::InitialPlayerDataSettings& settings);
    /// Authority: spawns the first mode the arena accepts, unless a mode manager exists.
    void StartDefaultMode();
    /// The arena's allowed mode of that id; false (logged unless the id is empty) when there is none.
    bool TryGetSupportedMode(const std::string& modeId, const GameMode*& mode);
    /// Authority: ends the running mode and spawns the given one's manager (none: nothing more).
    void SetMode(const GameMode* mode);
    /// Authority: terminates the running mode manager.
    void TerminateGameMode();
    /// Authority: moves the server and every client to another arena.
    void SwitchScene(const std::string& sceneName);
    /// Authority: ends the mode, destroys every hero, kicks the humans out and destroys the bots.
    virtual void KillServer();
    /// The step after a finished match: nothing to do on the authority (true); refused on a client.
    virtual bool MatchFinishedAction();
    /// Authority: the match has finished; nothing follows.
    void OnMatchFinished();

    void OnMatchStatusChange(MatchStatus oldStatus, MatchStatus status);
    void OnAllocationChanged(AllocationState state, AllocationState old);
    void OnSettingsChanged(const Networking::ServerSettings& settings);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnServerStopped() { TerminateGameMode(); }

    bool subscribed_ = false;
    bool started_ = false;
    bool listensToStop_ = false;
    bool listensToAllocation_ = false;

    static inline Engine::Ref<GameplayManager> m_inst;
};

} // namespace Vorn::Gameplay
