/*
 * Runs FindMatches over a table of small ticket sets and compares the outcome as text. Make turns
 * the TicketShapes of a row into LiveTickets, the finder gets pointers to them and the row's time,
 * and Describe flattens each match into one string. Time comes in only through that argument, so
 * nothing waits on a clock. The comparison is by position: the order of the matches and of the ids
 * inside a match is part of what a row expects.
 */
#include "backend/matchmaking/MatchFinder.h"

#include <gtest/gtest.h>
#include <list>
#include <string>
#include <vector>

namespace Lumio::Backend::Matchmaking {
namespace {

using Shared::Queries::UserProfile;

// The constructor lets a row leave out the last two values: {"a", 0, 3, 100, {"brawl"}} is a
// ticket of three players without pings.
struct TicketShape {
    TicketShape(std::string ticketId, std::int64_t created, int count, double trophyCount,
                std::vector<std::string> modeIds, std::string bestRegion = "", double regionPing = 50)
        : id(std::move(ticketId)), createdMs(created), players(count), trophies(trophyCount),
          modes(std::move(modeIds)), region(std::move(bestRegion)), ping(regionPing) {}

    std::string id;
    std::int64_t createdMs;
    int players;
    double trophies;
    std::vector<std::string> modes;
    // Region of proximity 0 and its ping; empty for a ticket without pings.
    std::string region;
    double ping;
};

// Player ids are derived from the ticket id, so ticket "a" with three players holds "a-0", "a-1"
// and "a-2", and tickets with different ids share no player.
LiveTicket Make(const TicketShape& shape) {
    LiveTicket live;
    live.ticket.id = shape.id;
    live.ticket.timestamp = shape.createdMs;
    live.ticket.users.emplace();
    for (int i = 0; i < shape.players; ++i) {
        UserProfile user;
        user.userId = shape.id + "-" + std::to_string(i);
        live.ticket.users->push_back(user);
    }
    // The optional must be filled before its members are set. doubleArgs is used without such a
    // step, so default SearchFields must already hold a map there.
    live.ticket.searchFields.emplace();
    live.ticket.searchFields->tags = shape.modes;
    live.ticket.searchFields->doubleArgs->insert_or_assign("trophies", shape.trophies);
    // Region "eu" with ping 50 becomes "eu-ping" = 50 and "eu-ping-proximity" = 0; without a
    // region neither key exists.
    if (!shape.region.empty()) {
        live.ticket.searchFields->doubleArgs->insert_or_assign(shape.region + "-ping", shape.ping);
        live.ticket.searchFields->doubleArgs->insert_or_assign(shape.region + "-ping-proximity", 0);
    }
    return live;
}

struct FinderCase {
    const char* name;
    std::vector<TicketShape> tickets;
    std::int64_t nowMs;
    // Each match as "mode:id,id".
    std::vector<std::string> expected;
};

std::string Describe(const FoundMatch& match) {
    std::string text = match.mode + ":";
    for (std::size_t i = 0; i < match.ticketIds.size(); ++i) {
        text += (i > 0 ? "," : "") + match.ticketIds[i];
    }
    return text;
}

TEST(MatchFinderTest, GroupsCompatibleTickets) {
    // Six players fill a match, hence 3 + 3 at time 0. Otherwise a ticket has to wait 3000 ms,
    // which is why rows with later tickets use times such as 3010 (10 + 3000). In the trophy row
    // "b" has waited only 100 ms, so "a" forms alone and "b" is absent.
    const std::vector<FinderCase> cases = {
        {"a full match forms at once",
         {{"a", 0, 3, 100, {"brawl"}}, {"b", 0, 3, 120, {"brawl"}}},
         0,
         {"brawl:a,b"}},
        {"a match that cannot fill waits",
         {{"a", 0, 1, 100, {"brawl"}}, {"b", 0, 1, 120, {"brawl"}}},
         2999,
         {}},
        {"after the gathering time it forms as it is",
         {{"a", 0, 1, 100, {"brawl"}}, {"b", 0, 1, 120, {"brawl"}}},
         3000,
         {"brawl:a,b"}},
        {"a lone ticket forms alone in the end", {{"a", 0, 1, 100, {"brawl"}}}, 3000, {"brawl:a"}},
        {"no common mode, no common match",
         {{"a", 0, 1, 100, {"brawl"}}, {"b", 10, 1, 100, {"race"}}},
         3010,
         {"brawl:a", "race:b"}},
        {"the mode that gathers most players wins",
         {{"a", 0, 1, 100, {"race", "brawl"}}, {"b", 1, 2, 100, {"brawl"}}, {"c", 2, 1, 100, {"race"}}},
         3002,
         {"brawl:a,b", "race:c"}},
        {"trophies far apart are kept apart",
         {{"a", 0, 1, 100, {"brawl"}}, {"b", 2900, 1, 300, {"brawl"}}},
         3000,
         {"brawl:a"}},
        {"the window widens while the oldest waits",
         {{"a", 0, 1, 100, {"brawl"}}, {"b", 0, 1, 250, {"brawl"}}},
         3000,
         {"brawl:a,b"}},
        {"a team that would overfill the match waits for another",
         {{"a", 0, 3, 100, {"brawl"}}, {"b", 0, 2, 100, {"brawl"}}, {"c", 0, 3, 100, {"brawl"}}},
         3000,
         {"brawl:a,b", "brawl:c"}},
        {"a player far from the region is left out",
         {{"a", 0, 3, 100, {"brawl"}, "eu"}, {"b", 0, 3, 100, {"brawl"}, "eu", 400}},
         0,
         {}},
        {"a ticket without pings fits any region",
         {{"a", 0, 3, 100, {"brawl"}, "eu"}, {"b", 0, 3, 100, {"brawl"}}},
         0,
         {"brawl:a,b"}},
    };
    for (const FinderCase& c : cases) {
        // The finder gets raw pointers, so the tickets need stable addresses: a list keeps them
        // while it grows, where a vector could move them.
        std::list<LiveTicket> storage;
        std::vector<const LiveTicket*> waiting;
        for (const TicketShape& shape : c.tickets) {
            waiting.push_back(&storage.emplace_back(Make(shape)));
        }
        std::vector<std::string> found;
        for (const FoundMatch& match : FindMatches(waiting, c.nowMs)) {
            found.push_back(Describe(match));
        }
        EXPECT_EQ(found, c.expected) << c.name;
    }
}

TEST(MatchFinderTest, ATicketWithoutModesNeverMatches) {
    const LiveTicket live = Make(TicketShape("a", 0, 1, 100, {}));
    const std::vector<const LiveTicket*> waiting{&live};
    // The time is far past the 3000 ms that let a lone ticket form, so only the empty mode list
    // can hold this one back.
    EXPECT_TRUE(FindMatches(waiting, 1'000'000).empty());
}

} // namespace
} // namespace Lumio::Backend::Matchmaking
