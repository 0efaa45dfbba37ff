#pragma once
// The networked record of one match participant, human or bot: ids, team, score, the hero's hit points
// and attack, and the replicated text dictionary Data of presentation and loadout values. It outlives
// the participant's heroes. Created lists every record that is not ignored, in creation order;
// Controllers finds records by controller id.
//
// Setters do the work on every peer; on a client the five hooked fields' hooks run the same setters with
// the received values, so registries, team lists and events follow there too. A host's hooks return at
// once. Main thread.

#include "engine/core/Ref.h"
#include "foundation/gameplay/StackedFloatDictionary.h"
#include "netcode/SyncClass.h"
#include "netcode/SyncDictionary.h"
#include "netplay/IPlayerData.h"
#include "netplay/NetworkObject.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vorn::Networking {
class NetworkCharacter;
class NetworkPlayer;
} // namespace Vorn::Networking

namespace Vorn::Gameplay {

class PlayerBackendData;

class PlayerData : public Networking::NetworkObject<PlayerData>, public Networking::IPlayerData {
    ENGINE_TYPE("Vorn.Gameplay.PlayerData")
public:
    PlayerData();
    PlayerData& operator=(const PlayerData& other);

    static inline std::vector<PlayerData*> Created;
    static inline std::map<std::uint8_t, PlayerData*> Controllers;

    /// The first spawned record with the id; null for an empty id.
    static PlayerData* FindById(const std::string& playerID);
    /// Null for 0 or an id without a record.
    static PlayerData* FindByController(std::uint8_t controllerId);

    bool IsIgnored() const { return m_isIgnored; }
    void SetIsIgnored(bool value);
    bool IsReady() const { return m_isReady; }
    void SetIsReady(bool value);
    std::string PlayerID() const override { return m_playerID; }
    /// On the authority the first non-empty id fetches the backend snapshot.
    void SetPlayerID(const std::string& value);
    const std::string& HeroId() const { return m_heroId; }
    void SetHeroId(const std::string& value);
    /// Null until written: an empty ticket is a ticket, a missing one blocks readiness.
    std::optional<std::string> TicketID() const;
    void SetTicketID(const std::optional<std::string>& value);
    std::uint8_t ControllerID() const { return m_controllerID; }
    void SetControllerID(std::uint8_t value);
    std::uint8_t TeamID() const override { return m_teamID; }
    void SetTeamID(std::uint8_t value);
    float Score() const { return m_score; }
    /// Raises the score event on every write, also an unchanged one.
    void SetScore(float value);
    std::uint16_t Hitpoints() const override { return m_hitpoints; }
    void SetHitpoints(std::uint16_t value);
    std::uint16_t Attack() const { return m_attack; }
    void SetAttack(std::uint16_t value);
    float AttackValue = 0.0f;
    void UpdateAttackValue(float multiplier);
    bool IsConnected() const { return m_IsConnected; }
    void SetIsConnected(bool connected) override;

    /// Keyed factors of the attack (start 1); Supers set their own.
    StackedFloatDictionary AttackMultipliers{1.0f};
    Netcode::SyncDictionary Data;
    float characterDestroyTimestamp = -1.0f;

    PlayerBackendData* Backend();
    Networking::NetworkCharacter* Character();
    bool HasCharacter() const { return HasCharacter_; }
    Networking::NetworkPlayer* GetNetPlayer();
    bool HasNetPlayer() const { return HasNetPlayer_; }
    bool IsControlledLocally();

    /// Authority: the hero's hit points, attack and level keys from the backend snapshot.
    void UpdateHeroProperties();
    /// Ready once: player id, hero id and ticket present, snapshot fetched, controller assigned.
    void CheckIfPlayerIsReady();
    /// Authority: the client's wishes for its record's data; only the checked loadout keys are written,
    /// once the snapshot is fetched (at once when it already is).
    void RequestClientData(const std::vector<std::pair<std::string, std::string>>& data);
    /// Authority: writes the checked wishes when the snapshot is fetched; called by the snapshot.
    void ApplyClientData();

    /// The value of `key` when its text reads as T, else `defaultValue`.
    template <class T>
    T GetDataOrDefault(const std::string& key, T defaultValue) const {
        T result{};
        return TryGetData(key, result, defaultValue) ? result : defaultValue;
    }
    /// True with the value when `key` holds a text that reads as T; else false with `defaultValue`.
    /// Instantiated in the source for the value types of the keys (int, float, a list of texts and an
    /// optional list of texts), so that the JSON reader stays out of this widely included header.
    template <class T>
    bool TryGetData(const std::string& key, T& result, T defaultValue) const;
    /// A zero number or an empty optional removes the key; another value is written as JSON unless the
    /// key already holds that text, so an unchanged value sends nothing. The same value types.
    template <class T>
    void SetData(const std::string& key, const T& value);

    // The networking layer's view.
    std::uint8_t ControllerId() const override { return m_controllerID; }
    void SetControllerId(std::uint8_t controllerId) override { SetControllerID(controllerId); }
    bool IsBot() const override;
    std::uint32_t NetworkId() const override { return netId(); }
    Networking::INetworkPlayer* NetPlayer() const override;
    void SetCharacterDestroyTimestamp(float time) override { characterDestroyTimestamp = time; }
    /// Authority: the character first, then the record.
    void NetworkDestroy() override;

    const Netcode::SyncClass* GetSyncClass() const override { return &Fields(); }
    static const Netcode::SyncClass& Fields();

    /// Every class-wide registry emptied (tests).
    static void ResetRegistries();

protected:
    void Awake() override;
    void Start() override;
    void OnInitialized() override;
    void OnStartServer() override;
    void OnDestroy() override;

private:
    void OnIsIgnoredChange(bool value);
    void OnPlayerIdChange(std::string value);
    void OnControllerIdChange(std::uint8_t value);
    void OnTeamIdChange(std::uint8_t value);
    void OnScoreChange(float value);
    void OnPlayerIdAssigned(Networking::NetworkPlayer* player);
    void OnCharacterDestroyed(Networking::NetworkCharacter* character);
    void OnNetPlayerDestroyed(Networking::NetworkPlayer* player);
    void OnMultipliersChanged(float product) { UpdateAttackValue(product); }
    void RegisterCreated();
    void ReportCreated();

    bool m_isIgnored = false;
    bool m_isReady = false;
    std::string m_playerID;
    std::string m_heroId;
    std::string m_ticketID;
    std::uint8_t m_controllerID = 0;
    std::uint8_t m_teamID = 0;
    float m_score = 0.0f;
    std::uint16_t m_hitpoints = 0;
    std::uint16_t m_attack = 0;

    std::optional<std::string> ticket_;
    bool m_IsConnected = false;
    Engine::Ref<PlayerBackendData> m_Backend;
    bool fieldsInited = false;
    Engine::Ref<Networking::NetworkCharacter> m_Character;
    bool HasCharacter_ = false;
    Engine::Ref<Networking::NetworkPlayer> m_NetPlayer;
    bool HasNetPlayer_ = false;
    bool listening_ = false;
    std::vector<std::pair<std::string, std::string>> requestedData_;
    bool hasRequestedData_ = false;
    bool reportedToBackend_ = false;
};

} // namespace Vorn::Gameplay
