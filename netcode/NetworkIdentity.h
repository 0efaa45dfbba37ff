#pragma once
// Makes a game object networked: its net id, the asset id of its template, its scene id when placed in a
// scene, its owner connection and its observers.
//
// The server hands out net ids so that the low 16 bits are unique among live objects (pose messages
// address objects by them). Each side binds its own instance: the server's object, a client's copy, or on
// a host one shared instance bound to both. Copies made by Instantiate take only the designer values
// (asset id, scene id); everything else is run-time state of the side that binds the copy.

#include "engine/core/Behaviour.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Netcode {

class NetworkBehaviour;
class NetworkClient;
class NetworkConnection;
class NetworkConnectionToClient;
class NetworkServer;

class NetworkIdentity final : public Engine::Behaviour {
    ENGINE_TYPE("Netcode.NetworkIdentity")
public:
    NetworkIdentity() = default;
    NetworkIdentity& operator=(const NetworkIdentity& other);

    std::uint32_t netId() const { return netId_; }
    const std::string& assetId() const { return assetId_; }
    void SetAssetId(std::string assetId) { assetId_ = std::move(assetId); }
    std::uint64_t sceneId() const { return sceneId_; }
    void SetSceneId(std::uint64_t sceneId) { sceneId_ = sceneId; }

    /// Spawned on an active server in this process.
    bool isServer() const;
    /// Spawned on an active client in this process (a host's shared instance is both).
    bool isClient() const;
    bool isServerOnly() const { return isServer() && !isClient(); }
    bool isClientOnly() const { return isClient() && !isServer(); }
    /// The player object of this process's client.
    bool isLocalPlayer() const { return isLocalPlayer_; }
    /// This client owns the object (commands from it are accepted).
    bool isOwned() const { return isOwned_; }
    /// Made by a client from a server's spawn message: a client's copy, also in a process that runs a
    /// server beside the client (where the process-wide server flag is set for the copy too).
    bool isClientCopy() const { return isClientCopy_; }
    void MarkClientCopy() { isClientCopy_ = true; }

    /// On the server: the owner's connection, or null.
    NetworkConnectionToClient* connectionToClient() const;
    int ownerConnectionId() const { return ownerConnectionId_; }
    /// On a client: its connection to the server, or null.
    NetworkConnection* connectionToServer() const;
    /// Connection ids of the clients that see this object (server).
    const std::vector<int>& observers() const { return observers_; }

    NetworkServer* server() const { return server_; }
    NetworkClient* client() const { return client_; }

    /// The networked behaviours of the object, in component order (their index is their wire index).
    const std::vector<NetworkBehaviour*>& NetworkBehaviours();

    // Binding, by the server and the clients.
    void BindServer(NetworkServer* server, std::uint32_t netId, int ownerConnectionId);
    void BindClient(NetworkClient* client, std::uint32_t netId, bool isOwned, bool isLocalPlayer);
    void UnbindServer();
    void UnbindClient();
    std::vector<int>& MutableObservers() { return observers_; }
    void SetOwner(int connectionId) { ownerConnectionId_ = connectionId; }

protected:
    void OnDestroy() override;

private:
    std::string assetId_;
    std::uint64_t sceneId_ = 0;
    std::uint32_t netId_ = 0;
    NetworkServer* server_ = nullptr;
    NetworkClient* client_ = nullptr;
    int ownerConnectionId_ = -1;
    bool isOwned_ = false;
    bool isLocalPlayer_ = false;
    bool isClientCopy_ = false;
    std::vector<int> observers_;
    std::vector<NetworkBehaviour*> behaviours_;
    bool behavioursCollected_ = false;
};

} // namespace Netcode
