#pragma once
// How spawners and spawn points choose the next place.

#include "engine/core/FieldTable.h"

#include <cstdint>

namespace Vorn::Networking {

enum class SpawnMethod : std::int32_t { Random = 0, RoundRobin = 1 };

const Engine::EnumTable& DescribeEnum(SpawnMethod);

} // namespace Vorn::Networking
