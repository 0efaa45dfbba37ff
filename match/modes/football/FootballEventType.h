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

constexpr bool SharesBit(FootballEventType a, FootballEventType b) {
    return (static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b)) != 0;
}

constexpr FootballEventType operator|(FootballEventType a, FootballEventType b) {
    return static_cast<FootballEventType>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

} // namespace Vorn::Gameplay
