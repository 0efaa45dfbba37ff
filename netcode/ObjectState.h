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
    /// do not set their own); clears what it wrote. False when nothing was due. A written behaviour's
    /// last sync time moves on by one interval (to `now` when it is still an interval behind), so at most
    /// one delta goes per call and the rate holds whatever the frame times.
    static bool WriteDelta(NetworkIdentity& identity, NetworkWriter& writer, double now,
                           double defaultInterval = 0.0);
    /// The same in steps, for a server that writes the delta for several connections: which behaviours
    /// are due, their parts (`connectionId` >= 0: leaving out what that connection's full state held),
    /// and the clearing once every copy is written.
    static std::uint64_t DueMask(NetworkIdentity& identity, double now, double defaultInterval);
    static void WriteDeltaParts(NetworkIdentity& identity, NetworkWriter& writer, std::uint64_t mask,
                                int connectionId = -1);
    static void CompleteDelta(NetworkIdentity& identity, std::uint64_t mask, double now,
                              double defaultInterval);
    /// Whether a due behaviour needs a delta of its own for the connection.
    static bool NeedsOwnDelta(NetworkIdentity& identity, std::uint64_t mask, int connectionId);
    /// Applies a full state or a delta; false when it cannot be read.
    static bool Read(NetworkIdentity& identity, std::span<const std::uint8_t> bytes, bool initialState);
};

} // namespace Netcode
