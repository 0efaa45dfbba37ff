#pragma once
// The match's event hub: class-wide events through which the state machine, the player records, the
// networked characters and the heroes' status rules announce what happens; listeners may subscribe before
// any match object exists. Every raise goes through the safe invoke (a throwing handler is logged and ends
// that raise). The hub object (one per match) carries knock-outs and kills to the clients, so each machine
// raises them once, and watches team totals every frame. Main thread.

#include "engine/core/ClassEvent.h"
#include "engine/core/Ref.h"
#include "match/MatchTypes.h"
#include "netcode/NetworkBehaviour.h"
#include "netplay/HealthState.h"

#include <cstdint>
#include <map>

namespace Vorn::Networking {
class NetworkCharacter;
class NetworkPlayer;
} // namespace Vorn::Networking

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay {

class PlayerData;
class Team;

class ModeEventsBase : public Netcode::NetworkBehaviour {
    ENGINE_TYPE("Vorn.Gameplay.ModeEventsBase")
public:
    using NetworkCharacter = Networking::NetworkCharacter;
    using HealthState = Vorn::Character::HealthState;

    static inline Engine::ClassEvent<GameplayMode> OnGameplayModeChanged;
    static inline Engine::ClassEvent<Networking::NetworkPlayer*> OnPlayerIdAssigned;
    static inline Engine::ClassEvent<PlayerData*> OnPlayerCreated;
    static inline Engine::ClassEvent<PlayerData*> OnPlayerReady;
    static inline Engine::ClassEvent<PlayerData*> OnPlayerDestroy;
    static inline Engine::ClassEvent<PlayerData*> OnPlayerConnectionChange;
    static inline Engine::ClassEvent<PlayerData*, float, float> OnPlayerScoreChange;
    static inline Engine::ClassEvent<PlayerData*, std::uint8_t> OnPlayerTeamChanged;
    static inline Engine::ClassEvent<Team*, float, float> OnTeamScoreChange;
    static inline Engine::ClassEvent<MatchStatus, MatchStatus> OnMatchStatusChange;
    static inline Engine::ClassEvent<double> OnTargetScoreCountdownChange;
    static inline Engine::ClassEvent<> OnMaxScoreChanged;
    static inline Engine::ClassEvent<NetworkCharacter*, std::uint16_t, int> OnHealthChanged;
    static inline Engine::ClassEvent<NetworkCharacter*, std::uint8_t, int> OnEnergyChanged;
    static inline Engine::ClassEvent<NetworkCharacter*, std::uint8_t, int> OnStaminaChanged;
    static inline Engine::ClassEvent<NetworkCharacter*, HealthState> OnHealthStateChange;
    static inline Engine::ClassEvent<NetworkCharacter*, bool> OnIsBeingRevivedChange;
    static inline Engine::ClassEvent<Character::Hero*, Character::Hero*> OnTeammateRevived;
    static inline Engine::ClassEvent<NetworkCharacter*> OnControllerAssigned;
    /// The first argument is the player that dealt the damage (the local player hit someone).
    static inline Engine::ClassEvent<PlayerData*, PlayerData*, std::uint16_t, std::uint8_t, std::uint8_t>
        OnLocalPlayerTookDamage;
    static inline Engine::ClassEvent<PlayerData*, PlayerData*, std::uint16_t, std::uint8_t, std::uint8_t>
        OnPlayerTookDamage;
    /// Aggressor (may be null), victim, damage type, damage flags.
    static inline Engine::ClassEvent<PlayerData*, PlayerData*, std::uint8_t, std::uint8_t> OnPlayerKnockedOut;
    static inline Engine::ClassEvent<PlayerData*, PlayerData*, std::uint8_t, std::uint8_t> OnPlayerKilled;

    static void RaiseOnGameplayModeChanged(GameplayMode mode);
    static void RaiseOnPlayerCreated(PlayerData* player);
    static void RaiseOnPlayerIdAssigned(Networking::NetworkPlayer* player);
    static void RaiseOnPlayerReady(PlayerData* player);
    static void RaiseOnPlayerDestroy(PlayerData* player);
    static void RaiseOnPlayerConnectionChange(PlayerData* player);
    /// Raised only while a mode manager exists; seeds the team's previous total on a live hub.
    static void RaiseOnPlayerScoreChange(PlayerData* player, float score, float oldScore);
    static void RaiseOnPlayerTeamChanged(PlayerData* player, std::uint8_t teamId);
    static void RaiseOnMatchStatusChange(MatchStatus oldStatus, MatchStatus status);
    static void RaiseOnTargetScoreCountdownChange(double timestamp);
    static void RaiseOnMaxScoreChanged();
    static void RaiseOnEnergyChange(NetworkCharacter* character, std::uint8_t value, int delta);
    static void RaiseOnStaminaChange(NetworkCharacter* character, std::uint8_t value, int delta);
    static void RaiseOnHealthChange(NetworkCharacter* character, std::uint16_t value, int delta);
    static void RaiseOnHealthStateChange(NetworkCharacter* character, HealthState state);
    /// Also finds the teammate who revived the hero when a revive ends with the hero back on its feet.
    static void RaiseOnIsBeingRevivedChange(NetworkCharacter* character, bool isBeingRevived);
    static void RaiseOnControllerAssigned(NetworkCharacter* character);
    static void RaiseOnLocalPlayerTookDamage(PlayerData* aggressor, PlayerData* victim, std::uint16_t damage,
                                             std::uint8_t type, std::uint8_t flags);
    static void RaiseOnPlayerTookDamage(PlayerData* aggressor, PlayerData* victim, std::uint16_t damage,
                                        std::uint8_t type, std::uint8_t flags);

    /// Authority: raised here on a dedicated server and sent to every client.
    void RaiseOnPlayerKnockOut(PlayerData* aggressor, PlayerData* victim, std::uint8_t damageType,
                               std::uint8_t damageFlags);
    /// As the knock-out; an aggressor equal to the victim counts as none.
    void RaiseOnPlayerKilled(PlayerData* aggressor, PlayerData* victim, std::uint8_t damageType,
                             std::uint8_t damageFlags);

    /// The hub object, searching when none is stored; logs and gives null when there is none.
    static ModeEventsBase* Instance();
    static bool HasInstance();

    /// Last total seen per team id.
    std::map<std::uint8_t, float> OldTeamScores;

    /// Every event emptied (tests).
    static void ClearAll();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    /// This client's copy of a player record by network id (null for 0 or an unknown id).
    PlayerData* FindRecord(std::uint32_t netId) const;

private:
    void RpcOnPlayerKnockOut(std::uint32_t aggressorNetId, std::uint32_t victimNetId, std::uint8_t damageType,
                             std::uint8_t damageFlags);
    void RpcOnPlayerKilled(std::uint32_t aggressorNetId, std::uint32_t victimNetId, std::uint8_t damageType,
                           std::uint8_t damageFlags);
    /// A received knock-out or kill: raised here with this client's copies of the records.
    void RaiseReceived(const Engine::Event<PlayerData*, PlayerData*, std::uint8_t, std::uint8_t>& event,
                       const char* call, const char* aggressorLabel, bool selfIsNoAggressor,
                       std::uint32_t aggressorNetId, std::uint32_t victimNetId, std::uint8_t damageType,
                       std::uint8_t damageFlags);
    void SendCall(const char* name, PlayerData* aggressor, PlayerData* victim, std::uint8_t damageType,
                  std::uint8_t damageFlags);

    static inline Engine::Ref<ModeEventsBase> m_instance;
};

} // namespace Vorn::Gameplay
