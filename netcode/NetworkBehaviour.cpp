#include "netcode/NetworkBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkMessages.h"
#include "netcode/NetworkServer.h"
#include "netcode/RemoteCalls.h"

#include <algorithm>

namespace Netcode {

NetworkIdentity* NetworkBehaviour::netIdentity() const {
    if (!identity_) {
        identity_ = GetComponent<NetworkIdentity>();
    }
    return identity_.Get();
}

std::uint32_t NetworkBehaviour::netId() const {
    const NetworkIdentity* identity = netIdentity();
    return identity != nullptr ? identity->netId() : 0;
}

bool NetworkBehaviour::isServer() const {
    const NetworkIdentity* identity = netIdentity();
    return identity != nullptr && identity->isServer();
}

bool NetworkBehaviour::isClient() const {
    const NetworkIdentity* identity = netIdentity();
    return identity != nullptr && identity->isClient();
}

bool NetworkBehaviour::isLocalPlayer() const {
    const NetworkIdentity* identity = netIdentity();
    return identity != nullptr && identity->isLocalPlayer();
}

bool NetworkBehaviour::isOwned() const {
    const NetworkIdentity* identity = netIdentity();
    return identity != nullptr && identity->isOwned();
}

NetworkConnectionToClient* NetworkBehaviour::connectionToClient() const {
    const NetworkIdentity* identity = netIdentity();
    return identity != nullptr ? identity->connectionToClient() : nullptr;
}

NetworkConnection* NetworkBehaviour::connectionToServer() const {
    const NetworkIdentity* identity = netIdentity();
    return identity != nullptr ? identity->connectionToServer() : nullptr;
}

int NetworkBehaviour::ComponentIndex() const {
    NetworkIdentity* identity = netIdentity();
    if (identity == nullptr) {
        return -1;
    }
    const auto& list = identity->NetworkBehaviours();
    const auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

const std::vector<SyncObject*>& NetworkBehaviour::SyncObjects() {
    if (!syncObjectsFound_) {
        if (const SyncClass* table = GetSyncClass()) {
            for (const SyncClass* level : table->Levels()) {
                for (const auto& get : level->collections()) {
                    syncObjects_.push_back(&get(*this));
                }
            }
        }
        syncObjectsFound_ = true;
    }
    return syncObjects_;
}

void NetworkBehaviour::ClearAllDirtyBits() {
    dirtyBits_ = 0;
    for (SyncObject* object : SyncObjects()) {
        object->ClearChanges();
    }
    fullStateMarks_.clear();
}

void NetworkBehaviour::MarkFullStateSent(int connectionId) {
    std::erase_if(fullStateMarks_, [&](const auto& mark) { return mark.first == connectionId; });
    std::vector<std::size_t> counts;
    bool any = false;
    for (SyncObject* object : SyncObjects()) {
        counts.push_back(object->ChangeCount());
        any = any || counts.back() > 0;
    }
    if (any) {
        fullStateMarks_.emplace_back(connectionId, std::move(counts));
    }
}

bool NetworkBehaviour::HasFullStateMark(int connectionId) const {
    return std::any_of(fullStateMarks_.begin(), fullStateMarks_.end(),
                       [&](const auto& mark) { return mark.first == connectionId; });
}

bool NetworkBehaviour::SerializeDeltaFor(NetworkWriter& writer, int connectionId) {
    const auto it = std::find_if(fullStateMarks_.begin(), fullStateMarks_.end(),
                                 [&](const auto& mark) { return mark.first == connectionId; });
    skipChanges_ = it != fullStateMarks_.end() ? &it->second : nullptr;
    const bool wrote = OnSerialize(writer, false);
    skipChanges_ = nullptr;
    return wrote;
}

bool NetworkBehaviour::HasChanges() const {
    if (dirtyBits_ != 0) {
        return true;
    }
    for (SyncObject* object : const_cast<NetworkBehaviour*>(this)->SyncObjects()) {
        if (object->IsDirty()) {
            return true;
        }
    }
    return false;
}

bool NetworkBehaviour::OnSerialize(NetworkWriter& writer, bool initialState) {
    const SyncClass* table = GetSyncClass();
    const auto& objects = SyncObjects();
    bool wrote = false;
    if (initialState) {
        for (SyncObject* object : objects) {
            object->OnSerializeAll(writer);
        }
    } else {
        const auto skipped = [&](std::size_t i) {
            return skipChanges_ != nullptr && i < skipChanges_->size() ? (*skipChanges_)[i] : std::size_t{0};
        };
        std::uint64_t collectionMask = 0;
        for (std::size_t i = 0; i < objects.size(); ++i) {
            if (objects[i]->ChangeCount() > skipped(i)) {
                collectionMask |= std::uint64_t{1} << i;
            }
        }
        writer.WritePackedUInt64(collectionMask);
        for (std::size_t i = 0; i < objects.size(); ++i) {
            if ((collectionMask & (std::uint64_t{1} << i)) != 0) {
                objects[i]->OnSerializeDeltaFrom(writer, skipped(i));
            }
        }
        wrote = collectionMask != 0 || dirtyBits_ != 0;
    }
    if (table == nullptr) {
        return initialState || wrote;
    }
    for (const SyncClass* level : table->Levels()) {
        if (!initialState) {
            writer.WritePackedUInt64(dirtyBits_);
        }
        for (const auto& field : level->fields()) {
            if (initialState || (dirtyBits_ & field.bit) != 0) {
                field.write(*this, writer);
            }
        }
    }
    return initialState || wrote;
}

void NetworkBehaviour::OnDeserialize(NetworkReader& reader, bool initialState) {
    const SyncClass* table = GetSyncClass();
    const auto& objects = SyncObjects();
    if (initialState) {
        for (SyncObject* object : objects) {
            object->OnDeserializeAll(reader);
        }
    } else {
        const std::uint64_t collectionMask = reader.ReadPackedUInt64();
        for (std::size_t i = 0; i < objects.size() && !reader.Failed(); ++i) {
            if ((collectionMask & (std::uint64_t{1} << i)) != 0) {
                objects[i]->OnDeserializeDelta(reader);
            }
        }
    }
    if (table == nullptr || reader.Failed()) {
        return;
    }
    for (const SyncClass* level : table->Levels()) {
        const std::uint64_t mask = initialState ? ~std::uint64_t{0} : reader.ReadPackedUInt64();
        for (const auto& field : level->fields()) {
            if (reader.Failed()) {
                return;
            }
            if ((mask & field.bit) != 0) {
                field.read(*this, reader);
            }
        }
    }
}

void NetworkBehaviour::SendCommand(std::string_view name, const NetworkWriter& arguments, int channel) {
    NetworkIdentity* identity = netIdentity();
    NetworkClient* client = identity != nullptr ? identity->client() : nullptr;
    if (client == nullptr || !client->IsActive()) {
        Engine::Debug::LogError("Command Function " + std::string(name) +
                                " called without an active client.");
        return;
    }
    const std::int32_t hash = RemoteCalls::Hash(name);
    if (client->isHost()) {
        // The host runs its own commands at once, with the owner check of a remote command.
        NetworkConnectionToClient* local =
            identity->server() != nullptr ? identity->server()->LocalConnection() : nullptr;
        const RemoteCalls::Entry* entry = RemoteCalls::Find(RemoteCallType::Command, *this, hash);
        if (entry != nullptr && entry->requiresAuthority && identity->ownerConnectionId() != 0) {
            Engine::Debug::LogWarning("Command " + entry->name + " for object without authority [netId=" +
                                      std::to_string(netId()) + "]");
            return;
        }
        NetworkReader reader(arguments.ToSpan());
        const CallResult result = RemoteCalls::Invoke(RemoteCallType::Command, *this, hash, reader, local);
        if (result == CallResult::Unknown) {
            Engine::Debug::LogError("Command " + std::string(name) + " is not registered");
        } else if (result == CallResult::BadArguments) {
            Engine::Debug::LogError("Command " + std::string(name) + " arguments could not be read");
        }
        return;
    }
    // The server refuses commands for objects this client does not own; they are not sent at all.
    if (const RemoteCalls::Entry* entry = RemoteCalls::Find(RemoteCallType::Command, *this, hash);
        entry != nullptr && entry->requiresAuthority && !identity->isOwned()) {
        Engine::Debug::LogWarning("Command " + entry->name + " not sent: this client does not own [netId=" +
                                  std::to_string(netId()) + "]");
        return;
    }
    CommandMessage message;
    message.netId = netId();
    message.componentIndex = static_cast<std::uint8_t>(ComponentIndex());
    message.functionHash = hash;
    const auto args = arguments.ToSpan();
    message.payload.assign(args.begin(), args.end());
    client->Send(message, channel);
}

void NetworkBehaviour::SendRpc(std::string_view name, const NetworkWriter& arguments, int channel,
                               bool includeOwner) {
    NetworkIdentity* identity = netIdentity();
    if (identity == nullptr || !identity->isServer()) {
        Engine::Debug::LogError("RPC Function " + std::string(name) + " called on client.");
        return;
    }
    RpcMessage message;
    message.netId = netId();
    message.componentIndex = static_cast<std::uint8_t>(ComponentIndex());
    message.functionHash = RemoteCalls::Hash(name);
    const auto args = arguments.ToSpan();
    message.payload.assign(args.begin(), args.end());
    auto writer = NetworkWriterPool::Get();
    PackMessage(message, *writer);
    identity->server()->SendToObservers(*identity, writer->ToSpan(), channel, includeOwner, true);
}

void NetworkBehaviour::SendTargetRpc(NetworkConnection* target, std::string_view name,
                                     const NetworkWriter& arguments, int channel) {
    NetworkIdentity* identity = netIdentity();
    if (identity == nullptr || !identity->isServer()) {
        Engine::Debug::LogError("TargetRPC Function " + std::string(name) + " called on client.");
        return;
    }
    if (target == nullptr) {
        target = identity->connectionToClient();
    }
    if (target == nullptr) {
        Engine::Debug::LogError("TargetRPC " + std::string(name) +
                                " was given no connection and has no owner.");
        return;
    }
    RpcMessage message;
    message.netId = netId();
    message.componentIndex = static_cast<std::uint8_t>(ComponentIndex());
    message.functionHash = RemoteCalls::Hash(name);
    const auto args = arguments.ToSpan();
    message.payload.assign(args.begin(), args.end());
    target->Send(message, channel);
}

} // namespace Netcode
