/*
 * Turns the type, name and version a request carries into a board and a period, and checks the
 * scores posted to boards that add up. FindBoard comes first: the Board it returns tells PeriodOf
 * whether versions are day numbers, and carries the type by which CheckScore picks its rule. No
 * state is kept here, and the caller passes in the time.
 */
#include "backend/leaderboards/BoardAddress.h"

#include "models/CountryCode.h"
#include "models/GDIDs.h"
#include "models/GDLeaderboards.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace Lumio::Backend::Leaderboards {

namespace {

using Leaderboards = Shared::Models::GD::Leaderboards;

// One match never moves trophies by more.
constexpr float kMaxChange = 1'000.0f;

bool IsCountryBoardName(const std::string& name) {
    if (name.size() != 2 ||
        !std::all_of(name.begin(), name.end(), [](char c) { return c >= 'a' && c <= 'z'; })) {
        return false;
    }
    const auto code = Utility::ParseEnumName<Shared::Models::CountryCode>(name);
    return code && *code != Shared::Models::CountryCode::Unknown;
}

bool IsHero(const std::string& name) {
    const auto& heroes = Shared::Models::GD::IDs::HERO_IDS;
    return std::find(heroes.begin(), heroes.end(), name) != heroes.end();
}

// Rounds down where plain division rounds towards zero: -1 by 86400000 gives -1, not 0, so a time
// just before the epoch falls in day -1. `by` must be positive.
std::int64_t FloorDiv(std::int64_t value, std::int64_t by) {
    return value / by - ((value % by != 0) && (value < 0) ? 1 : 0);
}

} // namespace

std::variant<Board, std::string> FindBoard(const std::optional<std::string>& type,
                                           const std::optional<std::string>& name) {
    if (!type || type->empty() || !name || name->empty()) {
        return std::string("a board needs a type and a name");
    }
    const bool main = *name == Leaderboards::NAME_MAIN;
    if (*type == Leaderboards::TYPE_GLOBAL && (main || IsHero(*name))) {
        return Board{*type, *name, false, Combine::Replace};
    }
    if (*type == Leaderboards::TYPE_LOCAL && IsCountryBoardName(*name)) {
        return Board{*type, *name, false, Combine::Replace};
    }
    if ((*type == Leaderboards::TYPE_GLOBAL_DAILY || *type == Leaderboards::TYPE_GLOBAL_MVP) && main) {
        return Board{*type, *name, true, Combine::Add};
    }
    return std::string("no such board");
}

std::optional<Period> PeriodOf(const Board& board, std::int32_t version, std::int64_t nowMs) {
    if (!board.periodic) {
        return version == 0 ? std::optional(Period{}) : std::nullopt;
    }
    const std::int64_t current = FloorDiv(nowMs, kPeriodMs);
    std::int64_t asked = version;
    if (version == 0) {
        asked = current;
    } else if (version == -1) {
        asked = current - 1;
    }
    // With day 20000 running, 0 gives 20000, -1 gives 19999, and 20001 gives none because that day
    // has not begun.
    if (asked < 0 || asked > current) {
        return std::nullopt;
    }
    // The reset time is the end of the running day even when a past day was asked for.
    return Period{static_cast<std::int32_t>(asked), (current + 1) * kPeriodMs};
}

std::optional<std::string> CheckScore(const Board& board, float score) {
    // Infinity equals its own truncation, so the whole-number test alone would let it through.
    if (!std::isfinite(score) || score != std::trunc(score)) {
        return "a score is a whole number";
    }
    if (board.type == Leaderboards::TYPE_GLOBAL_MVP) {
        return score == 1.0f ? std::nullopt : std::optional<std::string>("an MVP match counts 1");
    }
    return std::abs(score) <= kMaxChange ? std::nullopt
                                         : std::optional<std::string>("a trophy change too large");
}

} // namespace Lumio::Backend::Leaderboards
