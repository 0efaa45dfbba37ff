#pragma once
// The base of every message, and the rule that gives a message type its 16-bit id.
//
// A message type declares its full name with ENGINE_TYPE("Namespace.Name"); its id is the low 16 bits
// of the stable hash of that name. On the wire a message is its id (uint16, little-endian) followed by
// what Serialize writes. Received messages come from a pool: Reset runs when the pool takes one back
// after its handler returns, so a handler copies what it keeps.

#include "engine/core/TypeName.h"
#include "netcode/NetworkReader.h"
#include "netcode/NetworkWriter.h"
#include "netcode/StringHash.h"

#include <cstdint>

namespace Netcode {

class NetworkMessage {
public:
    virtual ~NetworkMessage() = default;
    virtual void Serialize(NetworkWriter& /*writer*/) const {}
    virtual void Deserialize(NetworkReader& /*reader*/) {}
    /// Clears every field; run by the pool before reuse.
    virtual void Reset() {}

    /// A locked message is not taken back by its pool: whoever locked it keeps it, then unlocks and
    /// releases it.
    void LockDisposal() { disposalLocked_ = true; }
    void UnlockDisposal() { disposalLocked_ = false; }
    bool IsDisposalLocked() const { return disposalLocked_; }

private:
    bool disposalLocked_ = false;
};

template <class T>
concept Message = std::is_base_of_v<NetworkMessage, T> && Engine::HasDeclaredTypeName<T> &&
    std::is_default_constructible_v<T>;

template <Message T>
std::uint16_t MessageId() {
    static const std::uint16_t id = StringHash::MessageId(T::FullTypeName);
    return id;
}

/// Writes the message's frame: its id, then its fields.
template <Message T>
void PackMessage(const T& message, NetworkWriter& writer) {
    writer.WriteUInt16(MessageId<T>());
    message.Serialize(writer);
}

} // namespace Netcode
