#pragma once
// The connection's player object, made by the networking library for each connected client. It carries
// the player's backend id and the client's input, and, when it starts as this device's local player,
// sends the player's settings to the authority, which admits the player, handles a reconnect and has the
// match host create or reuse the player's record.
//
// Admission on the authority: the settings text is at most 4 KB and a JSON object of the settings'
// shape; the id is not empty, is on the match roster (a host's own player always is) and, once set on
// this player, never changes. A player refused kicks out its connection with the reason. Main thread.

#include "netcode/SyncClass.h"
#include "netplay/INetworkPlayer.h"
#include "netplay/InitialPlayerDataSettings.h"
#include "netplay/NetworkInput.h"
#include "netplay/NetworkObject.h"

#include <cstddef>
#include <optional>
#include <string>

namespace Netcode {
class NetworkConnectionToClient;
}

namespace Vorn::Networking {

class NetworkPlayer : public NetworkObject<NetworkPlayer>, public INetworkPlayer {
    ENGINE_TYPE("Vorn.Networking.NetworkPlayer")
public:
    /// Seconds of silence after which an old connection with the same player id is taken over.
    static constexpr double ReconnectSilence = 10.0;

    const std::string& PlayerID() const { return m_PlayerID; }
    /// A different id is stored and raises the hub's player-id event.
    void SetPlayerID(const std::string& value);
    NetworkInput* Input() const { return Input_.Get(); }
    bool IsControlledLocally() const { return isLocalPlayer(); }

    /// This device's local player, or null.
    static NetworkPlayer* Local() { return m_local.Get(); }
    static bool HasLocal() { return static_cast<bool>(m_local); }
    static void SetLocal(NetworkPlayer* player) { m_local = player; }

    // INetworkPlayer
    /// The record with this player's id (cached, even when none is found).
    IPlayerData* Data() const override;
    bool isLocalPlayer() const override { return NetworkBehaviour::isLocalPlayer(); }
    bool HasCharacter() const override;
    std::optional<Engine::Vector3> PelvisPosition() const override;
    bool HasData() const { return Data() != nullptr; }

    /// Client to authority: the JSON settings text.
    void CmdSetPlayerSettings(const std::string& settingsJson);
    void CmdChatSay(const std::string& id);
    /// Authority to the owning client: its input controls are reset.
    void TargetRpcResetClientInput();

    /// Authority: destroys the record and disconnects the client with the reason it can show.
    void ServerKickOut(const std::string& reason = {});
    /// Authority: admits the player and hands it to the match host.
    void SetPlayerData(const InitialPlayerDataSettings& settings);

    /// The settings of this device's local player record.
    static InitialPlayerDataSettings LocalSettings();

    const Netcode::SyncClass* GetSyncClass() const override { return &Fields(); }
    static const Netcode::SyncClass& Fields();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnStartLocalPlayer() override;

public:
    static constexpr std::size_t MaxEmoteIdLength = 64;
    /// Seconds between two logged refusals of one connection's emotes.
    static constexpr double ChatRefusalLogInterval = 1.0;

private:
    void OnPlayerIdChange(std::string value);
    void InvokeCmdSetPlayerSettings(Netcode::NetworkConnectionToClient* sender, std::string settingsJson);
    void InvokeCmdChatSay(Netcode::NetworkConnectionToClient* sender, std::string id);
    void InvokeTargetRpcResetClientInput();
    bool IsAdmitted(const std::string& playerId) const;
    /// "e_" and at most MaxEmoteIdLength bytes, and in the catalog when this machine holds one.
    static bool IsEmoteId(const std::string& id);

    std::string m_PlayerID;
    Engine::Ref<NetworkInput> Input_;
    mutable IPlayerData* m_Data = nullptr;
    mutable Engine::Ref<Engine::Object> dataLife_;
    mutable bool dataIsObject_ = false;
    static inline Engine::Ref<NetworkPlayer> m_local;
    /// Game time of the last emote relayed for this connection, and of the last refusal logged.
    double lastChatSaid_ = -1.0e9;
    double lastChatRefusalLogged_ = -1.0e9;
};

} // namespace Vorn::Networking
