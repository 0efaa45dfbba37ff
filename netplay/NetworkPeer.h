#pragma once
// The role of this process in the network: neither side, client only, authority only, or both (host).
//
// Class-wide. The game's network manager recomputes it after each start, stop and scene change; a write to
// Value stores without telling anyone. Main thread.

#include "engine/core/ClassEvent.h"

#include <cstdint>

namespace Vorn::Networking {

class NetworkPeer {
public:
    enum class Type : std::uint8_t { None = 0, Client = 1, Server = 2, Host = 3 };

    static inline Type Value = Type::None;
    /// Raised after Value changed in UpdateValue; a subscriber's exception is logged.
    static inline Engine::ClassEvent<> OnValueChanged;

    /// Reads the active server and client of the process; raises OnValueChanged on a change.
    static void UpdateValue();
    /// Back to None without subscribers (tests).
    static void Reset();
};

} // namespace Vorn::Networking
