#pragma once

// Which leaderboards exist and which period a request means. The game's boards: "global" with the name
// "main" or a hero id, "local" with a lower-case country code, and the daily and MVP boards ("main" only),
// which start afresh every UTC day. A periodic board's version is its day number (days since the Unix
// epoch); a request asks 0 for the running day, -1 for the day before, or a past day's number. Permanent
// boards have the one version 0.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace Lumio::Backend::Leaderboards {

enum class Combine {
    // The posted value replaces the entity's score (totals).
    Replace,
    // The posted value is added to the entity's score of the period (trophy changes, MVP counts).
    Add,
};

struct Board {
    std::string type;
    std::string name;
    bool periodic = false;
    Combine combine = Combine::Replace;
};

inline constexpr std::int64_t kPeriodMs = 24LL * 60 * 60 * 1000;

// The board, or why the type and name name none.
std::variant<Board, std::string> FindBoard(const std::optional<std::string>& type,
                                           const std::optional<std::string>& name);

struct Period {
    // The version answered, and the period's number in storage.
    std::int32_t version = 0;
    // When the running period ends; 0 for a permanent board.
    std::int64_t nextResetUtcMs = 0;
};

// The period a request's version means at `nowMs`; none for a version the board does not have.
std::optional<Period> PeriodOf(const Board& board, std::int32_t version, std::int64_t nowMs);

// What a posted value must be on a board that adds posts up; none when it is acceptable.
std::optional<std::string> CheckScore(const Board& board, float score);

} // namespace Lumio::Backend::Leaderboards
