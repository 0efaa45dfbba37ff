#pragma once
// The component that starts and stops the server, the client or both (host), with its settings.
//
// It owns its NetworkServer and NetworkClient. Events: server started and stopped (raised while the server
// is still active, just before it shuts down), client connected and disconnected (also on a local stop).
// Override the virtual hooks in a subclass, or subscribe to the events. Destroying the manager stops whatever
// it runs. singleton() is the live manager that started last.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkServer.h"
#include "netcode/NetworkSettings.h"

#include <memory>
#include <string>

namespace Netcode {

class NetworkManager : public Engine::Behaviour {
    ENGINE_TYPE("Netcode.NetworkManager")
public:
    NetworkManager() = default;
    ~NetworkManager() override;
    /// Copies take the settings only.
    NetworkManager& operator=(const NetworkManager& other) {
        Behaviour::operator=(other);
        settings = other.settings;
        return *this;
    }

    static NetworkManager* singleton();

    NetworkSettings settings;

    /// Port 0 picks a free port (see server()->Port()).
    bool StartServer(std::uint16_t port);
    bool StartClient(const std::string& address, std::uint16_t port);
    bool StartHost(std::uint16_t port);
    void StopServer();
    void StopClient();
    void StopHost();
    /// Moves the server and all its clients to another scene.
    void ServerChangeScene(const std::string& sceneName);

    NetworkServer* server() const { return server_.get(); }
    NetworkClient* client() const { return client_.get(); }
    bool isNetworkActive() const;

    Engine::Event<>& OnServerStarted() { return serverStarted_; }
    Engine::Event<>& OnServerStopped() { return serverStopped_; }
    Engine::Event<>& OnClientConnected() { return clientConnected_; }
    Engine::Event<>& OnClientDisconnected() { return clientDisconnected_; }

protected:
    void OnDestroy() override;

    virtual void OnStartServer() {}
    virtual void OnStopServer() {}
    virtual void OnStartClient() {}
    virtual void OnStopClient() {}
    virtual void OnServerConnect(NetworkConnectionToClient& /*connection*/) {}
    virtual void OnServerDisconnect(NetworkConnectionToClient& /*connection*/) {}
    virtual void OnClientConnect() {}
    virtual void OnClientDisconnect() {}
    /// After a start or stop of the server, the client or the host has finished, after the server's scene
    /// change has completed, and after the client has disconnected on its own: once per outermost step,
    /// so a host start or stop reports only its end state.
    virtual void OnNetworkStateChanged() {}

private:
    /// Reports the state change when the outermost step that made it ends.
    class StateChange {
    public:
        explicit StateChange(NetworkManager& manager) : manager_(manager) { ++manager_.changing_; }
        ~StateChange() {
            if (--manager_.changing_ == 0) {
                manager_.OnNetworkStateChanged();
            }
        }
        StateChange(const StateChange&) = delete;
        StateChange& operator=(const StateChange&) = delete;

    private:
        NetworkManager& manager_;
    };

    void RegisterSpawnables();
    void MakeClient();

    int changing_ = 0;
    bool stoppingServer_ = false;
    std::unique_ptr<NetworkServer> server_;
    std::unique_ptr<NetworkClient> client_;
    Engine::Event<> serverStarted_;
    Engine::Event<> serverStopped_;
    Engine::Event<> clientConnected_;
    Engine::Event<> clientDisconnected_;
};

} // namespace Netcode
