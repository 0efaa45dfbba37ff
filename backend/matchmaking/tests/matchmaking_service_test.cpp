/*
 * Drives MatchmakingService through connected clients of the fixture's host. Requests leave
 * through the client's Matchmaker module or the raw transport, and PumpUntil runs the exchange
 * until a callback has stored the answer. Matching and grace times move only when a test calls
 * Tick with a time of its choice, counted from the fixture's `now`. Tests then check both sides:
 * the events in `trace` and the tickets the service holds.
 */
#include "backend/core/testing/BackendFixture.h"
#include "backend/matchmaking/MatchmakingService.h"
#include "lumio/schema/GameServerMessages.h"
#include "lumio/schema/InternalMessages.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace Lumio::Backend::Matchmaking {
namespace {

using Messaging::InternalMessages::ErrorResponse;
using namespace Shared::Queries;
using Testing::TestClient;

// The smallest fields the service accepts in these tests: one mode and a trophy count. Equal
// arguments give equal fields, which lets a test compare a returned ticket with a fresh Brawl().
SearchFields Brawl(double trophies = 100) {
    SearchFields fields;
    fields.tags = std::vector<std::string>{"brawl"};
    fields.doubleArgs->insert_or_assign("trophies", trophies);
    return fields;
}

std::vector<UserProfile> Users(const std::vector<std::string>& ids) {
    std::vector<UserProfile> users;
    for (const auto& id : ids) {
        UserProfile user;
        user.userId = id;
        users.push_back(user);
    }
    return users;
}

// The helpers hide the waiting: those that send a request return only once it is answered or the
// pumping has given up, which fails the test.
class MatchmakingTest : public Testing::BackendFixture {
protected:
    // A leads the team of A to D; E is in no team.
    MatchmakingTest() {
        // The lookup answers for the sender of a request. Every id but "E" gets the same team, so
        // "B" is a member whose leader is "A".
        service.SetTeamLookup([](const std::string& userId) -> std::optional<SenderTeam> {
            if (userId == "E") {
                return std::nullopt;
            }
            return SenderTeam{"A", {"A", "B", "C", "D"}};
        });
    }

    // A signed-in player whose matchmaker events are traced under its id.
    TestClient& Player(const std::string& id) {
        // Handlers are added after the sign-in, so they trace only later events. They capture the
        // id by value because they outlive this call. A second phone made with AddClient alone is
        // not traced and does not replace the entry in `players`.
        TestClient& client = AddClient();
        SignInDirectly(client, id);
        players[id] = &client;
        auto& matchmaker = client.client.Matchmaker;
        matchmaker.OnTicketAssigned.Add(
            [this, id](const Ticket& t) { trace[id].push_back("assigned " + *t.id); });
        matchmaker.OnTicketUnassigned.Add(
            [this, id](const Ticket& t) { trace[id].push_back("unassigned " + *t.id); });
        matchmaker.OnMatchCreated.Add([this, id](const Ticket& t) { trace[id].push_back("match " + *t.id); });
        return client;
    }

    // Throws for an id that was not set up with Player.
    Client::Modules::Matchmaker& Of(const std::string& id) { return players.at(id)->client.Matchmaker; }

    // The ticket the backend made, or the error code.
    std::variant<Ticket, std::int32_t> Create(const std::string& id, const std::vector<std::string>& users,
                                              SearchFields fields = Brawl()) {
        // Both callbacks write to this one variable, so the wait ends on success and on refusal
        // alike. Without any answer the result is code 0, which no test expects as a refusal.
        std::optional<std::variant<Ticket, std::int32_t>> answer;
        Of(id).CreateTicket(
            Users(users), std::move(fields), [&](const std::optional<Ticket>& t) { answer = *t; },
            [&](const CreateTicketRequest&, const ErrorResponse& error) { answer = error.code; });
        EXPECT_TRUE(PumpUntil([&] { return answer.has_value(); }));
        return answer.value_or(std::int32_t{0});
    }

    // For tests where creation is only the setup. A refusal is reported here and the test runs on
    // with an empty id.
    std::string CreateId(const std::string& id, const std::vector<std::string>& users) {
        auto answer = Create(id, users);
        EXPECT_TRUE(std::holds_alternative<Ticket>(answer));
        return std::holds_alternative<Ticket>(answer) ? *std::get<Ticket>(answer).id : "";
    }

    CancelTicketResponse Cancel(const std::string& id, const std::string& ticketId) {
        std::optional<CancelTicketResponse> answer;
        Of(id).CancelTicket(ticketId, [&](const CancelTicketResponse& r) { answer = r; });
        EXPECT_TRUE(PumpUntil([&] { return answer.has_value(); }));
        return answer.value_or(CancelTicketResponse{});
    }

    // The answer of a game-server request sent over `client`: 0 for OkResponse, else the error code.
    template <class TRequest>
    std::int32_t SendAsServer(TestClient& client, TRequest request) {
        // The insert succeeds only the first time a client is seen, so each client gets one pair
        // of listeners however many requests it sends. They stay registered after this call, which
        // is why the answer is kept in a member and not in a local.
        if (listening.insert(&client).second) {
            client.transport.Messages().AddListener<OkResponse>(
                [this](const std::int32_t&, const OkResponse&) { serverAnswer = 0; });
            client.transport.Messages().AddListener<ErrorResponse>(
                [this](const std::int32_t&, const ErrorResponse& error) { serverAnswer = error.code; });
        }
        // Without the reset, the answer to an earlier request would end the wait at once.
        serverAnswer.reset();
        // The request is a copy, so a test can send the same object again and each sending still
        // gets a new id, starting at 101.
        request.QueryId = ++queryId;
        EXPECT_TRUE(client.transport.Send(request));
        EXPECT_TRUE(PumpUntil([&] { return serverAnswer.has_value(); }));
        // -1 marks a missing answer, since 0 already means success.
        return serverAnswer.value_or(-1);
    }

    // Pushes to other players arrive only while pumping, so a test waits here before it reads
    // their trace. The count covers all events since Player: 2 waits for the second event, not for
    // two more.
    bool TraceReaches(const std::string& id, std::size_t count) {
        return PumpUntil([&] { return trace[id].size() >= count; });
    }

    MatchmakingService service{host};
    // Pointers to the fixture's clients, not owned here.
    std::map<std::string, TestClient*> players;
    std::map<std::string, std::vector<std::string>> trace;
    std::uint16_t queryId = 100;
    std::set<TestClient*> listening;
    std::optional<std::int32_t> serverAnswer;
};

TEST_F(MatchmakingTest, ATicketIsCreatedFetchedAssignedAndCancelled) {
    Player("A");
    const auto created = Create("A", {"A"});
    ASSERT_TRUE(std::holds_alternative<Ticket>(created));
    const Ticket& ticket = std::get<Ticket>(created);
    const std::string id = *ticket.id;
    EXPECT_EQ(ticket.timestamp, now);
    EXPECT_EQ(ticket.users, Users({"A"}));
    EXPECT_EQ(ticket.searchFields, Brawl());
    EXPECT_FALSE(ticket.assignedMatch.has_value());
    // No wait is needed for the creator: its event has been raised by the time the answer is in.
    // Other players need TraceReaches.
    EXPECT_EQ(trace["A"], std::vector<std::string>{"assigned " + id});

    // The outer optional tells whether an answer came, the inner one whether it holds a ticket.
    std::optional<std::optional<Ticket>> fetched;
    Of("A").FetchTicket([&](const std::optional<Ticket>& t) { fetched = t; });
    ASSERT_TRUE(PumpUntil([&] { return fetched.has_value(); }));
    ASSERT_TRUE(fetched->has_value());
    EXPECT_EQ(**fetched, ticket);

    // Alone, the ticket waits until the gathering time is over, then is assigned without a server.
    service.Tick(now + 2000);
    EXPECT_TRUE(service.Tickets().Find(id)->Waiting());
    bool pushed = false;
    // Listens to the raw message, because the module raises no event for a ticket it already has.
    // It is added after the creation was answered, and it accepts only this ticket with no match
    // assigned.
    players["A"]->transport.Messages().AddListener<Shared::Messages::TicketAssignedMessage>(
        [&](const std::int32_t&, const Shared::Messages::TicketAssignedMessage& push) {
            pushed = push.ticket && push.ticket->id == id && !push.ticket->assignedMatch;
        });
    // 3000 ms after creation is the first moment a lone ticket may form; the tick at 2000 left it
    // waiting.
    service.Tick(now + 3000);
    ASSERT_TRUE(PumpUntil([&] { return pushed; }));
    EXPECT_FALSE(service.Tickets().Find(id)->Waiting());
    // The same ticket again: no new event, the phone goes on to host its match.
    EXPECT_EQ(trace["A"].size(), 1u);
    EXPECT_EQ(Of("A").GetTicket(), ticket);

    const CancelTicketResponse cancelled = Cancel("A", id);
    EXPECT_TRUE(cancelled.canceled);
    EXPECT_TRUE(cancelled.exists);
    EXPECT_EQ(trace["A"].back(), "unassigned " + id);
    EXPECT_EQ(service.Tickets().Count(), 0u);

    // Cancelling a ticket that is gone is answered normally, with both flags false, and is not an
    // error.
    const CancelTicketResponse again = Cancel("A", id);
    EXPECT_FALSE(again.canceled);
    EXPECT_FALSE(again.exists);
}

TEST_F(MatchmakingTest, TwoSoloPlayersAreGroupedIntoOneMatch) {
    Player("A");
    Player("B");
    const std::string a = CreateId("A", {"A"});
    const std::string b = CreateId("B", {"B"});
    service.Tick(now + 3000);
    const std::string match = service.Tickets().Find(a)->matchId;
    // Checked on its own because two tickets without a match would also have equal, empty match
    // ids.
    EXPECT_FALSE(match.empty());
    EXPECT_EQ(service.Tickets().Find(b)->matchId, match);
}

TEST_F(MatchmakingTest, TeamMatesLearnOfTheLeadersTicketByPush) {
    Player("A");
    Player("B");
    const std::string id = CreateId("A", {"A", "B"});
    // B sent no request, so its event can come only from the push.
    ASSERT_TRUE(TraceReaches("B", 1));
    EXPECT_EQ(trace["B"], std::vector<std::string>{"assigned " + id});

    // A team mate that leaves the search ends it for the whole team.
    EXPECT_TRUE(Cancel("B", id).canceled);
    ASSERT_TRUE(TraceReaches("A", 2));
    EXPECT_EQ(trace["A"], (std::vector<std::string>{"assigned " + id, "unassigned " + id}));
}

TEST_F(MatchmakingTest, ANewTicketReplacesTheOldOneOfEveryPlayerOnIt) {
    Player("A");
    Player("B");
    const std::string team = CreateId("A", {"A", "B"});
    ASSERT_TRUE(TraceReaches("B", 1));
    // A's new ticket holds A alone, yet B loses the old one too: the old ticket is dropped as a
    // whole and not reduced to B. The trace also fixes the order for A, with the old ticket
    // released before the new one is assigned.
    const std::string solo = CreateId("A", {"A"});
    EXPECT_EQ(trace["A"],
              (std::vector<std::string>{"assigned " + team, "unassigned " + team, "assigned " + solo}));
    ASSERT_TRUE(TraceReaches("B", 2));
    EXPECT_EQ(trace["B"].back(), "unassigned " + team);
    EXPECT_EQ(service.Tickets().Count(), 1u);
    EXPECT_EQ(service.Tickets().FindByUser("A")->ticket.id, solo);
    EXPECT_EQ(service.Tickets().FindByUser("B"), nullptr);
}

TEST_F(MatchmakingTest, ADisconnectDropsTheTicketOfTheWholeTeamAfterTheGraceTime) {
    Player("A");
    TestClient& b = Player("B");
    const std::string id = CreateId("A", {"A", "B"});
    b.transport.Disconnect();
    // The host learns of the lost connection only while pumping, so ticking before this point
    // would still find B online.
    ASSERT_TRUE(PumpUntil([&] { return !host.GetSessions().IsOnline("B"); }));
    // The two ticks pin the limit: one millisecond before the grace time the ticket stays, exactly
    // at it the ticket goes.
    service.Tick(now + MatchmakingService::kReconnectGraceMs - 1);
    EXPECT_EQ(service.Tickets().Count(), 1u);
    service.Tick(now + MatchmakingService::kReconnectGraceMs);
    ASSERT_TRUE(TraceReaches("A", 2));
    EXPECT_EQ(trace["A"].back(), "unassigned " + id);
    EXPECT_EQ(service.Tickets().Count(), 0u);
}

TEST_F(MatchmakingTest, APlayerWhoComesBackInTimeFindsTheTicketAgain) {
    TestClient& a = Player("A");
    Player("B");
    const std::string id = CreateId("A", {"A"});
    const std::string other = CreateId("B", {"B"});
    a.transport.Disconnect();
    ASSERT_TRUE(PumpUntil([&] { return !host.GetSessions().IsOnline("A"); }));
    // Away, the ticket is not matched; the other one forms its match alone.
    service.Tick(now + 3000);
    EXPECT_TRUE(service.Tickets().Find(id)->Waiting());
    EXPECT_FALSE(service.Tickets().Find(other)->Waiting());

    // The new connection is used directly, since Of("A") would still reach the disconnected
    // client.
    TestClient& back = AddClient();
    SignInDirectly(back, "A");
    std::optional<std::optional<Ticket>> fetched;
    back.client.Matchmaker.FetchTicket([&](const std::optional<Ticket>& t) { fetched = t; });
    ASSERT_TRUE(PumpUntil([&] { return fetched.has_value(); }));
    ASSERT_TRUE(fetched->has_value());
    EXPECT_EQ((*fetched)->id, id);
    // The same tick removed the ticket in the test before; here it must survive because A is
    // online again.
    service.Tick(now + MatchmakingService::kReconnectGraceMs);
    EXPECT_NE(service.Tickets().Find(id), nullptr);
}

TEST_F(MatchmakingTest, ASecondPhoneKeepsTheTicketAlive) {
    TestClient& first = Player("A");
    TestClient& second = AddClient();
    SignInDirectly(second, "A");
    CreateId("A", {"A"});
    // Closing the session on the host takes effect without pumping. A is still online through the
    // second phone, so no grace time runs.
    host.GetSessions().Close(first.connection);
    service.Tick(now + MatchmakingService::kReconnectGraceMs);
    EXPECT_EQ(service.Tickets().Count(), 1u);
    host.GetSessions().Close(second.connection);
    // Twice the grace time is enough whether the absence is counted from `now` or from the tick
    // before.
    service.Tick(now + 2 * MatchmakingService::kReconnectGraceMs);
    EXPECT_EQ(service.Tickets().Count(), 0u);
}

TEST_F(MatchmakingTest, BadTicketsAreRefused) {
    Player("A");
    Player("B");
    AddClient(); // connected, never signed in
    SearchFields noModes = Brawl();
    noModes.tags->clear();
    SearchFields notANumber = Brawl();
    notANumber.doubleArgs->insert_or_assign("lvl", std::nan(""));
    // C, D and E are not signed in while these rows run. The row with four players and the row
    // with E therefore also fix the order of the checks: size and team membership answer 400
    // before an offline player can answer 409.
    struct Case {
        const char* name;
        std::vector<std::string> users;
        SearchFields fields;
        std::int32_t code;
    } cases[] = {
        {"nobody", {}, Brawl(), 400},
        {"without the sender", {"B"}, Brawl(), 400},
        {"a player twice", {"A", "A"}, Brawl(), 400},
        {"a team larger than a match team", {"A", "B", "C", "D"}, Brawl(), 400},
        {"no mode", {"A"}, noModes, 400},
        {"a number that is none", {"A"}, notANumber, 400},
        {"a team mate who is offline", {"A", "C"}, Brawl(), 409},
        {"a player outside the sender's team", {"A", "E"}, Brawl(), 400},
    };
    for (const Case& c : cases) {
        const auto answer = Create("A", c.users, c.fields);
        // ASSERT and not EXPECT, because std::get on the other alternative would throw.
        ASSERT_TRUE(std::holds_alternative<std::int32_t>(answer)) << c.name;
        EXPECT_EQ(std::get<std::int32_t>(answer), c.code) << c.name;
    }
    // A member who does not lead queues nobody else; a player in no team queues alone.
    Player("E");
    // Everybody named is online now. B and A share a team, so the first pair fails only because B
    // does not lead it; the second fails because E has no team to bring A from.
    for (const auto& [sender, users] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"B", {"B", "A"}}, {"E", {"E", "A"}}}) {
        const auto answer = Create(sender, users);
        ASSERT_TRUE(std::holds_alternative<std::int32_t>(answer)) << sender;
        EXPECT_EQ(std::get<std::int32_t>(answer), 400) << sender;
    }
    // Counted before the last creation, to show that no refused request left a ticket behind.
    EXPECT_EQ(service.Tickets().Count(), 0u);
    EXPECT_TRUE(std::holds_alternative<Ticket>(Create("E", {"E"})));
}

TEST_F(MatchmakingTest, OnlyTheOwnerReleasesOtherPlayers) {
    Player("A");
    Player("B");
    const std::string id = CreateId("A", {"A", "B"});
    ASSERT_TRUE(TraceReaches("B", 1));

    std::optional<std::int32_t> refused;
    // The empty third argument is the success callback; only a refusal can end the wait.
    Of("B").UnassignTicket(id, std::vector<std::string>{"A"}, {},
                           [&](const UnassignTicketRequest&, const ErrorResponse& e) { refused = e.code; });
    ASSERT_TRUE(PumpUntil([&] { return refused.has_value(); }));
    EXPECT_EQ(*refused, 403);

    std::optional<UnassignTicketResponse> released;
    // The owner may release B, and B hears of it by push. Only B is taken off, so the ticket keeps
    // its id and remains with A.
    Of("A").UnassignTicket(id, std::vector<std::string>{"B"},
                           [&](const UnassignTicketResponse& r) { released = r; });
    ASSERT_TRUE(PumpUntil([&] { return released.has_value(); }));
    EXPECT_TRUE(released->unassigned);
    EXPECT_TRUE(released->exists);
    ASSERT_TRUE(TraceReaches("B", 2));
    EXPECT_EQ(trace["B"].back(), "unassigned " + id);
    // The leader searches on alone with the same ticket.
    EXPECT_EQ(Of("A").GetTicket()->id, id);
    ASSERT_NE(service.Tickets().Find(id), nullptr);
    EXPECT_EQ(service.Tickets().Find(id)->UserIds(), std::vector<std::string>{"A"});
}

TEST_F(MatchmakingTest, GameServerRequestsComeOnlyFromGameServers) {
    TestClient& a = Player("A");
    const std::string id = CreateId("A", {"A"});
    GameServerDestroyTicketsRequest destroy;
    destroy.ticketIds = std::vector<std::string>{id};
    GameServerUnassignTicketRequest release;
    release.ticketId = id;
    release.userIds = std::vector<std::string>{"A"};
    // Being signed in is not enough: even the owner of the ticket gets 401 for both requests, and
    // the ticket stays.
    EXPECT_EQ(SendAsServer(a, destroy), 401);
    EXPECT_EQ(SendAsServer(a, release), 401);
    EXPECT_EQ(service.Tickets().Count(), 1u);

    TestClient& server = AddClient();
    // The mark belongs to this connection; the client needs no player sign-in.
    host.MarkGameServer(server.connection, "gs-1");
    // A copy of the request refused above, with only the ticket id changed, so the 404 is due to
    // that id. Unassigning an unknown ticket is an error, while destroying one is not.
    GameServerUnassignTicketRequest unknown = release;
    unknown.ticketId = "0000000000000000";
    EXPECT_EQ(SendAsServer(server, unknown), 404);
    // Ids it no longer holds are skipped.
    destroy.ticketIds->push_back("0000000000000000");
    EXPECT_EQ(SendAsServer(server, destroy), 0);
    ASSERT_TRUE(TraceReaches("A", 2));
    EXPECT_EQ(trace["A"].back(), "unassigned " + id);
    EXPECT_EQ(service.Tickets().Count(), 0u);
}

TEST_F(MatchmakingTest, AGameServerReleasesPlayersOfATicket) {
    Player("A");
    Player("B");
    const std::string id = CreateId("A", {"A", "B"});
    ASSERT_TRUE(TraceReaches("B", 1));
    TestClient& server = AddClient();
    host.MarkGameServer(server.connection, "gs-1");
    GameServerUnassignTicketRequest release;
    release.ticketId = id;
    release.userIds = std::vector<std::string>{"A"};
    // The player released here is the owner, which forces the ticket to pass to someone else.
    EXPECT_EQ(SendAsServer(server, release), 0);
    ASSERT_TRUE(TraceReaches("A", 2));
    EXPECT_EQ(trace["A"].back(), "unassigned " + id);
    EXPECT_EQ(service.Tickets().FindByUser("A"), nullptr);
    // The player left on it keeps it and now owns it.
    ASSERT_NE(service.Tickets().FindByUser("B"), nullptr);
    EXPECT_EQ(service.Tickets().FindByUser("B")->owner, "B");
}

} // namespace
} // namespace Lumio::Backend::Matchmaking
