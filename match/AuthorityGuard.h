#pragma once
// The authority-only guard of the match's operations: a client call logs a warning and is refused.

#include "engine/core/Log.h"
#include "netcode/NetworkBehaviour.h"

#include <string>

namespace Vorn::Gameplay {

inline bool AuthorityOnly(const Netcode::NetworkBehaviour& self, const char* signature) {
    if (self.isServer()) {
        return true;
    }
    Engine::Debug::LogWarning(std::string("[Server] function '") + signature + "' called on client");
    return false;
}

} // namespace Vorn::Gameplay
