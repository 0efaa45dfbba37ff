/*
 * Checks the rules for the player's current matchmaking ticket and the search fields sent with
 * one. Two tables list ticket changes and the answers or pushes that clear the ticket; each row
 * runs through the rule functions and reports under its name. The last test compares a team's
 * averaged arguments with exact bytes, then looks at the solo and empty-team results.
 */
#include "lumio/schema/TicketRules.h"
#include "lumio/schema/tests/RecordBytes.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Lumio::Shared::Queries {
namespace {

using namespace Lumio::Messaging::RecordBytes;

// Without an endpoint the ticket has no assigned match at all, which is how the tables tell a
// waiting ticket from a matched one.
Ticket MakeTicket(std::string id, std::optional<std::string> endpoint = std::nullopt) {
    Ticket ticket;
    ticket.id = std::move(id);
    if (endpoint) {
        ticket.assignedMatch = AssignedMatch{endpoint};
    }
    return ticket;
}

TEST(TicketRules, ReplacingTheCurrentTicket) {
    struct Case {
        const char* name;
        std::optional<Ticket> current, next;
        TicketChange change;
    };
    // A ticket with another id counts as both lost and gained. The same id changes nothing, unless
    // it now carries a match, which is reported as assigned alone.
    const Case cases[] = {
        {"nothing to nothing", std::nullopt, std::nullopt, {}},
        {"a first ticket", std::nullopt, MakeTicket("a"), {.assigned = true}},
        {"the ticket goes", MakeTicket("a"), std::nullopt, {.unassigned = true}},
        {"the same ticket again", MakeTicket("a"), MakeTicket("a"), {}},
        {"another ticket", MakeTicket("a"), MakeTicket("b"), {.unassigned = true, .assigned = true}},
        {"the ticket got its match", MakeTicket("a"), MakeTicket("a", "host:1"), {.assigned = true}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChangeOfCurrentTicket(c.current, c.next), c.change) << c.name;
    }
}

TEST(TicketRules, AnswersAndPushesThatClearTheTicket) {
    struct Case {
        const char* name;
        std::optional<Ticket> current;
        const char* ticketId;
        bool done, exists;
        bool cancelClears, unassignClears, pushClears;
    };
    // The id must match for anything to clear. Then a cancel answer clears when it succeeded or
    // the ticket no longer exists, an unassign answer only when it succeeded, and a push
    // regardless of the flags, which it does not carry. "gone already" is the row where the two
    // answers differ.
    const Case cases[] = {
        {"cancelled", MakeTicket("t"), "t", true, true, true, true, true},
        {"gone already", MakeTicket("t"), "t", false, false, true, false, true},
        {"kept", MakeTicket("t"), "t", false, true, false, false, true},
        {"another ticket", MakeTicket("t"), "u", true, true, false, false, false},
        {"no current ticket", std::nullopt, "t", true, true, false, false, false},
    };
    for (const auto& c : cases) {
        CancelTicketResponse cancel;
        cancel.ticketId = c.ticketId;
        cancel.canceled = c.done;
        cancel.exists = c.exists;
        EXPECT_EQ(ClearsCurrentTicket(c.current, cancel), c.cancelClears) << c.name;

        UnassignTicketResponse unassign;
        unassign.ticketId = c.ticketId;
        unassign.unassigned = c.done;
        unassign.exists = c.exists;
        EXPECT_EQ(ClearsCurrentTicket(c.current, unassign), c.unassignClears) << c.name;

        Messages::TicketUnassignedMessage push;
        push.ticket = MakeTicket(c.ticketId);
        EXPECT_EQ(ClearsCurrentTicket(c.current, push), c.pushClears) << c.name;
    }
    // A push that names no ticket clears nothing, even with a current one.
    EXPECT_FALSE(ClearsCurrentTicket(MakeTicket("t"), Messages::TicketUnassignedMessage{}));
}

Custom::TeamMemberStatusMessage Member(std::int32_t trophies, std::map<std::string, std::int32_t> arguments) {
    Custom::TeamMemberStatusMessage status;
    status.heroTrophies = trophies;
    status.matchmakerIntArgs = std::move(arguments);
    return status;
}

TEST(TicketRules, SearchFields) {
    // Averages come out whole: trophies 550 / 3 give 183, lvl 13 / 3 gives 4, eu-ping 153 / 3
    // gives 51. us-ping and as-ping are each held by one member and drop out.
    const std::vector<Custom::TeamMemberStatusMessage> team{
        Member(100, {{"lvl", 3}, {"eu-ping", 50}, {"us-ping", 10}}),
        Member(200, {{"lvl", 4}, {"eu-ping", 51}}),
        Member(250, {{"lvl", 6}, {"eu-ping", 52}, {"as-ping", 1}}),
    };
    const SearchFields fields = TeamSearchFields(team, {"race"});
    // "trophies" first, then the first member's arguments that everyone holds; stringArgs travels empty.
    EXPECT_EQ(Encoded(fields), Hex("93 83 a8"
                                   "74726f7068696573"
                                   "cb4066e00000000000"
                                   "a7"
                                   "65752d70696e67"
                                   "cb4049800000000000"
                                   "a3"
                                   "6c766c"
                                   "cb4010000000000000"
                                   "80 91 a472616365"));

    const SearchFields solo = SoloSearchFields(7, {{"lvl", 2}}, {"race"});
    ASSERT_TRUE(solo.doubleArgs && solo.stringArgs);
    EXPECT_EQ(solo.doubleArgs->begin()->first, "trophies");
    EXPECT_EQ(*solo.doubleArgs->Find("trophies"), 7.0);
    EXPECT_EQ(*solo.doubleArgs->Find("lvl"), 2.0);
    EXPECT_TRUE(solo.stringArgs->empty());
    EXPECT_EQ(solo.tags, (std::vector<std::string>{"race"}));

    // An empty team must not divide by zero; the map is present but lacks even "trophies".
    const SearchFields nobody = TeamSearchFields({}, {});
    EXPECT_TRUE(nobody.doubleArgs->empty());
}

} // namespace
} // namespace Lumio::Shared::Queries
