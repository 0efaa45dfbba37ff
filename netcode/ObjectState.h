#pragma once
// The state of a whole object on the wire: each networked behaviour's part, prefixed by its length.
// Full state: every behaviour in component order. Delta: the packed uint64 mask of the behaviours that
// changed, then their parts. Lengths let the reader refuse a part that does not read to its end.

#include "netcode/NetworkReader.h"
#include "netcode/NetworkWriter.h"

#include <span>

namespace Netcode {

class NetworkIdentity;

class ObjectState {
public:
    static void WriteFull(NetworkIdentity& identity, NetworkWriter& writer);
    /// The behaviours due (dirty, and their sync interval passed at `now`; `defaultInterval` for those that
    /// do not set their own); clears what it wrote. False when nothing was due.
    static bool WriteDelta(NetworkIdentity& identity, NetworkWriter& writer, double now,
                           double defaultInterval = 0.0);
    /// Applies a full state or a delta; false when it cannot be read.
    static bool Read(NetworkIdentity& identity, std::span<const std::uint8_t> bytes, bool initialState);
};

} // namespace Netcode
