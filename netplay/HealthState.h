#pragma once
// A hero's health state, replicated by its networked character; the hero's status code sets it.

#include <cstdint>

namespace Vorn::Character {

enum class HealthState : std::uint8_t { Healthy = 0, Unconscious = 1, Dead = 2 };

} // namespace Vorn::Character
