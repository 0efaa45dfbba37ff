#include "netcode/NetworkServer.h"

#include "engine/core/Application.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "netcode/NetworkBehaviour.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkIdentity.h"
#include "netcode/NetworkMessages.h"
#include "netcode/NetworkTime.h"

namespace Netcode {

namespace {
NetworkServer*& ActiveServer() {
    static NetworkServer* server = nullptr;
    return server;
}
} // namespace

NetworkServer::NetworkServer() {
    RegisterBuiltInHandlers();
}

NetworkServer::~NetworkServer() {
    Shutdown();
}

NetworkServer* NetworkServer::Active() {
    return ActiveServer();
}

bool NetworkServer::IsHeadless() {
    return Engine::Application::isBatchMode();
}

bool NetworkServer::Listen(std::uint16_t port) {
    if (listening_) {
        return true;
    }
    if (ActiveServer() != nullptr) {
        Engine::Debug::LogError("A server is already active in this process");
        return false;
    }
    transport_.Simulation() = settings_.simulation;
    transport_.SetMaximumPacketSize(settings_.maxMessageSize);
    transport_.SetClock(Engine::Func<double>(&NetworkTime::LocalTime));
    // ENet walks its whole peer table on every send and poll, so it holds only what can be taken.
    if (!transport_.Listen(port, static_cast<std::size_t>(MaxConnections() + RefusalSlots))) {
        return false;
    }
    listening_ = true;
    ActiveServer() = this;
    traffic_.Restart(transport_.Counters(), NetworkTime::LocalTime());
    Hook(true);
    SpawnSceneObjects();
    return true;
}

void NetworkServer::Hook(bool add) {
    if (add == hooked_) {
        return;
    }
    const auto receive = Engine::Action<>::Bind<&NetworkServer::Receive>(this);
    const auto update = Engine::Action<>::Bind<&NetworkServer::Update>(this);
    // Removal uses the point it was added at, whatever the settings say now.
    if (add) {
        hookedPoint_ = LoopPointOf(settings_.ServerReceive);
        receiveInUpdate_ = !hookedPoint_.has_value();
    }
    const auto point = hookedPoint_;
    if (add) {
        if (point) {
            Engine::PlayerLoop::Add(point->first, receive, point->second);
        }
        Engine::PlayerLoop::Add(UpdatePoint, update, ServerUpdateOrder);
    } else {
        if (point) {
            Engine::PlayerLoop::Remove(point->first, receive);
        }
        Engine::PlayerLoop::Remove(UpdatePoint, update);
    }
    hooked_ = add;
}

void NetworkServer::Shutdown() {
    if (!listening_) {
        return;
    }
    // Disconnect the host's client first, so it sees the server go.
    if (auto* local = LocalConnection(); local != nullptr && local->localClient() != nullptr) {
        local->localClient()->Disconnect();
    }
    for (int id : [&] {
             std::vector<int> ids;
             for (const auto& [cid, c] : connections_) {
                 ids.push_back(cid);
             }
             return ids;
         }()) {
        if (auto* connection = Connection(id)) {
            Disconnect(*connection);
        }
    }
    // A copy: a stop hook may destroy or unspawn objects.
    const auto spawned = spawned_;
    for (auto& [netId, ref] : spawned) {
        if (NetworkIdentity* identity = ref.Get(); identity != nullptr && identity->server() == this) {
            for (NetworkBehaviour* behaviour : identity->NetworkBehaviours()) {
                if (behaviour->IsAlive()) {
                    behaviour->OnStopServer();
                }
            }
            identity->UnbindServer();
        }
    }
    spawned_.clear();
    liveLow16_.clear();
    localQueue_.clear();
    sceneLoading_ = false;
    transport_.Flush();
    transport_.Stop();
    Hook(false);
    listening_ = false;
    if (ActiveServer() == this) {
        ActiveServer() = nullptr;
    }
}

int NetworkServer::MaxConnections() const {
    return settings_.maxConnections > 0 ? settings_.maxConnections : DefaultMaxConnections;
}

NetworkConnectionToClient* NetworkServer::Connection(int connectionId) const {
    const auto it = connections_.find(connectionId);
    return it == connections_.end() ? nullptr : it->second.get();
}

std::vector<NetworkConnectionToClient*> NetworkServer::Connections() const {
    std::vector<NetworkConnectionToClient*> list;
    for (const auto& [id, connection] : connections_) {
        list.push_back(connection.get());
    }
    return list;
}

NetworkConnectionToClient& NetworkServer::AddLocalConnection(NetworkClient& client) {
    auto connection = std::make_unique<NetworkConnectionToClient>(*this, nullptr, 0);
    connection->SetLocalClient(&client);
    connection->SetLastMessageTime(NetworkTime::LocalTime());
    auto& result = *connection;
    connections_[0] = std::move(connection);
    connected_.Invoke(result);
    return result;
}

void NetworkServer::Disconnect(NetworkConnectionToClient& connection, const std::string& reason) {
    const int id = connection.connectionId();
    NetworkClient* hostClient = connection.localClient();
    if (!connection.IsLocal()) {
        DisconnectMessage message;
        message.reason = reason;
        connection.Send(message, Transport::ReliableChannel);
        transport_.Disconnect(id);
    }
    RemoveConnection(id);
    // The host's own client goes too (its disconnect finds no local connection left and just closes).
    if (hostClient != nullptr && hostClient->IsActive()) {
        hostClient->Disconnect();
    }
}

void NetworkServer::RemoveConnection(int connectionId) {
    NetworkConnectionToClient* connection = Connection(connectionId);
    if (connection == nullptr || removing_.contains(connectionId)) {
        return;
    }
    // A disconnect handler that closes the same connection again does not run the removal twice.
    removing_.insert(connectionId);
    disconnected_.Invoke(*connection);
    // The connection's player and the objects it owns go with it, on the server and every client.
    std::vector<Engine::GameObject*> owned;
    for (auto& [netId, ref] : spawned_) {
        if (NetworkIdentity* identity = ref.Get()) {
            auto& observers = identity->MutableObservers();
            std::erase(observers, connectionId);
            if (identity->ownerConnectionId() == connectionId) {
                owned.push_back(identity->gameObject());
            }
        }
    }
    for (Engine::GameObject* object : owned) {
        Destroy(object);
    }
    connections_.erase(connectionId);
    removing_.erase(connectionId);
}

void NetworkServer::SendBytesToAll(std::span<const std::uint8_t> bytes, int channel, bool readyOnly) {
    for (auto& [id, connection] : connections_) {
        if (!readyOnly || connection->isReady()) {
            connection->SendBytes(bytes, channel);
        }
    }
}

void NetworkServer::DeliverLocal(std::span<const std::uint8_t> bytes) {
    NetworkConnectionToClient* local = LocalConnection();
    if (local != nullptr && local->localClient() != nullptr) {
        local->localClient()->EnqueueLocal(bytes);
    }
}

void NetworkServer::Receive() {
    if (!listening_) {
        return;
    }
    transport_.Poll(Engine::Action<const TransportEvent&>::Bind<&NetworkServer::OnTransportEvent>(this));
    ProcessLocalQueue();
}

void NetworkServer::ProcessLocalQueue() {
    // Messages of the host's client, in the order it sent them.
    auto queue = std::move(localQueue_);
    localQueue_.clear();
    for (const auto& bytes : queue) {
        if (NetworkConnectionToClient* local = LocalConnection()) {
            HandleData(*local, bytes);
        }
    }
}

void NetworkServer::OnTransportEvent(const TransportEvent& event) {
    switch (event.type) {
    case TransportEventType::Connected:
        OnConnected(event.connectionId);
        break;
    case TransportEventType::Data:
        if (NetworkConnectionToClient* connection = Connection(event.connectionId)) {
            HandleData(*connection, event.data);
        }
        break;
    case TransportEventType::Disconnected:
        RemoveConnection(event.connectionId);
        break;
    }
}

void NetworkServer::OnConnected(int connectionId) {
    auto connection = std::make_unique<NetworkConnectionToClient>(*this, &transport_, connectionId);
    connection->SetLastMessageTime(NetworkTime::LocalTime());
    auto& added = *connection;
    if (connections_.size() >= static_cast<std::size_t>(MaxConnections())) {
        Engine::Debug::LogWarning("Refusing connection " + std::to_string(connectionId) +
                                  ": the server is full");
        DisconnectMessage message;
        message.reason = "server full";
        added.Send(message, Transport::ReliableChannel);
        transport_.Disconnect(connectionId);
        return;
    }
    connections_[connectionId] = std::move(connection);
    connected_.Invoke(added);
    // A joining client first loads the server's current scene.
    if (Connection(connectionId) != nullptr) {
        SceneMessage scene;
        scene.sceneName = SceneName();
        scene.sceneChange = sceneChange_;
        added.Send(scene, Transport::ReliableChannel);
    }
}

void NetworkServer::HandleData(NetworkConnectionToClient& connection, std::span<const std::uint8_t> bytes) {
    const int id = connection.connectionId();
    if (bytes.size() > settings_.maxMessageSize) {
        Engine::Debug::LogWarning("Closing connection " + std::to_string(id) + ": message of " +
                                  std::to_string(bytes.size()) + " bytes is too large");
        Disconnect(connection, "message too large");
        return;
    }
    connection.SetLastMessageTime(NetworkTime::LocalTime());
    NetworkReader reader(bytes);
    std::uint16_t messageId = 0;
    const DispatchResult result = handlers_.Dispatch(connection, reader, messageId);
    if (result == DispatchResult::Handled) {
        return;
    }
    // The handler may have closed the connection already.
    NetworkConnectionToClient* still = Connection(id);
    if (still == nullptr) {
        return;
    }
    if (result == DispatchResult::UnknownId) {
        Engine::Debug::LogWarning("Closing connection " + std::to_string(id) + ": unknown message id " +
                                  std::to_string(messageId));
    } else {
        Engine::Debug::LogWarning("Closing connection " + std::to_string(id) + ": message " +
                                  std::to_string(messageId) + " could not be read");
    }
    if (!still->IsLocal()) {
        Disconnect(*still, "malformed message");
    }
}

void NetworkServer::RegisterBuiltInHandlers() {
    handlers_.Register<ReadyMessage>(
        Engine::Action<NetworkConnection&, ReadyMessage&>([this](NetworkConnection& c, ReadyMessage& m) {
            OnReady(static_cast<NetworkConnectionToClient&>(c), m);
        }));
    handlers_.Register<AddPlayerMessage>(Engine::Action<NetworkConnection&, AddPlayerMessage&>(
        [this](NetworkConnection& c, AddPlayerMessage& m) {
            OnAddPlayer(static_cast<NetworkConnectionToClient&>(c), m);
        }));
    handlers_.Register<CommandMessage>(
        Engine::Action<NetworkConnection&, CommandMessage&>([this](NetworkConnection& c, CommandMessage& m) {
            OnCommand(static_cast<NetworkConnectionToClient&>(c), m);
        }));
    handlers_.Register<NetworkPingMessage>(Engine::Action<NetworkConnection&, NetworkPingMessage&>(
        [this](NetworkConnection& c, NetworkPingMessage& m) {
            OnPing(static_cast<NetworkConnectionToClient&>(c), m);
        }));
}

void NetworkServer::OnPing(NetworkConnectionToClient& connection, NetworkPingMessage& message) {
    NetworkPongMessage pong;
    pong.clientTime = message.clientTime;
    pong.serverTime = NetworkTime::LocalTime();
    connection.Send(pong, Transport::UnreliableChannel);
}

void NetworkServer::OnReady(NetworkConnectionToClient& connection, ReadyMessage& message) {
    if (message.sceneChange != sceneChange_) {
        Engine::Debug::Log("Ready of connection " + std::to_string(connection.connectionId()) +
                           " answers an earlier scene change; waiting for the current one");
        return;
    }
    if (sceneLoading_) {
        connection.pendingReady = message.sceneChange;
        return;
    }
    SetClientReady(connection);
}

void NetworkServer::OnAddPlayer(NetworkConnectionToClient& connection, AddPlayerMessage&) {
    if (!connection.isReady()) {
        Engine::Debug::LogWarning("Player requested while connection " +
                                  std::to_string(connection.connectionId()) + " is not ready");
        return;
    }
    if (connection.identity() != nullptr) {
        Engine::Debug::LogWarning("Connection " + std::to_string(connection.connectionId()) +
                                  " already has a player object");
        return;
    }
    if (playerTemplate_ == nullptr) {
        return;
    }
    Engine::GameObject* player = Engine::Instantiate(playerTemplate_);
    if (player != nullptr) {
        AddPlayerForConnection(connection, player);
    }
}

} // namespace Netcode
