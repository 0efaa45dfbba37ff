#pragma once
// The server: listens for clients, dispatches their messages, owns the spawned objects and sends their
// state. At most one server is active in a process (Active()); a host runs it with a local client.
//
// Plugged into the frame while listening: receive at the settings' ServerReceive point (None: inside its
// own update), and its update after the game's late update: dirty state at the tick rate, then the flush.
// Connections are owned here; the connected event runs after a connection is added and the disconnected
// event before it is removed.

#include "engine/core/ClassEvent.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "netcode/MessageHandlers.h"
#include "netcode/NetworkConnectionToClient.h"
#include "netcode/NetworkSettings.h"
#include "netcode/TrafficCounter.h"
#include "netcode/Transport.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Netcode {

class NetworkIdentity;
class NetworkClient;

class NetworkServer {
public:
    NetworkServer();
    ~NetworkServer();
    NetworkServer(const NetworkServer&) = delete;
    NetworkServer& operator=(const NetworkServer&) = delete;

    /// The listening server of this process, or null.
    static NetworkServer* Active();
    static bool active() { return Active() != nullptr; }
    /// True when the process is a headless server: "-batchmode" or no graphics device.
    static bool IsHeadless();

    /// Connections taken when the settings' maxConnections is 0.
    static constexpr int DefaultMaxConnections = 64;
    /// Peer slots beyond the limit: a client over it is told the server is full instead of timing out.
    static constexpr int RefusalSlots = 8;

    NetworkSettings& Settings() { return settings_; }
    /// The most connections taken at once, the host's own included.
    int MaxConnections() const;
    /// Listens on the port (0: a free one, see Port). Refused when another server is active.
    bool Listen(std::uint16_t port);
    /// Closes every connection, destroys the spawned objects' server side and stops listening.
    void Shutdown();
    bool IsActive() const { return listening_; }
    std::uint16_t Port() const { return transport_.LocalPort(); }
    Transport& transport() { return transport_; }

    // Connections.
    NetworkConnectionToClient* Connection(int connectionId) const;
    std::vector<NetworkConnectionToClient*> Connections() const;
    /// The host's own client's connection, or null.
    NetworkConnectionToClient* LocalConnection() const { return Connection(0); }
    /// Adds the in-process connection of a host's client.
    NetworkConnectionToClient& AddLocalConnection(NetworkClient& client);
    /// Sends the disconnect message with the reason, closes the link and removes the connection.
    void Disconnect(NetworkConnectionToClient& connection, const std::string& reason = {});

    Engine::Event<NetworkConnectionToClient&>& OnConnected() { return connected_; }
    Engine::Event<NetworkConnectionToClient&>& OnDisconnected() { return disconnected_; }

    // Messages.
    template <Message T>
    void RegisterHandler(Engine::Action<NetworkConnectionToClient&, T&> handler) {
        handlers_.Register<T>(Engine::Action<NetworkConnection&, T&>([handler](NetworkConnection& c, T& m) {
            handler(static_cast<NetworkConnectionToClient&>(c), m);
        }));
    }
    template <Message T>
    void UnregisterHandler() {
        handlers_.Unregister<T>();
    }
    template <Message T>
    void SendToAll(const T& message, int channel = 0, bool readyOnly = false) {
        auto writer = NetworkWriterPool::Get();
        PackMessage(message, *writer);
        SendBytesToAll(writer->ToSpan(), channel, readyOnly);
    }
    /// One encoded block, sent to each connection of the list in turn.
    template <Message T>
    void SendToList(std::span<NetworkConnection* const> connections, const T& message, int channel = 0) {
        auto writer = NetworkWriterPool::Get();
        PackMessage(message, *writer);
        for (NetworkConnection* connection : connections) {
            if (connection != nullptr) {
                connection->SendBytes(writer->ToSpan(), channel);
            }
        }
    }
    void SendBytesToAll(std::span<const std::uint8_t> bytes, int channel, bool readyOnly);

    // Objects.
    /// Spawns an instantiated object (fields already set travel in its full state); `owner` may be null.
    bool Spawn(Engine::GameObject* object, NetworkConnectionToClient* owner = nullptr);
    /// Spawns the object as the connection's player.
    bool AddPlayerForConnection(NetworkConnectionToClient& connection, Engine::GameObject* player);
    /// Destroys the object on the server and on every client.
    void Destroy(Engine::GameObject* object);
    /// Unspawns without destroying the server's object (clients destroy theirs).
    void UnSpawn(Engine::GameObject* object);
    NetworkIdentity* FindSpawned(std::uint32_t netId) const;
    /// The spawned objects by net id (destroyed ones may linger until the next update).
    const std::map<std::uint32_t, Engine::Ref<NetworkIdentity>>& Spawned() const { return spawned_; }
    /// Spawns every networked object placed in the loaded scenes that is not spawned yet.
    void SpawnSceneObjects();
    /// Raised each time an object enters the spawned table.
    Engine::Event<NetworkIdentity*>& OnSpawned() { return spawnedEvent_; }
    /// Raised after OnSpawned, for whichever server spawned: for those that outlive one server.
    static inline Engine::ClassEvent<NetworkIdentity*> OnAnySpawned;
    void SetClientReady(NetworkConnectionToClient& connection);
    void SetClientNotReady(NetworkConnectionToClient& connection);
    /// Moves the server to a scene; every client loads it and reports ready again. Every connection is
    /// not ready from the call on; a client's ready counts only for the change it answers, and only once
    /// the server's own load has completed. Objects destroyed while a client loads are destroyed on it
    /// when it is ready again.
    void ChangeScene(const std::string& sceneName);
    /// The scene clients are told to load: the one being changed to from the moment the change starts.
    std::string SceneName() const;
    /// How many scene changes this server has started.
    std::uint32_t SceneChangeCount() const { return sceneChange_; }
    Engine::Event<std::string>& OnSceneChanged() { return sceneChanged_; }
    /// Template of the player object made on a client's request (null: none is made).
    void SetPlayerTemplate(const Engine::GameObject* player) { playerTemplate_ = player; }

    // Frame work (the loop calls these; tests may too).
    void Receive();
    void Update();

    /// Per-second traffic figures (updated once a second).
    const Traffic& traffic() const { return traffic_.Current(); }

    // Used by identities and behaviours.
    void OnIdentityDestroyed(NetworkIdentity& identity);
    void SendToObservers(NetworkIdentity& identity, std::span<const std::uint8_t> bytes, int channel,
                         bool includeOwner = true, bool includeLocal = true);
    void DeliverLocal(std::span<const std::uint8_t> bytes);
    /// A message of the host's client, handled at the server's next receive.
    void EnqueueFromHost(std::span<const std::uint8_t> bytes) {
        localQueue_.emplace_back(bytes.begin(), bytes.end());
    }

private:
    void OnTransportEvent(const TransportEvent& event);
    void OnConnected(int connectionId);
    void HandleData(NetworkConnectionToClient& connection, std::span<const std::uint8_t> bytes);
    void ProcessLocalQueue();
    void RemoveConnection(int connectionId);
    void RegisterBuiltInHandlers();
    void OnReady(NetworkConnectionToClient& connection, struct ReadyMessage& message);
    void OnAddPlayer(NetworkConnectionToClient& connection, struct AddPlayerMessage& message);
    void OnCommand(NetworkConnectionToClient& connection, struct CommandMessage& message);
    void OnPing(NetworkConnectionToClient& connection, struct NetworkPingMessage& message);
    std::uint32_t NextNetId();
    void SendSpawn(NetworkIdentity& identity, NetworkConnectionToClient& connection);
    void AddObserver(NetworkIdentity& identity, NetworkConnectionToClient& connection);
    void SendDirtyState();
    void Hook(bool add);
    void UnSpawnInternal(NetworkIdentity& identity, bool destroyed);

    NetworkSettings settings_;
    Transport transport_;
    MessageHandlers handlers_;
    std::map<int, std::unique_ptr<NetworkConnectionToClient>> connections_;
    std::map<std::uint32_t, Engine::Ref<NetworkIdentity>> spawned_;
    std::unordered_set<std::uint16_t> liveLow16_;
    std::unordered_set<int> removing_;
    std::uint32_t nextNetId_ = 1;
    std::uint32_t sceneChange_ = 0;
    std::string sceneName_;
    bool sceneLoading_ = false;
    std::vector<std::vector<std::uint8_t>> localQueue_;
    const Engine::GameObject* playerTemplate_ = nullptr;
    Engine::Event<NetworkConnectionToClient&> connected_;
    Engine::Event<NetworkConnectionToClient&> disconnected_;
    Engine::Event<std::string> sceneChanged_;
    Engine::Event<NetworkIdentity*> spawnedEvent_;
    TrafficCounter traffic_;
    bool listening_ = false;
    bool hooked_ = false;
    std::optional<std::pair<Engine::LoopPoint, int>> hookedPoint_;
    bool receiveInUpdate_ = true;
    /// Scratch of SendDirtyState: the observers that take an object's shared delta.
    std::vector<int> sharingObservers_;
    /// Lets deferred callbacks (scene loads) see whether this server still exists.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

} // namespace Netcode
