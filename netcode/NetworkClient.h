#pragma once
// A client: one link to a server, its message handlers, its own table of spawned objects, and its
// estimate of the server's time.
//
// Several clients may run in one process (tests): each keeps its own copies of the spawned objects,
// instantiated from the spawnable templates by asset id; a scene object is matched by scene id among the
// objects its scene load made, or, when the server of this process already holds that scene object,
// cloned from it. A host's client (ConnectHost) shares the server's instances instead.
//
// Plugged into the frame while active: receive at the settings' ClientReceive point (BeforeUpdate by
// default) and its update after the server's (the host's queued messages, pings, flush). A host's client
// handles what its server sent it (client and target calls, unspawns) in that update, after LateUpdate,
// once each, in send order.
//
// Scenes: the server's scene message names a scene change; the client loads the scene and then reports
// ready for that change. A load overtaken by a later scene message reports nothing.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "netcode/MessageHandlers.h"
#include "netcode/NetworkConnectionToServer.h"
#include "netcode/NetworkSettings.h"
#include "netcode/NetworkTime.h"
#include "netcode/TrafficCounter.h"
#include "netcode/Transport.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Netcode {

class NetworkIdentity;
class NetworkServer;

class NetworkClient {
public:
    NetworkClient();
    ~NetworkClient();
    NetworkClient(const NetworkClient&) = delete;
    NetworkClient& operator=(const NetworkClient&) = delete;

    /// The first active client of this process (the game's one client), or null.
    static NetworkClient* Active();
    static bool active() { return Active() != nullptr; }
    /// True while a client instantiates its copy of a spawned object: the copy's components wake inside
    /// that call, before the copy's identity can be marked.
    static bool MakingCopy();

    NetworkSettings& Settings() { return settings_; }
    /// Starts connecting; the connected event follows from a later receive.
    bool Connect(const std::string& address, std::uint16_t port);
    /// Becomes the host's client of a server in this process; connected at once.
    bool ConnectHost(NetworkServer& server);
    /// Closes the link; the disconnected event runs once, also for a local disconnect.
    void Disconnect();

    bool IsActive() const { return active_; }
    bool isConnected() const { return connected_; }
    bool isHost() const { return connection_ != nullptr && connection_->IsLocal(); }
    NetworkConnectionToServer* connection() const { return connection_.get(); }
    Transport& transport() { return transport_; }
    /// Why the server closed the link (its disconnect message), or empty.
    const std::string& disconnectReason() const { return disconnectReason_; }

    Engine::Event<>& OnConnected() { return connectedEvent_; }
    Engine::Event<>& OnDisconnected() { return disconnectedEvent_; }
    /// Raised each time an object enters the table (new or replacing).
    Engine::Event<NetworkIdentity*>& OnSpawned() { return spawnedEvent_; }
    Engine::Event<std::string>& OnSceneLoaded() { return sceneLoadedEvent_; }

    template <Message T>
    void RegisterHandler(Engine::Action<NetworkConnection&, T&> handler) {
        handlers_.Register<T>(std::move(handler));
    }
    template <Message T>
    void UnregisterHandler() {
        handlers_.Unregister<T>();
    }
    /// Sends to the server; refused (logged) when not connected.
    template <Message T>
    bool Send(const T& message, int channel = 0) {
        if (!connection_ || !connected_) {
            Engine::Debug::LogError("NetworkClient Send when not connected to a server");
            return false;
        }
        return connection_->Send(message, channel);
    }

    /// Reports ready for the scene the server last announced (sent after that scene is loaded); with
    /// `addPlayerOnReady`, asks for the player object.
    void Ready();
    bool isReady() const { return ready_; }
    /// Asks for a player object after each ready (NetworkManager: autoCreatePlayer).
    bool addPlayerOnReady = false;

    NetworkIdentity* FindSpawned(std::uint32_t netId) const;
    const std::map<std::uint32_t, Engine::Ref<NetworkIdentity>>& Spawned() const { return spawned_; }
    NetworkIdentity* localPlayer() const;

    /// Per-second traffic figures of this client (updated once a second).
    const Traffic& traffic() const { return traffic_.Current(); }

    NetworkTime& Time() { return time_; }
    const NetworkTime& Time() const { return time_; }

    // Frame work.
    void Receive();
    void Update();

    // Used by the connections and identities.
    /// On a host: a message of the server to this client, handled in this frame's network update (after
    /// LateUpdate), once, in send order.
    void EnqueueLocal(std::span<const std::uint8_t> bytes);
    void OnIdentityDestroyed(NetworkIdentity& identity);
    /// On a host: binds a server object to this client (shared instance) at once, or, when its unspawn
    /// is still queued, in queue order after it.
    void BindHostObject(NetworkIdentity& identity, bool isOwner);
    /// On a host: the server unspawned the object; this client lets go of it in queue order, so that the
    /// calls sent before the unspawn still reach it.
    void EnqueueUnbindHostObject(NetworkIdentity& identity);

private:
    void OnTransportEvent(const TransportEvent& event);
    void HandleData(std::span<const std::uint8_t> bytes);
    void ProcessLocalQueue();
    void RegisterBuiltInHandlers();
    void OnScene(struct SceneMessage& message);
    void OnSpawn(struct SpawnMessage& message);
    void RefuseSpawn(std::uint32_t netId);
    void OnDestroyMessage(struct ObjectDestroyMessage& message);
    void OnEntityState(struct EntityStateMessage& message);
    void OnRpc(struct RpcMessage& message);
    void OnPong(struct NetworkPongMessage& message);
    void OnDisconnectMessage(struct DisconnectMessage& message);
    NetworkIdentity* InstantiateFor(const struct SpawnMessage& message);
    void Hook(bool add);
    void FinishDisconnect();
    void ClearSpawned();

    NetworkSettings settings_;
    Transport transport_;
    MessageHandlers handlers_;
    std::unique_ptr<NetworkConnectionToServer> connection_;
    std::map<std::uint32_t, Engine::Ref<NetworkIdentity>> spawned_;
    struct LocalItem {
        enum class Kind { Message, Bind, Unbind } kind = Kind::Message;
        std::vector<std::uint8_t> bytes;
        Engine::Ref<NetworkIdentity> identity;
        std::uint32_t netId = 0;
        bool isOwner = false;
    };
    void BindHostObjectNow(NetworkIdentity& identity, bool isOwner);
    void UnbindHostObject(NetworkIdentity& identity, std::uint32_t netId);
    std::vector<LocalItem> localQueue_;
    NetworkTime time_;
    TrafficCounter traffic_;
    Engine::Event<> connectedEvent_;
    Engine::Event<> disconnectedEvent_;
    Engine::Event<NetworkIdentity*> spawnedEvent_;
    Engine::Event<std::string> sceneLoadedEvent_;
    std::string disconnectReason_;
    bool active_ = false;
    bool connected_ = false;
    bool ready_ = false;
    /// The server's scene change the last scene message announced; the ready answers it.
    std::uint32_t sceneChange_ = 0;
    bool hooked_ = false;
    std::optional<std::pair<Engine::LoopPoint, int>> hookedPoint_;
    bool receiveInUpdate_ = false;
    /// Lets deferred callbacks (scene loads) see whether this client still exists.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

} // namespace Netcode
