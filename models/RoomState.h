#pragma once

#include <cstdint>

namespace Lumio::Shared::Models {

// Where a room is in its cycle: gathering players, waiting for a game server, or playing on
// `assignedMatch`.
enum class RoomState : std::int32_t { Idle = 0, Allocating = 1, InMatch = 2 };

} // namespace Lumio::Shared::Models
