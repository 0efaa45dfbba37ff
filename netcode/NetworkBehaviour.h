#pragma once
// The base of networked scripts: synchronised state, remote calls and the network start and stop hooks.
//
// Synchronised fields are declared in a SyncClass table per class level (see SyncClass.h) and written
// through SetSyncVar, which raises the field's dirty bit only on a change; on a host (the shared instance
// is both server and client) every write made outside a running hook first calls the field's hook under
// a re-entry guard. On a client a received field's hook runs only when the value differs from the one
// held (so in a full state only for values other than the fresh copy's), with the new value, before it is
// stored. Full state: the collections' full states, then every level's fields, base first, no mask.
// Delta: the packed uint64 mask of the changed collections and their deltas, then per level the whole
// field mask (packed uint64) and that level's fields whose bits are set. Dirty state goes out at most
// once every syncInterval seconds, at that rate on average whatever the frame times.
//
// Remote calls are registered per class by name (RemoteCalls) and sent with their arguments written by a
// NetworkWriter (RemoteCalls::WriteArguments): SendCommand (owning client to server; runs at once on a
// host; not sent for an object this client does not own), SendRpc (server to every observing client, the
// host's own included, on the given channel) and SendTargetRpc (server to one client, by default the
// owner). A host's own client gets its client and target calls in the same frame's network update, after
// LateUpdate, once each, in send order, and before an unspawn or destroy of the object sent after them;
// a dedicated server runs no client call itself.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "netcode/NetworkIdentity.h"
#include "netcode/SyncClass.h"

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace Netcode {

class NetworkConnection;
class NetworkConnectionToClient;

class NetworkBehaviour : public Engine::Behaviour {
public:
    NetworkIdentity* netIdentity() const;
    std::uint32_t netId() const;
    bool isServer() const;
    bool isClient() const;
    bool isServerOnly() const { return isServer() && !isClient(); }
    bool isClientOnly() const { return isClient() && !isServer(); }
    bool isLocalPlayer() const;
    bool isOwned() const;
    NetworkConnectionToClient* connectionToClient() const;
    NetworkConnection* connectionToServer() const;
    /// The index among the object's networked behaviours (the wire index).
    int ComponentIndex() const;

    std::uint64_t syncVarDirtyBits() const { return dirtyBits_; }
    void SetDirtyBit(std::uint64_t bits) { dirtyBits_ |= bits; }
    void ClearAllDirtyBits();
    /// Dirty fields or collections.
    bool HasChanges() const;
    /// Seconds between two deltas of this behaviour; negative: the server's tick rate (30 per second by
    /// default).
    float syncInterval = -1.0f;
    double lastSyncTime = -1.0e9;

    /// The table of the most derived level with synchronised state; none by default.
    virtual const SyncClass* GetSyncClass() const { return nullptr; }
    /// Writes the state; for a delta returns whether anything changed (the masks are written anyway).
    virtual bool OnSerialize(NetworkWriter& writer, bool initialState);
    virtual void OnDeserialize(NetworkReader& reader, bool initialState);

    // Network life cycle, called by the library after the object is spawned or before it is unspawned.
    virtual void OnStartServer() {}
    virtual void OnStopServer() {}
    virtual void OnStartClient() {}
    virtual void OnStopClient() {}
    /// On the owning client only, after OnStartClient.
    virtual void OnStartLocalPlayer() {}
    virtual void OnStartAuthority() {}

    // Remote calls.
    void SendCommand(std::string_view name, const NetworkWriter& arguments, int channel = 0);
    void SendRpc(std::string_view name, const NetworkWriter& arguments, int channel = 0,
                 bool includeOwner = true);
    /// To `target`, or to the owner when null.
    void SendTargetRpc(NetworkConnection* target, std::string_view name, const NetworkWriter& arguments,
                       int channel = 0);

    /// The synchronised collections of every level, base first (their bit is their index).
    const std::vector<SyncObject*>& SyncObjects();

    // Late joiners (the server): a connection sent the full state while collection changes were still
    // unsent is later sent only the changes the full state did not hold.
    /// Notes what the full state just written for the connection held.
    void MarkFullStateSent(int connectionId);
    bool HasFullStateMark(int connectionId) const;
    /// Writes the delta as OnSerialize does, leaving out the changes the connection's full state held.
    bool SerializeDeltaFor(NetworkWriter& writer, int connectionId);

protected:
    NetworkBehaviour() = default;
    /// Copies (Instantiate) take the synchronised values through the subclasses' own assignment; the
    /// run-time state of the base is the copy's own.
    NetworkBehaviour& operator=(const NetworkBehaviour& other) {
        Behaviour::operator=(other);
        syncInterval = other.syncInterval;
        return *this;
    }

    /// The setter of a synchronised field.
    template <class Self, class V>
    void SetSyncVar(V& field, const V& value, std::uint64_t bit, void (Self::*hook)(V) = nullptr) {
        if (hook != nullptr && isServer() && isClient() && (hookGuard_ & bit) == 0) {
            hookGuard_ |= bit;
            try {
                (static_cast<Self*>(this)->*hook)(value);
            } catch (...) {
                hookGuard_ &= ~bit;
                throw;
            }
            hookGuard_ &= ~bit;
        }
        if (!(field == value)) {
            field = value;
            SetDirtyBit(bit);
        }
    }
    bool GetSyncVarHookGuard(std::uint64_t bit) const { return (hookGuard_ & bit) != 0; }

private:
    std::uint64_t dirtyBits_ = 0;
    std::uint64_t hookGuard_ = 0;
    mutable Engine::Ref<NetworkIdentity> identity_;
    // Members of this object, found once from the class table.
    std::vector<SyncObject*> syncObjects_;
    bool syncObjectsFound_ = false;
    /// Per connection, how many changes of each collection its full state held; cleared with the changes.
    std::vector<std::pair<int, std::vector<std::size_t>>> fullStateMarks_;
    /// While SerializeDeltaFor writes: the changes to leave out, per collection.
    const std::vector<std::size_t>* skipChanges_ = nullptr;
};

} // namespace Netcode
