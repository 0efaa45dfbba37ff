#pragma once
// How hard a bot plays; the index of its settings within a difficulty bucket.

#include <cstdint>

namespace Vorn::Gameplay {

enum class Difficulty : std::int32_t { Easy = 0, Medium = 1, Hard = 2 };

} // namespace Vorn::Gameplay
