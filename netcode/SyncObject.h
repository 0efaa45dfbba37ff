#pragma once
// A synchronised collection of a networked behaviour: it records its changes on the server and replays
// them on clients. The behaviour writes the collections' states before its fields.

#include "netcode/NetworkReader.h"
#include "netcode/NetworkWriter.h"

#include <cstddef>

namespace Netcode {

class SyncObject {
public:
    virtual ~SyncObject() = default;
    /// Changes were recorded since the last delta.
    virtual bool IsDirty() const = 0;
    /// Forgets the recorded changes (after a delta went out, or at spawn: the full state covers them).
    virtual void ClearChanges() = 0;
    /// How many changes are recorded (a full state sent now holds the first this many).
    virtual std::size_t ChangeCount() const = 0;
    virtual void OnSerializeAll(NetworkWriter& writer) const = 0;
    void OnSerializeDelta(NetworkWriter& writer) const { OnSerializeDeltaFrom(writer, 0); }
    /// The delta of the recorded changes from index `from` on (for a client whose full state already held
    /// the ones before).
    virtual void OnSerializeDeltaFrom(NetworkWriter& writer, std::size_t from) const = 0;
    /// Applies a full state; raises no change events (the object is being set up, nothing changed).
    virtual void OnDeserializeAll(NetworkReader& reader) = 0;
    virtual void OnDeserializeDelta(NetworkReader& reader) = 0;
    /// Whether local changes are recorded (the server side); set by the owning behaviour.
    void SetRecording(bool recording) { recording_ = recording; }
    bool IsRecording() const { return recording_; }

protected:
    SyncObject() = default;
    SyncObject(const SyncObject&) = default;
    SyncObject& operator=(const SyncObject&) { return *this; }

private:
    bool recording_ = false;
};

} // namespace Netcode
