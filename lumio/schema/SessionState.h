#pragma once

#include <cstdint>

namespace Lumio::Shared {

// Whether a user is signed in to the backend now.
enum class SessionState : std::int32_t {
    LoggedOut = 0,
    LoggedIn = 1,
};

} // namespace Lumio::Shared
