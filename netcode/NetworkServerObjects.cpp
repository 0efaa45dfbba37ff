// The server's spawned objects: spawning, observers, state sends, commands, destroy and scene changes.

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "netcode/NetworkBehaviour.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkIdentity.h"
#include "netcode/NetworkMessages.h"
#include "netcode/NetworkServer.h"
#include "netcode/NetworkTime.h"
#include "netcode/ObjectState.h"
#include "netcode/RemoteCalls.h"

#include <algorithm>

namespace Netcode {

// Keeps the table of spawned objects and each object's list of observing connections, and turns
// changes to either into messages. Spawning binds the identity, starts its behaviours and sends
// the full state to the ready connections; one that becomes ready later gets it through the same
// observer step. From then on Update sends the observers deltas, until unspawning tells them to
// drop the object. A scene change takes every connection off the observer lists, and
// SetClientReady puts it back. Spawning, scene changes and updates need a listening server, and
// the table and the set of used low 16 bits must change together.
std::uint32_t NetworkServer::NextNetId() {
    // Low 16 bits stay unique among live objects however long the server runs; 0 is never used.
    for (;;) {
        // With 5 still live, candidate 0x10005 is passed over for 0x10006, and 0x10000 is skipped
        // because its low half is 0. The loop ends only if some low value is free, which Spawn
        // checks before calling.
        const std::uint32_t id = nextNetId_++;
        if (nextNetId_ == 0) {
            nextNetId_ = 1;
        }
        const auto low = static_cast<std::uint16_t>(id & 0xFFFF);
        if (id == 0 || low == 0 || liveLow16_.contains(low)) {
            continue;
        }
        liveLow16_.insert(low);
        return id;
    }
}

NetworkIdentity* NetworkServer::FindSpawned(std::uint32_t netId) const {
    const auto it = spawned_.find(netId);
    return it == spawned_.end() ? nullptr : it->second.Get();
}

// Returns true at once for an object this server already spawned, and `owner` is then ignored;
// AddPlayerForConnection changes the owner of such an object itself. Otherwise the order is bind,
// record, start callbacks, events, observers, so that what callbacks and handlers set is already
// in the first full state sent.
bool NetworkServer::Spawn(Engine::GameObject* object, NetworkConnectionToClient* owner) {
    if (!listening_) {
        Engine::Debug::LogError("Spawn: the server is not active");
        return false;
    }
    if (object == nullptr) {
        return false;
    }
    auto* identity = object->GetComponent<NetworkIdentity>();
    if (identity == nullptr) {
        Engine::Debug::LogError("Spawn: " + object->name() + " has no NetworkIdentity");
        return false;
    }
    if (identity->server() == this) {
        return true;
    }
    // Only 0xFFFF low halves are usable, as 0 is excluded. Without this test NextNetId would loop
    // forever once all of them are taken.
    if (liveLow16_.size() >= 0xFFFF) {
        Engine::Debug::LogError("Spawn: no free net id");
        return false;
    }
    // An owner id of -1 means that no connection owns the object. Id 0 can't serve for that, since
    // it is the host's own client.
    identity->BindServer(this, NextNetId(), owner != nullptr ? owner->connectionId() : -1);
    spawned_[identity->netId()] = identity;
    for (NetworkBehaviour* behaviour : identity->NetworkBehaviours()) {
        for (SyncObject* collection : behaviour->SyncObjects()) {
            collection->SetRecording(true);
        }
        // What was set before the spawn travels in the full state.
        behaviour->ClearAllDirtyBits();
    }
    // A second loop, so that every behaviour's collections are recording and its dirty bits are
    // cleared before the first OnStartServer runs. A callback may change a sibling behaviour, and
    // in a single loop that change could be cleared again.
    for (NetworkBehaviour* behaviour : identity->NetworkBehaviours()) {
        behaviour->OnStartServer();
    }
    spawnedEvent_.Invoke(identity);
    OnAnySpawned.Invoke(identity);
    // Connections that aren't ready are passed over here; SetClientReady walks the whole table for
    // them later.
    for (auto& [id, connection] : connections_) {
        if (connection->isReady()) {
            AddObserver(*identity, *connection);
        }
    }
    return true;
}

void NetworkServer::AddObserver(NetworkIdentity& identity, NetworkConnectionToClient& connection) {
    auto& observers = identity.MutableObservers();
    // A connection is listed at most once per object, so it gets one spawn message even when both
    // Spawn and SetClientReady reach the same pair.
    if (std::find(observers.begin(), observers.end(), connection.connectionId()) != observers.end()) {
        return;
    }
    observers.push_back(connection.connectionId());
    SendSpawn(identity, connection);
}

void NetworkServer::SendSpawn(NetworkIdentity& identity, NetworkConnectionToClient& connection) {
    const bool isOwner = identity.ownerConnectionId() == connection.connectionId();
    // The host's client uses the server's own instance, so it is bound directly and no state is
    // written or marked as sent for it.
    if (connection.IsLocal()) {
        if (NetworkClient* client = connection.localClient()) {
            client->BindHostObject(identity, isOwner);
        }
        return;
    }
    SpawnMessage message;
    message.netId = identity.netId();
    message.isOwner = isOwner;
    // Needs the connection's identity to be set before the spawn is sent, which is why
    // AddPlayerForConnection calls SetIdentity first. Other objects the connection owns get
    // isOwner without isLocalPlayer.
    message.isLocalPlayer = isOwner && connection.identity() == &identity;
    message.sceneId = identity.sceneId();
    message.assetId = identity.assetId();
    Engine::Transform* t = identity.transform();
    message.position = t->position();
    message.rotation = t->rotation();
    message.scale = t->localScale();
    auto state = NetworkWriterPool::Get();
    ObjectState::WriteFull(identity, *state);
    const auto bytes = state->ToSpan();
    message.payload.assign(bytes.begin(), bytes.end());
    connection.Send(message, Transport::ReliableChannel);
    // Remembers per connection that this state already holds the changes still pending, so that
    // SendDirtyState can leave them out of this observer's next delta while older observers still
    // get them.
    for (NetworkBehaviour* behaviour : identity.NetworkBehaviours()) {
        behaviour->MarkFullStateSent(connection.connectionId());
    }
}

bool NetworkServer::AddPlayerForConnection(NetworkConnectionToClient& connection,
                                           Engine::GameObject* player) {
    auto* identity = player != nullptr ? player->GetComponent<NetworkIdentity>() : nullptr;
    if (identity == nullptr) {
        Engine::Debug::LogError("AddPlayer: the player object has no NetworkIdentity");
        return false;
    }
    connection.SetIdentity(identity);
    // An object that is already spawned only changes owner here; Spawn would return without
    // looking at the owner.
    if (identity->server() == this) {
        identity->SetOwner(connection.connectionId());
        return true;
    }
    return Spawn(player, &connection);
}

// The common end of UnSpawn, Destroy and OnIdentityDestroyed. An identity not bound to this server
// is ignored. The destroy message goes to current observers only; a connection taken off the list
// by SetClientNotReady is told later, from its `unobserved` ids.
void NetworkServer::UnSpawnInternal(NetworkIdentity& identity, bool destroyed) {
    if (identity.server() != this) {
        return;
    }
    const std::uint32_t netId = identity.netId();
    ObjectDestroyMessage message;
    message.netId = netId;
    auto writer = NetworkWriterPool::Get();
    PackMessage(message, *writer);
    for (int observer : identity.observers()) {
        NetworkConnectionToClient* connection = Connection(observer);
        if (connection == nullptr) {
            continue;
        }
        if (connection->IsLocal()) {
            if (NetworkClient* client = connection->localClient()) {
                // Queued behind the calls sent before this unspawn, which still reach the object.
                client->EnqueueUnbindHostObject(identity);
            }
        } else {
            connection->SendBytes(writer->ToSpan(), Transport::ReliableChannel);
        }
    }
    // When the identity is itself being destroyed, its game object may be gone and its behaviours
    // can't be reached, so the stop callbacks are skipped. Otherwise each behaviour is still
    // checked, as some may have been destroyed singly.
    if (!destroyed || identity.gameObject() != nullptr) {
        for (NetworkBehaviour* behaviour : identity.NetworkBehaviours()) {
            if (behaviour->IsAlive()) {
                behaviour->OnStopServer();
            }
        }
    }
    spawned_.erase(netId);
    // Frees the low half for reuse: dropping 0x10005 lets a later id such as 0x20005 be given out.
    liveLow16_.erase(static_cast<std::uint16_t>(netId & 0xFFFF));
    identity.UnbindServer();
}

void NetworkServer::UnSpawn(Engine::GameObject* object) {
    if (auto* identity = object != nullptr ? object->GetComponent<NetworkIdentity>() : nullptr) {
        UnSpawnInternal(*identity, false);
    }
}

void NetworkServer::Destroy(Engine::GameObject* object) {
    if (object == nullptr) {
        return;
    }
    if (auto* identity = object->GetComponent<NetworkIdentity>()) {
        // Unspawned first, while the components still exist, so that clients are told and
        // OnStopServer runs before the engine destroys the object.
        UnSpawnInternal(*identity, false);
        // A host's own client had the shared instance; nothing else to destroy on its side.
    }
    Engine::Object::Destroy(object);
}

void NetworkServer::OnIdentityDestroyed(NetworkIdentity& identity) {
    UnSpawnInternal(identity, true);
}

void NetworkServer::SendToObservers(NetworkIdentity& identity, std::span<const std::uint8_t> bytes,
                                    int channel, bool includeOwner, bool includeLocal) {
    // With observers 0, 3 and 5, owner 3 and both flags false, only 5 gets the bytes: 3 is left
    // out as the owner and 0 as the host's own client.
    for (int observer : identity.observers()) {
        NetworkConnectionToClient* connection = Connection(observer);
        if (connection == nullptr || !connection->isReady()) {
            continue;
        }
        if (!includeOwner && observer == identity.ownerConnectionId()) {
            continue;
        }
        if (!includeLocal && connection->IsLocal()) {
            continue;
        }
        connection->SendBytes(bytes, channel);
    }
}

void NetworkServer::SpawnSceneObjects() {
    for (NetworkIdentity* identity : Engine::FindObjectsOfType<NetworkIdentity>(true)) {
        // Scene id 0 marks an object that wasn't placed in a scene. One already bound to a server
        // or a client is left alone, so repeated calls spawn only what is new.
        if (identity->sceneId() != 0 && identity->server() == nullptr && identity->client() == nullptr) {
            Spawn(identity->gameObject());
        }
    }
}

void NetworkServer::SetClientReady(NetworkConnectionToClient& connection) {
    if (connection.isReady()) {
        return;
    }
    connection.SetReady(true);
    connection.pendingReady.reset();
    // What went while it loaded goes on its side too, before the objects it sees now.
    auto unobserved = std::move(connection.unobserved);
    connection.unobserved.clear();
    // Only ids that are no longer spawned need a destroy message. An object that survived the load
    // is sent again in full by the loop below.
    for (const std::uint32_t netId : unobserved) {
        if (FindSpawned(netId) == nullptr) {
            ObjectDestroyMessage message;
            message.netId = netId;
            connection.Send(message, Transport::ReliableChannel);
        }
    }
    // Walks a copy, because adding an observer can run client or sending code that changes the
    // table, which would invalidate an iterator into it.
    for (auto& [netId, ref] : std::map<std::uint32_t, Engine::Ref<NetworkIdentity>>(spawned_)) {
        if (NetworkIdentity* identity = ref.Get()) {
            AddObserver(*identity, connection);
        }
    }
}

void NetworkServer::SetClientNotReady(NetworkConnectionToClient& connection) {
    connection.SetReady(false);
    connection.pendingReady.reset();
    for (auto& [netId, ref] : spawned_) {
        if (NetworkIdentity* identity = ref.Get()) {
            // Notes only ids the connection really observed, so it is never told to destroy an
            // object it wasn't sent. A second call before it is ready finds nothing to erase and
            // keeps the ids noted earlier. The host's client shares the instances and needs no
            // such list.
            if (std::erase(identity->MutableObservers(), connection.connectionId()) > 0 &&
                !connection.IsLocal()) {
                connection.unobserved.insert(netId);
            }
        }
    }
}

std::string NetworkServer::SceneName() const {
    return sceneLoading_ ? sceneName_ : Engine::SceneManager::GetActiveScene().name();
}

void NetworkServer::ChangeScene(const std::string& sceneName) {
    if (!listening_) {
        Engine::Debug::LogError("ChangeScene: the server is not active");
        return;
    }
    if (!Engine::SceneManager::SceneExists(sceneName)) {
        Engine::Debug::LogError("ChangeScene: unknown scene " + sceneName);
        return;
    }
    // From here on every connection, also one made in this frame, is told the new scene; readies for
    // an earlier one no longer count.
    const std::uint32_t change = ++sceneChange_;
    sceneName_ = sceneName;
    sceneLoading_ = true;
    for (auto& [id, connection] : connections_) {
        SetClientNotReady(*connection);
        if (!connection->IsLocal()) {
            SceneMessage message;
            message.sceneName = sceneName;
            message.sceneChange = change;
            connection->Send(message, Transport::ReliableChannel);
        }
    }
    std::weak_ptr<int> alive = lifetime_;
    Engine::SceneManager::LoadScene(
        sceneName, Engine::Action<>([this, sceneName, change, alive] {
            // The lifetime is tested first, since `this` may no longer exist and the other two
            // tests read members. The last one drops an overtaken load: if change 3 starts while 2
            // is loading, the callback of 2 sees 3 and leaves the work to the later one.
            if (alive.expired() || !listening_ || change != sceneChange_) {
                return;
            }
            sceneLoading_ = false;
            // Done before any connection is made ready, so the scene's objects are in the table
            // when SetClientReady walks it.
            SpawnSceneObjects();
            // The host's own client shares the server's scene: it is ready again
            // at once; the others that reported ready while the server loaded
            // are ready now.
            std::vector<int> ids;
            for (const auto& [id, connection] : connections_) {
                ids.push_back(id);
            }
            for (const int id : ids) {
                // Looked up again: a spawn's handler may close a connection.
                NetworkConnectionToClient* connection = Connection(id);
                // An empty pendingReady equals no change number, so a client that hasn't answered
                // yet stays not ready, as does one that answered an earlier change.
                if (connection != nullptr && (connection->IsLocal() || connection->pendingReady == change)) {
                    SetClientReady(*connection);
                }
            }
            sceneChanged_.Invoke(sceneName);
        }));
}

// Checks run from connection to object, component, function and authority. Cases that can come
// from timing, such as a command crossing with a destroy or an owner change, are logged and
// dropped; an index, hash or payload that doesn't fit the object closes the connection.
void NetworkServer::OnCommand(NetworkConnectionToClient& connection, CommandMessage& message) {
    if (!connection.isReady()) {
        Engine::Debug::LogWarning("Command received while connection " +
                                  std::to_string(connection.connectionId()) + " is not ready");
        return;
    }
    NetworkIdentity* identity = FindSpawned(message.netId);
    if (identity == nullptr) {
        Engine::Debug::LogWarning("Spawned object not found when handling Command message [netId=" +
                                  std::to_string(message.netId) + "]");
        return;
    }
    const auto& behaviours = identity->NetworkBehaviours();
    // With three behaviours, indices 0 to 2 are valid and 3 disconnects the sender.
    if (message.componentIndex >= behaviours.size()) {
        Engine::Debug::LogWarning("Command for a missing component [netId=" + std::to_string(message.netId) +
                                  "]");
        Disconnect(connection, "malformed command");
        return;
    }
    NetworkBehaviour& behaviour = *behaviours[message.componentIndex];
    const RemoteCalls::Entry* entry =
        RemoteCalls::Find(RemoteCallType::Command, behaviour, message.functionHash);
    if (entry == nullptr) {
        Engine::Debug::LogWarning("Unknown command " + std::to_string(message.functionHash) +
                                  " [netId=" + std::to_string(message.netId) + "]");
        Disconnect(connection, "unknown command");
        return;
    }
    if (entry->requiresAuthority && identity->ownerConnectionId() != connection.connectionId()) {
        Engine::Debug::LogWarning("Command " + entry->name +
                                  " for object without authority [netId=" + std::to_string(message.netId) +
                                  "] from connection " + std::to_string(connection.connectionId()));
        return;
    }
    // Copied before the call, because the command's own code may close the connection and leave
    // the reference dangling. The id is looked up again before disconnecting.
    const int id = connection.connectionId();
    NetworkReader reader(message.payload);
    if (RemoteCalls::Invoke(RemoteCallType::Command, behaviour, message.functionHash, reader, &connection) ==
        CallResult::BadArguments) {
        Engine::Debug::LogWarning("Command " + entry->name + " arguments could not be read");
        if (NetworkConnectionToClient* still = Connection(id)) {
            Disconnect(*still, "malformed command");
        }
    }
}

void NetworkServer::Update() {
    if (!listening_) {
        return;
    }
    // Receiving comes before the state send, so changes made by commands handled now can go out in
    // this same update; the flush follows once everything is queued.
    if (receiveInUpdate_) {
        Receive();
    }
    SendDirtyState();
    transport_.Flush();
    traffic_.Update(transport_.Counters(), NetworkTime::LocalTime());
}

void NetworkServer::SendDirtyState() {
    const double now = Engine::Time::realtimeSinceStartupAsDouble();
    // A tick rate of 20 gives 0.05 seconds between sends; 0 or less gives an interval of 0.
    const double defaultInterval = settings_.serverTickRate > 0 ? 1.0 / settings_.serverTickRate : 0.0;
    auto state = NetworkWriterPool::Get();
    auto frame = NetworkWriterPool::Get();
    auto own = NetworkWriterPool::Get();
    // Kept across objects, so the frame's payload and the list reuse their storage.
    EntityStateMessage message;
    std::vector<int>& sharing = sharingObservers_;
    for (auto it = spawned_.begin(); it != spawned_.end();) {
        NetworkIdentity* identity = it->second.Get();
        if (identity == nullptr) {
            // The object went away without being unspawned, so its entry and its low 16 bits are
            // released here, using the key because the identity can no longer be asked.
            liveLow16_.erase(static_cast<std::uint16_t>(it->first & 0xFFFF));
            it = spawned_.erase(it);
            continue;
        }
        ++it;
        const std::uint64_t mask = ObjectState::DueMask(*identity, now, defaultInterval);
        if (mask == 0) {
            continue;
        }
        message.netId = identity->netId();
        state->Reset();
        ObjectState::WriteDeltaParts(*identity, *state, mask);
        const auto shared = state->ToSpan();
        message.payload.assign(shared.begin(), shared.end());
        frame->Reset();
        // Packed before the observer loop, which overwrites both `state` and the message's payload
        // for individual deltas; `frame` keeps the shared packet intact until the send after the
        // loop.
        PackMessage(message, *frame);
        // The host's own client shares the instance; only remote observers need the bytes. One whose
        // full state already held some of the changes gets its own delta without them; the others share
        // one packet.
        sharing.clear();
        for (int observer : identity->observers()) {
            NetworkConnectionToClient* connection = Connection(observer);
            if (connection == nullptr || !connection->isReady() || connection->IsLocal()) {
                continue;
            }
            // Say observers 0, 4, 7 and 9 are listed, 0 is the host and 7 was sent the full state
            // after a pending change: 7 gets its own packet, and 4 and 9 go into the shared list.
            if (!ObjectState::NeedsOwnDelta(*identity, mask, observer)) {
                sharing.push_back(observer);
                continue;
            }
            state->Reset();
            ObjectState::WriteDeltaParts(*identity, *state, mask, observer);
            const auto bytes = state->ToSpan();
            message.payload.assign(bytes.begin(), bytes.end());
            own->Reset();
            PackMessage(message, *own);
            connection->SendBytes(own->ToSpan(), Transport::ReliableChannel);
        }
        if (!sharing.empty()) {
            transport_.Send(sharing, Transport::ReliableChannel, frame->ToSpan());
        }
        // Runs once per object and after the last delta is written, since the individual deltas
        // are built from the same pending changes. It also runs when no remote observer took a
        // packet.
        ObjectState::CompleteDelta(*identity, mask, now, defaultInterval);
    }
}

} // namespace Netcode
