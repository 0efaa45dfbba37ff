#pragma once
// Winner tests for the result screens and mission trackers: over the live teams, and over a received
// result.

#include <cstdint>

namespace Vorn::Gameplay {

class MatchResultMessage;
class ModeManagerBase;
class PlayerData;

class GameplayUtility {
public:
    /// The id of the team the manager reports as leading; 0 without teams.
    static std::uint8_t GetWinnerID(ModeManagerBase& manager);
    /// True when a team of the result that won carries the player's team id.
    static bool IsWinner(const MatchResultMessage& message, const PlayerData& player);
};

} // namespace Vorn::Gameplay
