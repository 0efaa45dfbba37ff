/*
 * Exercises the ticket held by the matchmaker through requests, pushes, sign-out and direct
 * stores, with a scripted peer as the backend. Listener events and request callbacks go into one
 * shared trace, so comparing it checks both what was raised and in which order. Many tests sign in
 * with no ticket and then place one with Hold, which empties the trace; an answer is prepared
 * before the request that consumes it. The stored ticket is often read back as well, because
 * events alone do not show which copy was kept.
 */
#include "lumio/client/tests/ClientFixture.h"
#include "lumio/schema/PushMessages.h"
#include "lumio/schema/TicketMessages.h"

#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Lumio::Client::Testing {
namespace {

using Messaging::InternalMessages::ErrorResponse;
using namespace Shared::Queries;
using Shared::Messages::MatchCreatedMessage;
using Shared::Messages::TicketAssignedMessage;
using Shared::Messages::TicketUnassignedMessage;

// The timestamp tells two copies of a ticket apart while their id stays the same; with the default
// of 1, tickets made from the same id compare equal.
Ticket MakeTicket(const std::string& id, std::int64_t timestamp = 1) {
    Ticket ticket;
    ticket.id = id;
    ticket.timestamp = timestamp;
    return ticket;
}

FetchTicketResponse Fetched(std::optional<Ticket> ticket) {
    FetchTicketResponse response;
    response.ticket = std::move(ticket);
    return response;
}

template <class Push>
Push PushOf(const Ticket& ticket) {
    Push push;
    push.ticket = ticket;
    return push;
}

class MatchmakerTest : public ClientFixture {
protected:
    // Signed in as "u1" with no ticket on the backend; every event is traced from then on.
    void SignInWithoutTicket() {
        // Prepared before signing in, because the sign-in itself starts a fetch that needs an
        // answer.
        peer.Answer<FetchTicketRequest, FetchTicketResponse>(Fetched(std::nullopt));
        Connect();
        SignIn("u1");
        // Answers come in order: once this fetch is back, the sign-in's own fetch has been applied too.
        bool fetched = false;
        client.Matchmaker.FetchTicket([&](const std::optional<Ticket>&) { fetched = true; });
        ASSERT_TRUE(PumpUntil([&] { return fetched; }));
        // Listeners are added last so that events from the sign-in stay out of the trace.
        Trace();
    }

    void Trace() {
        auto& matchmaker = client.Matchmaker;
        matchmaker.OnTicketAssigned.Add(
            [this](const Ticket& t) { trace.push_back("assigned " + t.id.value_or("")); });
        matchmaker.OnTicketUnassigned.Add(
            [this](const Ticket& t) { trace.push_back("unassigned " + t.id.value_or("")); });
        matchmaker.OnMatchCreated.Add(
            [this](const Ticket& t) { trace.push_back("match " + t.id.value_or("")); });
    }

    // Holds `ticket` without tracing its arrival.
    void Hold(const Ticket& ticket) {
        client.Matchmaker.SetTicket(ticket);
        // SetTicket raises its events before returning, so clearing here removes them, along with
        // entries left by an earlier round of a loop.
        trace.clear();
    }

    bool WaitFor(std::size_t count) {
        return PumpUntil([&] { return trace.size() >= count; });
    }

    std::vector<std::string> trace;
};

TEST_F(MatchmakerTest, ASignInFetchesTheTicketTheBackendStillHolds) {
    // Listeners go in before the connection because the event under test comes from the sign-in's
    // own fetch, with no FetchTicket call here.
    Trace();
    peer.Answer<FetchTicketRequest, FetchTicketResponse>(Fetched(MakeTicket("t1")));
    Connect();
    SignIn("u1");
    ASSERT_TRUE(WaitFor(1));
    EXPECT_EQ(trace, (std::vector<std::string>{"assigned t1"}));
    ASSERT_TRUE(client.Matchmaker.GetTicket());
    EXPECT_EQ(client.Matchmaker.GetTicket()->id, "t1");
}

TEST_F(MatchmakerTest, CreatingATicketRaisesAssignedBeforeTheCallback) {
    SignInWithoutTicket();
    CreateTicketResponse created;
    created.result = MakeTicket("t1");
    peer.Answer<CreateTicketRequest, CreateTicketResponse>(created);

    UserProfile player;
    player.userId = "u1";
    SearchFields fields;
    fields.tags = std::vector<std::string>{"mode-a"};
    client.Matchmaker.CreateTicket({player}, fields, [this](const std::optional<Ticket>& ticket) {
        trace.push_back("callback " + (ticket ? ticket->id.value_or("") : "none"));
    });
    ASSERT_TRUE(WaitFor(2));
    EXPECT_EQ(trace, (std::vector<std::string>{"assigned t1", "callback t1"}));

    const auto sent = peer.Received<CreateTicketRequest>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].users, (std::vector<UserProfile>{player}));
    EXPECT_EQ(sent[0].searchFields, fields);
}

struct FetchCase {
    const char* name;
    std::optional<Ticket> fetched;
    std::vector<std::string> events;
};

TEST_F(MatchmakerTest, AFetchReplacesTheHeldTicketByItsId) {
    SignInWithoutTicket();
    // The id decides which events are raised. Holding t1 and fetching t1 with timestamp 99 stores
    // the newer copy silently; fetching t2 withdraws t1 before announcing t2; fetching nothing
    // only withdraws t1.
    const FetchCase cases[] = {
        {"a new copy of the same ticket", MakeTicket("t1", 99), {"callback"}},
        {"another ticket", MakeTicket("t2"), {"unassigned t1", "assigned t2", "callback"}},
        {"no ticket", std::nullopt, {"unassigned t1", "callback"}},
    };
    for (const FetchCase& c : cases) {
        SCOPED_TRACE(c.name);
        Hold(MakeTicket("t1"));
        peer.Answer<FetchTicketRequest, FetchTicketResponse>(Fetched(c.fetched));
        client.Matchmaker.FetchTicket([this](const std::optional<Ticket>&) { trace.push_back("callback"); });
        ASSERT_TRUE(WaitFor(c.events.size()));
        EXPECT_EQ(trace, c.events);
        EXPECT_EQ(client.Matchmaker.GetTicket(), c.fetched);
    }
}

struct CancelCase {
    const char* name;
    std::string cancelledId;
    bool canceled;
    bool exists;
    bool dropped;
};

TEST_F(MatchmakerTest, ACancelDropsTheHeldTicketOnlyWhenTheBackendLetItGo) {
    SignInWithoutTicket();
    // The ticket goes when the answer names the held id and says either that it was canceled or
    // that it no longer exists. A refusal, with canceled false and exists true, keeps t1, and so
    // does a successful cancel of t9.
    const CancelCase cases[] = {
        {"canceled", "t1", true, true, true},
        {"no longer on the backend", "t1", false, false, true},
        {"refused", "t1", false, true, false},
        {"another ticket", "t9", true, true, false},
    };
    for (const CancelCase& c : cases) {
        SCOPED_TRACE(c.name);
        Hold(MakeTicket("t1"));
        CancelTicketResponse answer;
        answer.ticketId = c.cancelledId;
        answer.canceled = c.canceled;
        answer.exists = c.exists;
        peer.Answer<CancelTicketRequest, CancelTicketResponse>(answer);
        client.Matchmaker.CancelTicket(c.cancelledId,
                                       [this](const CancelTicketResponse&) { trace.push_back("callback"); });
        // The number of entries differs between cases, so the wait ends on the callback, which
        // comes last in both expected traces.
        ASSERT_TRUE(PumpUntil([this] { return !trace.empty() && trace.back() == "callback"; }));
        const std::vector<std::string> expected = c.dropped
                                                      ? std::vector<std::string>{"unassigned t1", "callback"}
                                                      : std::vector<std::string>{"callback"};
        EXPECT_EQ(trace, expected);
        EXPECT_EQ(client.Matchmaker.GetTicket().has_value(), !c.dropped);
    }
}

TEST_F(MatchmakerTest, UnassigningWithoutUserIdsNamesTheSignedInUser) {
    SignInWithoutTicket();
    Hold(MakeTicket("t1"));
    UnassignTicketResponse answer;
    answer.ticketId = "t1";
    answer.unassigned = true;
    answer.exists = true;
    peer.Answer<UnassignTicketRequest, UnassignTicketResponse>(answer);
    // With no user ids given, the request reaching the peer must list "u1", and since that is the
    // user holding t1, the answer also drops the ticket.
    client.Matchmaker.UnassignTicket("t1", std::nullopt,
                                     [this](const UnassignTicketResponse&) { trace.push_back("callback"); });
    ASSERT_TRUE(WaitFor(2));
    EXPECT_EQ(trace, (std::vector<std::string>{"unassigned t1", "callback"}));
    const auto sent = peer.Received<UnassignTicketRequest>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].userIds, (std::vector<std::string>{"u1"}));
}

TEST_F(MatchmakerTest, ReleasingTeamMatesKeepsTheLeadersTicket) {
    SignInWithoutTicket();
    Hold(MakeTicket("t1"));
    UnassignTicketResponse answer;
    answer.ticketId = "t1";
    answer.unassigned = true;
    answer.exists = true;
    peer.Answer<UnassignTicketRequest, UnassignTicketResponse>(answer);
    // The answer is the same successful one as when the user gives up the ticket; only the list of
    // ids differs. It names u2 and not u1, so t1 stays held and no unassigned event comes before
    // the callback.
    client.Matchmaker.UnassignTicket("t1", std::vector<std::string>{"u2"},
                                     [this](const UnassignTicketResponse&) { trace.push_back("callback"); });
    ASSERT_TRUE(WaitFor(1));
    EXPECT_EQ(trace, (std::vector<std::string>{"callback"}));
    EXPECT_EQ(client.Matchmaker.GetTicket(), MakeTicket("t1"));
}

TEST_F(MatchmakerTest, AFailedRequestLeavesTheTicketAndReachesTheCaller) {
    SignInWithoutTicket();
    Hold(MakeTicket("t1"));
    peer.Fail<FetchTicketRequest>(500);
    client.Matchmaker.FetchTicket({}, [this](const FetchTicketRequest&, const ErrorResponse& error) {
        trace.push_back("error " + std::to_string(error.code));
    });
    ASSERT_TRUE(WaitFor(1));
    EXPECT_EQ(trace, (std::vector<std::string>{"error 500"}));
    EXPECT_EQ(client.Matchmaker.GetTicket(), MakeTicket("t1"));
}

TEST_F(MatchmakerTest, PushesAssignWithdrawAndMatchTheHeldTicket) {
    SignInWithoutTicket();
    ASSERT_TRUE(peer.Push(PushOf<TicketAssignedMessage>(MakeTicket("t1"))));
    ASSERT_TRUE(WaitFor(1));

    // A withdrawal of another ticket changes nothing; the next push shows it was read past.
    ASSERT_TRUE(peer.Push(PushOf<TicketUnassignedMessage>(MakeTicket("t9"))));
    ASSERT_TRUE(peer.Push(PushOf<MatchCreatedMessage>(MakeTicket("t1", 5))));
    ASSERT_TRUE(WaitFor(2));
    // The match push carries a copy with timestamp 5, which replaces the held one without another
    // assigned event.
    EXPECT_EQ(client.Matchmaker.GetTicket()->timestamp, 5);

    // A withdrawal goes by id: timestamp 7 differs from the held 5, yet t1 is still taken away.
    ASSERT_TRUE(peer.Push(PushOf<TicketUnassignedMessage>(MakeTicket("t1", 7))));
    ASSERT_TRUE(WaitFor(3));
    EXPECT_EQ(trace, (std::vector<std::string>{"assigned t1", "match t1", "unassigned t1"}));
    EXPECT_FALSE(client.Matchmaker.GetTicket());
}

TEST_F(MatchmakerTest, AWithdrawalWhileNoTicketIsHeldRaisesNothing) {
    SignInWithoutTicket();
    // Neither ticket has an id; no ticket is held, so there is nothing to withdraw.
    ASSERT_TRUE(peer.Push(PushOf<TicketUnassignedMessage>(Ticket{})));
    // Serves as an end marker: once t2 shows up, the withdrawal ahead of it has been processed, so
    // a stray event would already be in the trace.
    ASSERT_TRUE(peer.Push(PushOf<TicketAssignedMessage>(MakeTicket("t2"))));
    ASSERT_TRUE(WaitFor(1));
    EXPECT_EQ(trace, (std::vector<std::string>{"assigned t2"}));
}

TEST_F(MatchmakerTest, SigningOutDropsTheHeldTicket) {
    SignInWithoutTicket();
    Hold(MakeTicket("t1"));
    // Nothing is pumped before the checks, so the ticket must be dropped and its event raised
    // within LogOut.
    client.Auth.LogOut();
    EXPECT_EQ(trace, (std::vector<std::string>{"unassigned t1"}));
    EXPECT_FALSE(client.Matchmaker.GetTicket());
}

TEST_F(MatchmakerTest, AFailingListenerStopsTheRestOfThatChangeOnly) {
    Hold(MakeTicket("t1"));
    // The tracing listener is added before the throwing one, so it still records the withdrawal of
    // t1. The exception then ends that change before t2 is announced, although t2 is stored and
    // one exception line is logged.
    Trace();
    client.Matchmaker.OnTicketUnassigned.Add([](const Ticket&) { throw std::runtime_error("screen broke"); });
    client.Matchmaker.SetTicket(MakeTicket("t2"));
    EXPECT_EQ(trace, (std::vector<std::string>{"unassigned t1"}));
    EXPECT_EQ(client.Matchmaker.GetTicket()->id, "t2");
    EXPECT_EQ(CountLines(Utility::LogType::Exception, "screen broke"), 1u);
}

TEST_F(MatchmakerTest, StoringTheHeldTicketItselfChangesNothing) {
    Hold(MakeTicket("t1"));
    Trace();
    // Of the three stores only the middle one raises an event: storing t1 over itself is silent,
    // the first null withdraws it, and the second null finds nothing to withdraw.
    client.Matchmaker.SetTicket(client.Matchmaker.GetTicket());
    client.Matchmaker.SetTicket(std::nullopt);
    client.Matchmaker.SetTicket(std::nullopt);
    EXPECT_EQ(trace, (std::vector<std::string>{"unassigned t1"}));
}

} // namespace
} // namespace Lumio::Client::Testing
