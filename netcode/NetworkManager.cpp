#include "netcode/NetworkManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "netcode/NetworkSettingsAsset.h"
#include "netcode/SpawnRegistry.h"

namespace Netcode {

namespace {
Engine::Ref<NetworkManager>& Singleton() {
    static Engine::Ref<NetworkManager> manager;
    return manager;
}
} // namespace

NetworkManager::~NetworkManager() = default;

NetworkManager* NetworkManager::singleton() {
    return Singleton().Get();
}

bool NetworkManager::isNetworkActive() const {
    return (server_ && server_->IsActive()) || (client_ && client_->IsActive());
}

void NetworkManager::RegisterSpawnables() {
    ResolveSpawnables(settings);
    for (const auto& asset : settings.spawnable) {
        if (asset.resolved != nullptr) {
            SpawnRegistry::Register(asset.assetId, const_cast<Engine::GameObject*>(asset.resolved));
        }
    }
    if (settings.playerAsset.resolved != nullptr) {
        SpawnRegistry::Register(settings.playerAsset.assetId,
                                const_cast<Engine::GameObject*>(settings.playerAsset.resolved));
    }
}

bool NetworkManager::StartServer(std::uint16_t port) {
    const StateChange change(*this);
    if (server_ && server_->IsActive()) {
        Engine::Debug::LogWarning("Server already started");
        return false;
    }
    RegisterSpawnables();
    server_ = std::make_unique<NetworkServer>();
    server_->Settings() = settings;
    server_->SetPlayerTemplate(settings.autoCreatePlayer ? settings.playerAsset.resolved : nullptr);
    server_->OnConnected().Add([this](NetworkConnectionToClient& c) { OnServerConnect(c); });
    server_->OnDisconnected().Add([this](NetworkConnectionToClient& c) { OnServerDisconnect(c); });
    server_->OnSceneChanged().Add([this](const std::string&) { const StateChange changed(*this); });
    if (!server_->Listen(port)) {
        server_.reset();
        return false;
    }
    Singleton() = this;
    OnStartServer();
    serverStarted_.Invoke();
    return true;
}

void NetworkManager::MakeClient() {
    client_ = std::make_unique<NetworkClient>();
    client_->Settings() = settings;
    client_->addPlayerOnReady = settings.autoCreatePlayer && settings.playerAsset.resolved != nullptr;
    client_->OnConnected().Add([this] {
        OnClientConnect();
        clientConnected_.Invoke();
    });
    client_->OnDisconnected().Add([this] {
        const StateChange change(*this);
        OnClientDisconnect();
        clientDisconnected_.Invoke();
    });
}

bool NetworkManager::StartClient(const std::string& address, std::uint16_t port) {
    const StateChange change(*this);
    if (client_ && client_->IsActive()) {
        Engine::Debug::LogWarning("Client already started");
        return false;
    }
    RegisterSpawnables();
    MakeClient();
    if (!client_->Connect(address.empty() ? settings.defaultNetworkAddress : address, port)) {
        client_.reset();
        return false;
    }
    Singleton() = this;
    OnStartClient();
    return true;
}

bool NetworkManager::StartHost(std::uint16_t port) {
    const StateChange change(*this);
    if (!StartServer(port)) {
        return false;
    }
    MakeClient();
    if (!client_->ConnectHost(*server_)) {
        client_.reset();
        StopServer();
        return false;
    }
    OnStartClient();
    return true;
}

void NetworkManager::StopClient() {
    const StateChange change(*this);
    if (!client_) {
        return;
    }
    client_->Disconnect();
    OnStopClient();
    client_.reset();
}

void NetworkManager::StopServer() {
    const StateChange change(*this);
    if (!server_ || stoppingServer_) {
        return;
    }
    // The stop hooks run while the server is still up, so they can end the match over it: destroy its
    // objects on the network and tell its players why they go.
    stoppingServer_ = true;
    OnStopServer();
    serverStopped_.Invoke();
    server_->Shutdown();
    server_.reset();
    stoppingServer_ = false;
}

void NetworkManager::StopHost() {
    const StateChange change(*this);
    StopClient();
    StopServer();
}

void NetworkManager::ServerChangeScene(const std::string& sceneName) {
    if (!server_ || !server_->IsActive()) {
        Engine::Debug::LogError("ServerChangeScene: the server is not active");
        return;
    }
    server_->ChangeScene(sceneName);
}

void NetworkManager::OnDestroy() {
    StopHost();
    if (Singleton() == this) {
        Singleton().Reset();
    }
}

} // namespace Netcode
