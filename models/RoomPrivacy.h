#pragma once

#include <cstdint>

namespace Lumio::Shared::Models {

// Who may find and join a room.
enum class RoomPrivacy : std::int32_t { Public = 0, Private = 1 };

} // namespace Lumio::Shared::Models
