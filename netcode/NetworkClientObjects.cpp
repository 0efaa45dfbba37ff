// A client's copies of the spawned objects: creating them, applying state and calls, destroying them.

#include "engine/core/Find.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "netcode/NetworkBehaviour.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkIdentity.h"
#include "netcode/NetworkMessages.h"
#include "netcode/NetworkServer.h"
#include "netcode/ObjectState.h"
#include "netcode/RemoteCalls.h"
#include "netcode/SpawnRegistry.h"

#include <algorithm>

namespace Netcode {

namespace {
int copiesBeingMade = 0;

/// Marks the span of a copy's instantiation, also when a component's wake throws.
struct MakingCopyScope {
    MakingCopyScope() { ++copiesBeingMade; }
    ~MakingCopyScope() { --copiesBeingMade; }
    MakingCopyScope(const MakingCopyScope&) = delete;
    MakingCopyScope& operator=(const MakingCopyScope&) = delete;
};
} // namespace

bool NetworkClient::MakingCopy() {
    return copiesBeingMade > 0;
}

NetworkIdentity* NetworkClient::InstantiateFor(const SpawnMessage& message) {
    const MakingCopyScope making;
    Engine::GameObject* object = nullptr;
    if (message.sceneId != 0) {
        NetworkIdentity* original = nullptr;
        for (NetworkIdentity* candidate : Engine::FindObjectsOfType<NetworkIdentity>(true)) {
            if (candidate->sceneId() != message.sceneId) {
                continue;
            }
            if (candidate->server() == nullptr && candidate->client() == nullptr) {
                object = candidate->gameObject();
                break;
            }
            if (original == nullptr && candidate->server() != nullptr) {
                original = candidate;
            }
        }
        // In the server's process the scene holds the server's object only: this client gets a clone.
        if (object == nullptr && original != nullptr) {
            object = Engine::Instantiate(original->gameObject(), message.position, message.rotation);
        }
    } else if (Engine::GameObject* prefab = SpawnRegistry::Find(message.assetId)) {
        object = Engine::Instantiate(prefab, message.position, message.rotation);
    }
    if (object == nullptr) {
        Engine::Debug::LogError("Could not spawn object [netId=" + std::to_string(message.netId) +
                                "] asset id '" + message.assetId + "' scene id " +
                                std::to_string(message.sceneId));
        return nullptr;
    }
    object->transform()->SetPositionAndRotation(message.position, message.rotation);
    object->transform()->SetLocalScale(message.scale);
    auto* identity = object->GetComponent<NetworkIdentity>();
    if (identity == nullptr) {
        Engine::Debug::LogError("Spawned object " + object->name() + " has no NetworkIdentity");
        Engine::Object::Destroy(object);
        return nullptr;
    }
    identity->MarkClientCopy();
    return identity;
}

void NetworkClient::OnSpawn(SpawnMessage& message) {
    if (NetworkIdentity* existing = FindSpawned(message.netId)) {
        // Sent again (after a scene change): the state is refreshed.
        if (!ObjectState::Read(*existing, message.payload, true)) {
            RefuseSpawn(message.netId);
            return;
        }
        spawnedEvent_.Invoke(existing);
        return;
    }
    NetworkIdentity* identity = InstantiateFor(message);
    if (identity == nullptr) {
        return;
    }
    identity->BindClient(this, message.netId, message.isOwner, message.isLocalPlayer);
    spawned_[message.netId] = identity;
    if (!ObjectState::Read(*identity, message.payload, true)) {
        // No half-set object stays behind: the copy goes before anything else sees it.
        spawned_.erase(message.netId);
        identity->UnbindClient();
        Engine::Object::DestroyImmediate(identity->gameObject());
        RefuseSpawn(message.netId);
        return;
    }
    const auto behaviours = identity->NetworkBehaviours();
    for (NetworkBehaviour* behaviour : behaviours) {
        behaviour->OnStartClient();
    }
    if (message.isOwner) {
        for (NetworkBehaviour* behaviour : behaviours) {
            behaviour->OnStartAuthority();
        }
    }
    if (message.isLocalPlayer) {
        for (NetworkBehaviour* behaviour : behaviours) {
            behaviour->OnStartLocalPlayer();
        }
    }
    spawnedEvent_.Invoke(identity);
}

void NetworkClient::RefuseSpawn(std::uint32_t netId) {
    // A server whose spawns cannot be read is not one this client can follow.
    Engine::Debug::LogWarning("Spawn state of [netId=" + std::to_string(netId) +
                              "] could not be read; disconnecting");
    Disconnect();
}

void NetworkClient::BindHostObject(NetworkIdentity& identity, bool isOwner) {
    const bool unbindQueued = std::any_of(localQueue_.begin(), localQueue_.end(), [&](const LocalItem& item) {
        return item.kind == LocalItem::Kind::Unbind && item.identity.Get() == &identity;
    });
    if (unbindQueued) {
        // Unspawned and spawned again in one frame: this client lets go of the old spawn first.
        LocalItem item;
        item.kind = LocalItem::Kind::Bind;
        item.identity = &identity;
        item.isOwner = isOwner;
        localQueue_.push_back(std::move(item));
        return;
    }
    BindHostObjectNow(identity, isOwner);
}

void NetworkClient::BindHostObjectNow(NetworkIdentity& identity, bool isOwner) {
    const bool isLocalPlayer = isOwner && connection_ && identity.server() != nullptr &&
                               identity.server()->LocalConnection() != nullptr &&
                               identity.server()->LocalConnection()->identity() == &identity;
    const bool known = identity.client() == this;
    identity.BindClient(this, identity.netId(), isOwner, isLocalPlayer);
    spawned_[identity.netId()] = &identity;
    if (!known) {
        const auto behaviours = identity.NetworkBehaviours();
        for (NetworkBehaviour* behaviour : behaviours) {
            behaviour->OnStartClient();
        }
        if (isOwner) {
            for (NetworkBehaviour* behaviour : behaviours) {
                behaviour->OnStartAuthority();
            }
        }
        if (isLocalPlayer) {
            for (NetworkBehaviour* behaviour : behaviours) {
                behaviour->OnStartLocalPlayer();
            }
        }
    }
    spawnedEvent_.Invoke(&identity);
}

void NetworkClient::EnqueueUnbindHostObject(NetworkIdentity& identity) {
    LocalItem item;
    item.kind = LocalItem::Kind::Unbind;
    item.identity = &identity;
    item.netId = identity.netId();
    localQueue_.push_back(std::move(item));
}

void NetworkClient::UnbindHostObject(NetworkIdentity& identity, std::uint32_t netId) {
    if (identity.client() != this) {
        return;
    }
    for (NetworkBehaviour* behaviour : identity.NetworkBehaviours()) {
        if (behaviour->IsAlive()) {
            behaviour->OnStopClient();
        }
    }
    if (const auto it = spawned_.find(netId); it != spawned_.end() && it->second.Get() == &identity) {
        spawned_.erase(it);
    }
    identity.UnbindClient();
}

void NetworkClient::OnIdentityDestroyed(NetworkIdentity& identity) {
    // An unspawn still queued for it is done now, while the object can still take its stop hooks.
    for (auto& item : localQueue_) {
        if (item.kind == LocalItem::Kind::Unbind && item.identity.Get() == &identity) {
            item.identity = nullptr;
            UnbindHostObject(identity, item.netId);
        }
    }
    const auto it = spawned_.find(identity.netId());
    if (it != spawned_.end() && (it->second.Get() == &identity || it->second.Get() == nullptr)) {
        spawned_.erase(it);
    }
    identity.UnbindClient();
}

void NetworkClient::OnDestroyMessage(ObjectDestroyMessage& message) {
    NetworkIdentity* identity = FindSpawned(message.netId);
    spawned_.erase(message.netId);
    if (identity == nullptr) {
        return;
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

void NetworkClient::OnEntityState(EntityStateMessage& message) {
    NetworkIdentity* identity = FindSpawned(message.netId);
    if (identity == nullptr) {
        Engine::Debug::LogWarning("State for an unknown object [netId=" + std::to_string(message.netId) +
                                  "]");
        return;
    }
    if (identity->server() != nullptr) {
        return; // a host's shared instance has the state already
    }
    if (!ObjectState::Read(*identity, message.payload, false)) {
        Engine::Debug::LogWarning("State of [netId=" + std::to_string(message.netId) + "] could not be read");
    }
}

void NetworkClient::OnRpc(RpcMessage& message) {
    NetworkIdentity* identity = FindSpawned(message.netId);
    if (identity == nullptr) {
        Engine::Debug::LogWarning("Call for an unknown object [netId=" + std::to_string(message.netId) + "]");
        return;
    }
    const auto& behaviours = identity->NetworkBehaviours();
    if (message.componentIndex >= behaviours.size()) {
        Engine::Debug::LogWarning("Call for a missing component [netId=" + std::to_string(message.netId) +
                                  "]");
        return;
    }
    NetworkBehaviour& behaviour = *behaviours[message.componentIndex];
    NetworkReader reader(message.payload);
    CallResult result =
        RemoteCalls::Invoke(RemoteCallType::ClientRpc, behaviour, message.functionHash, reader, nullptr);
    if (result == CallResult::Unknown) {
        result =
            RemoteCalls::Invoke(RemoteCallType::TargetRpc, behaviour, message.functionHash, reader, nullptr);
    }
    if (result == CallResult::Unknown) {
        Engine::Debug::LogWarning("Unknown call " + std::to_string(message.functionHash) +
                                  " [netId=" + std::to_string(message.netId) + "]");
    } else if (result == CallResult::BadArguments) {
        Engine::Debug::LogWarning("Call arguments for [netId=" + std::to_string(message.netId) +
                                  "] could not be read; the call is dropped");
    }
}

} // namespace Netcode
