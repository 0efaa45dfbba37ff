#pragma once

#include <cstdint>

namespace Lumio::Shared::Models {

// How a room search orders the rooms it finds.
enum class RoomSorting : std::int32_t { None = 0, Nearest = 1 };

} // namespace Lumio::Shared::Models
