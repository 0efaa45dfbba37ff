#pragma once

// Groups waiting tickets into matches. A match is one mode that every ticket in it searched for, players
// whose trophies lie near those of the longest-waiting ticket (the window widens while it waits) and who
// reach the region that ticket pings best. A full match forms at once; one that cannot fill forms anyway
// once its oldest ticket has waited the gathering time, down to that ticket alone.

#include "backend/matchmaking/TicketBook.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Lumio::Backend::Matchmaking {

struct MatchRules {
    // Two teams of three, the modes' default.
    int maxPlayers = 6;
    int maxTicketUsers = 3;
    double trophyWindow = 100;
    double trophyWindowPerSecond = 25;
    std::int64_t gatherMs = 3000;
    // A player whose ping to the match's region is above this is not put into it.
    double maxPingMs = 250;
};

struct FoundMatch {
    std::string mode;
    std::vector<std::string> ticketIds;
    int players = 0;
};

// `waiting` oldest first; each ticket goes into one match at most.
std::vector<FoundMatch> FindMatches(std::span<const LiveTicket* const> waiting, std::int64_t nowMs,
                                    const MatchRules& rules = {});

} // namespace Lumio::Backend::Matchmaking
