#pragma once
// The records of the ball's history. Players are named by controller id (0 = none).

#include "match/modes/football/FootballEventType.h"

#include <cstdint>
#include <variant>

namespace Vorn::Gameplay {

struct FootballShootEvent {
    std::uint8_t controllerId = 0;
};
struct FootballStrikeEvent {
    std::uint8_t controllerId = 0;
};
struct FootballPassEvent {
    std::uint8_t fromControllerId = 0;
    std::uint8_t toControllerId = 0;
};
struct FootballGoalEvent {
    std::uint8_t controllerId = 0;
    std::uint8_t assistControllerId = 0;
};
struct FootballGoalInterceptionEvent {
    std::uint8_t controllerId = 0;
};

/// One record: its payload and the game time at which the history took it.
struct IFootballEventRecord {
    using Payload = std::variant<FootballShootEvent, FootballStrikeEvent, FootballPassEvent, FootballGoalEvent,
                                 FootballGoalInterceptionEvent>;

    Payload payload;
    float Timestamp = 0.0f;

    FootballEventType Type() const;
    /// The acting player: the shooter, striker, passer, scorer or interceptor.
    std::uint8_t ActorControllerId() const;
};

namespace FootballEventExtensions {

/// Game seconds since the history took the record.
float TimeElapsed(const IFootballEventRecord& target);

} // namespace FootballEventExtensions

} // namespace Vorn::Gameplay
