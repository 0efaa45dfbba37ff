#include "netcode/NetworkClient.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "netcode/NetworkBehaviour.h"
#include "netcode/NetworkIdentity.h"
#include "netcode/NetworkMessages.h"
#include "netcode/NetworkServer.h"

#include <algorithm>
#include <vector>

namespace Netcode {

namespace {
std::vector<NetworkClient*>& ActiveClients() {
    static std::vector<NetworkClient*> clients;
    return clients;
}
} // namespace

NetworkClient::NetworkClient() {
    RegisterBuiltInHandlers();
}

NetworkClient::~NetworkClient() {
    Disconnect();
    std::erase(ActiveClients(), this);
}

NetworkClient* NetworkClient::Active() {
    return ActiveClients().empty() ? nullptr : ActiveClients().front();
}

bool NetworkClient::Connect(const std::string& address, std::uint16_t port) {
    if (active_) {
        Engine::Debug::LogWarning("Client is already connecting or connected");
        return false;
    }
    transport_.Simulation() = settings_.simulation;
    transport_.SetMaximumPacketSize(settings_.maxMessageSize);
    transport_.SetClock(Engine::Func<double>(&NetworkTime::LocalTime));
    if (!transport_.Connect(address, port)) {
        return false;
    }
    connection_ = std::make_unique<NetworkConnectionToServer>(*this, &transport_, nullptr);
    active_ = true;
    connected_ = false;
    ready_ = false;
    sceneChange_ = 0;
    disconnectReason_.clear();
    time_.Reset();
    traffic_.Restart(transport_.Counters(), NetworkTime::LocalTime());
    ActiveClients().push_back(this);
    Hook(true);
    return true;
}

bool NetworkClient::ConnectHost(NetworkServer& server) {
    if (active_) {
        Engine::Debug::LogWarning("Client is already connecting or connected");
        return false;
    }
    if (!server.IsActive()) {
        Engine::Debug::LogError("ConnectHost: the server is not active");
        return false;
    }
    connection_ = std::make_unique<NetworkConnectionToServer>(*this, nullptr, &server);
    active_ = true;
    connected_ = true;
    disconnectReason_.clear();
    time_.Reset();
    ActiveClients().push_back(this);
    Hook(true);
    NetworkConnectionToClient& local = server.AddLocalConnection(*this);
    connection_->SetLastMessageTime(NetworkTime::LocalTime());
    connectedEvent_.Invoke();
    // The host shares the server's scene: ready at once, the player is asked for like any client's.
    ready_ = true;
    server.SetClientReady(local);
    if (addPlayerOnReady) {
        Send(AddPlayerMessage{});
    }
    return true;
}

void NetworkClient::Hook(bool add) {
    if (add == hooked_) {
        return;
    }
    const auto receive = Engine::Action<>::Bind<&NetworkClient::Receive>(this);
    const auto update = Engine::Action<>::Bind<&NetworkClient::Update>(this);
    // Removal uses the point it was added at, whatever the settings say now.
    if (add) {
        hookedPoint_ = LoopPointOf(settings_.ClientReceive);
        receiveInUpdate_ = !hookedPoint_.has_value();
    }
    const auto point = hookedPoint_;
    if (add) {
        if (point) {
            Engine::PlayerLoop::Add(point->first, receive, point->second);
        }
        Engine::PlayerLoop::Add(UpdatePoint, update, ClientUpdateOrder);
    } else {
        if (point) {
            Engine::PlayerLoop::Remove(point->first, receive);
        }
        Engine::PlayerLoop::Remove(UpdatePoint, update);
    }
    hooked_ = add;
}

void NetworkClient::ClearSpawned() {
    auto spawned = std::move(spawned_);
    spawned_.clear();
    for (auto& [netId, ref] : spawned) {
        NetworkIdentity* identity = ref.Get();
        if (identity == nullptr || identity->client() != this) {
            continue;
        }
        for (NetworkBehaviour* behaviour : identity->NetworkBehaviours()) {
            if (behaviour->IsAlive()) {
                behaviour->OnStopClient();
            }
        }
        const bool shared = identity->server() != nullptr;
        identity->UnbindClient();
        if (!shared) {
            Engine::Object::Destroy(identity->gameObject());
        }
    }
}

void NetworkClient::Disconnect() {
    if (!active_) {
        return;
    }
    if (connection_ && connection_->IsLocal()) {
        if (NetworkServer* server = connection_->localServer();
            server != nullptr && server->LocalConnection() != nullptr) {
            server->Disconnect(*server->LocalConnection());
        }
    }
    FinishDisconnect();
}

void NetworkClient::FinishDisconnect() {
    const bool wasActive = active_;
    ClearSpawned();
    transport_.Flush();
    transport_.Stop();
    Hook(false);
    active_ = false;
    connected_ = false;
    ready_ = false;
    localQueue_.clear();
    std::erase(ActiveClients(), this);
    if (wasActive) {
        disconnectedEvent_.Invoke();
    }
    connection_.reset();
}

void NetworkClient::Ready() {
    if (!connected_) {
        Engine::Debug::LogError("Ready: the client is not connected");
        return;
    }
    // Objects that a scene load destroyed leave the table before the server sends the new ones.
    std::erase_if(spawned_, [](const auto& entry) { return !entry.second; });
    ready_ = true;
    ReadyMessage message;
    message.sceneChange = sceneChange_;
    Send(message);
    if (addPlayerOnReady && localPlayer() == nullptr) {
        Send(AddPlayerMessage{});
    }
}

NetworkIdentity* NetworkClient::FindSpawned(std::uint32_t netId) const {
    const auto it = spawned_.find(netId);
    return it == spawned_.end() ? nullptr : it->second.Get();
}

NetworkIdentity* NetworkClient::localPlayer() const {
    for (const auto& [netId, ref] : spawned_) {
        if (NetworkIdentity* identity = ref.Get(); identity != nullptr && identity->isLocalPlayer()) {
            return identity;
        }
    }
    return nullptr;
}

void NetworkClient::EnqueueLocal(std::span<const std::uint8_t> bytes) {
    LocalItem item;
    item.bytes.assign(bytes.begin(), bytes.end());
    localQueue_.push_back(std::move(item));
}

void NetworkClient::Receive() {
    if (!active_) {
        return;
    }
    transport_.Poll(Engine::Action<const TransportEvent&>::Bind<&NetworkClient::OnTransportEvent>(this));
    ProcessLocalQueue();
}

void NetworkClient::ProcessLocalQueue() {
    while (active_ && !localQueue_.empty()) {
        auto queue = std::move(localQueue_);
        localQueue_.clear();
        for (auto& item : queue) {
            if (!active_) {
                return;
            }
            switch (item.kind) {
            case LocalItem::Kind::Message:
                HandleData(item.bytes);
                break;
            case LocalItem::Kind::Bind:
                if (NetworkIdentity* identity = item.identity.Get();
                    identity != nullptr && identity->isServer()) {
                    BindHostObjectNow(*identity, item.isOwner);
                }
                break;
            case LocalItem::Kind::Unbind:
                if (NetworkIdentity* identity = item.identity.Get()) {
                    UnbindHostObject(*identity, item.netId);
                }
                break;
            }
        }
    }
}

void NetworkClient::Update() {
    if (!active_) {
        return;
    }
    if (receiveInUpdate_) {
        Receive();
    }
    // A host's client gets what its server sent this frame in the same frame, in send order.
    ProcessLocalQueue();
    if (connected_ && !isHost() && time_.PingDue()) {
        NetworkPingMessage ping;
        ping.clientTime = NetworkTime::LocalTime();
        Send(ping, Transport::UnreliableChannel);
    }
    transport_.Flush();
    traffic_.Update(transport_.Counters(), NetworkTime::LocalTime());
}

void NetworkClient::OnTransportEvent(const TransportEvent& event) {
    switch (event.type) {
    case TransportEventType::Connected:
        connected_ = true;
        connection_->SetLastMessageTime(NetworkTime::LocalTime());
        connectedEvent_.Invoke();
        break;
    case TransportEventType::Data:
        HandleData(event.data);
        break;
    case TransportEventType::Disconnected:
        FinishDisconnect();
        break;
    }
}

void NetworkClient::HandleData(std::span<const std::uint8_t> bytes) {
    if (!connection_) {
        return;
    }
    connection_->SetLastMessageTime(NetworkTime::LocalTime());
    NetworkReader reader(bytes);
    std::uint16_t id = 0;
    const DispatchResult result = handlers_.Dispatch(*connection_, reader, id);
    if (result == DispatchResult::Handled || !active_) {
        return;
    }
    Engine::Debug::LogWarning(std::string(result == DispatchResult::UnknownId ? "Unknown" : "Unreadable") +
                              " message " + std::to_string(id) + " from the server; disconnecting");
    Disconnect();
}

void NetworkClient::RegisterBuiltInHandlers() {
    handlers_.Register<SceneMessage>(Engine::Action<NetworkConnection&, SceneMessage&>(
        [this](NetworkConnection&, SceneMessage& m) { OnScene(m); }));
    handlers_.Register<SpawnMessage>(Engine::Action<NetworkConnection&, SpawnMessage&>(
        [this](NetworkConnection&, SpawnMessage& m) { OnSpawn(m); }));
    handlers_.Register<ObjectDestroyMessage>(Engine::Action<NetworkConnection&, ObjectDestroyMessage&>(
        [this](NetworkConnection&, ObjectDestroyMessage& m) { OnDestroyMessage(m); }));
    handlers_.Register<EntityStateMessage>(Engine::Action<NetworkConnection&, EntityStateMessage&>(
        [this](NetworkConnection&, EntityStateMessage& m) { OnEntityState(m); }));
    handlers_.Register<RpcMessage>(Engine::Action<NetworkConnection&, RpcMessage&>(
        [this](NetworkConnection&, RpcMessage& m) { OnRpc(m); }));
    handlers_.Register<NetworkPongMessage>(Engine::Action<NetworkConnection&, NetworkPongMessage&>(
        [this](NetworkConnection&, NetworkPongMessage& m) { OnPong(m); }));
    handlers_.Register<DisconnectMessage>(Engine::Action<NetworkConnection&, DisconnectMessage&>(
        [this](NetworkConnection&, DisconnectMessage& m) { OnDisconnectMessage(m); }));
}

void NetworkClient::OnPong(NetworkPongMessage& message) {
    time_.OnPong(message.clientTime, message.serverTime);
}

void NetworkClient::OnDisconnectMessage(DisconnectMessage& message) {
    disconnectReason_ = message.reason;
}

void NetworkClient::OnScene(SceneMessage& message) {
    ready_ = false;
    sceneChange_ = message.sceneChange;
    const std::uint32_t change = message.sceneChange;
    const std::string name = message.sceneName;
    // A server in this process has loaded the scene for the whole engine already.
    const bool loadedHere = NetworkServer::active() && Engine::SceneManager::GetActiveScene().name() == name;
    if (loadedHere || name.empty()) {
        sceneLoadedEvent_.Invoke(name);
        Ready();
        return;
    }
    if (!Engine::SceneManager::SceneExists(name)) {
        Engine::Debug::LogError("The server's scene " + name + " is unknown here");
        return;
    }
    std::weak_ptr<int> alive = lifetime_;
    // A load overtaken by a later scene message reports nothing: only the last one is answered.
    Engine::SceneManager::LoadScene(name, Engine::Action<>([this, name, change, alive] {
                                        if (!alive.expired() && connected_ && change == sceneChange_) {
                                            sceneLoadedEvent_.Invoke(name);
                                            Ready();
                                        }
                                    }));
}

} // namespace Netcode
