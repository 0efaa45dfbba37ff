#pragma once
// What happened to the ball, as flags so a history query can ask for several kinds at once.

#include <cstdint>

namespace Vorn::Gameplay {

enum class FootballEventType : std::uint8_t {
    None = 0,
    Pass = 2,
    Shoot = 4,
    Strike = 8,
    Goal = 16,
    GoalInterception = 32,
};

namespace FootballEventExtensions {

/// Whether the two masks share a bit: a record matches a query of several kinds at once.
constexpr bool IsFlagSet(FootballEventType type, FootballEventType flag) {
    return (static_cast<std::uint8_t>(type) & static_cast<std::uint8_t>(flag)) != 0;
}

} // namespace FootballEventExtensions

constexpr FootballEventType operator|(FootballEventType a, FootballEventType b) {
    return static_cast<FootballEventType>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

} // namespace Vorn::Gameplay
