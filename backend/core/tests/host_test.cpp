#include "backend/core/BackendHost.h"
#include "lumio/messaging/TcpClientTransport.h"
#include "lumio/schema/SessionMessages.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

namespace Lumio::Backend {
namespace {

using Messaging::InternalMessages::ErrorResponse;
using Shared::Queries::ShortenStringRequest;
using Shared::Queries::ShortenStringResponse;

class HostTest : public ::testing::Test {
protected:
    HostTest() {
        db.Execute("CREATE TABLE IF NOT EXISTS grants (n INTEGER)");
        EXPECT_TRUE(host.Start(0, "127.0.0.1"));
        client.Messages().AddListener<ShortenStringResponse>(
            [this](const std::int32_t&, const ShortenStringResponse& response) {
                answers.push_back(response);
            });
        client.Messages().AddListener<ErrorResponse>(
            [this](const std::int32_t&, const ErrorResponse& error) { errors.push_back(error.code); });
        client.Connect("127.0.0.1", host.Port());
        EXPECT_TRUE(PumpUntil([this] { return client.Connected() && host.Server().ConnectionCount() == 1; }));
    }

    bool PumpUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            client.Update();
            host.Update();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }

    void SignIn(const std::string& userId) {
        host.GetSessions().Open({host.Server().ConnectionIds().front(), userId, "", {}, 0});
    }

    std::size_t Replies() const { return answers.size() + errors.size(); }

    // Sends a request with a fixed query id and waits for its answer.
    void Send(std::uint16_t queryId, const std::string& text) {
        ShortenStringRequest request;
        request.QueryId = queryId;
        request.longString = text;
        const std::size_t before = Replies();
        ASSERT_TRUE(client.Send(request));
        ASSERT_TRUE(PumpUntil([&] { return Replies() > before; }));
    }

    std::int64_t Grants() {
        Statement& count = db.Prepare("SELECT COUNT(*) FROM grants");
        count.Step();
        const std::int64_t n = count.Int64(0);
        count.Reset();
        return n;
    }

    // A grant per applied request; the answer tells how many there are.
    void HandleGrants(HandleOptions options) {
        host.Handle<ShortenStringRequest, ShortenStringResponse>(
            [this](RequestContext& context,
                   const ShortenStringRequest& request) -> Reply<ShortenStringResponse> {
                context.Db().Prepare("INSERT INTO grants (n) VALUES (1)").Run();
                if (request.longString == "fail") {
                    return Failure::BadRequest("no");
                }
                if (request.longString == "throw") {
                    throw std::runtime_error("broken handler");
                }
                ShortenStringResponse response;
                response.shortString = std::to_string(Grants());
                return response;
            },
            options);
    }

    std::int64_t now = 1'800'000'000'000;
    Database db{":memory:"};
    BackendHost host{db, Content{}, BackendSettings{}, [this] { return now; }};
    Messaging::TcpClientTransport client;
    std::vector<ShortenStringResponse> answers;
    std::vector<std::int32_t> errors;
};

TEST_F(HostTest, RequestsNeedASignedInSender) {
    HandleGrants({});
    Send(5, "a");
    ASSERT_EQ(errors, std::vector<std::int32_t>{401});
    SignIn("U1");
    Send(6, "a");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].QueryId, 6);
    EXPECT_EQ(answers[0].shortString, "1");
}

TEST_F(HostTest, AFailedOrBrokenRequestLeavesNoWrites) {
    HandleGrants({});
    SignIn("U1");
    Send(1, "fail");
    Send(2, "throw");
    EXPECT_EQ(errors, (std::vector<std::int32_t>{400, 500}));
    EXPECT_EQ(Grants(), 0);
    Send(3, "ok");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(Grants(), 1);
}

// Requests that arrive together share one commit: each still stands or falls alone, and their answers
// keep the order of the requests.
TEST_F(HostTest, RequestsArrivingTogetherAreAnsweredInOrderAndFailAlone) {
    HandleGrants({});
    SignIn("U1");
    std::vector<std::uint16_t> order;
    client.Messages().AddListener<ShortenStringResponse>(
        [&](const std::int32_t&, const ShortenStringResponse& response) {
            order.push_back(response.QueryId);
        });
    client.Messages().AddListener<ErrorResponse>(
        [&](const std::int32_t&, const ErrorResponse& error) { order.push_back(error.QueryId); });
    const char* texts[] = {"a", "fail", "throw", "b", "c"};
    std::uint16_t queryId = 10;
    for (const char* text : texts) {
        ShortenStringRequest request;
        request.QueryId = queryId++;
        request.longString = text;
        ASSERT_TRUE(client.Send(request));
    }
    ASSERT_TRUE(PumpUntil([&] { return order.size() == 5; }));
    EXPECT_EQ(order, (std::vector<std::uint16_t>{10, 11, 12, 13, 14}));
    EXPECT_EQ(errors, (std::vector<std::int32_t>{400, 500}));
    EXPECT_EQ(Grants(), 3);
    EXPECT_FALSE(db.InTransaction());
}

TEST_F(HostTest, AResentQueryGetsItsFirstAnswerWithinTheWindow) {
    HandleGrants({.once = true});
    SignIn("U1");
    host.Replies().BeginRun("U1", 1);
    Send(2, "buy");
    Send(2, "buy");
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].shortString, "1");
    EXPECT_EQ(Grants(), 1);

    // Other bytes under the same query id are another request.
    Send(2, "buy more");
    EXPECT_EQ(Grants(), 2);

    // Past the window the resend is applied again.
    Send(7, "late");
    now += BackendSettings{}.replayWindowMs + 1;
    Send(7, "late");
    EXPECT_EQ(Grants(), 4);
}

TEST_F(HostTest, ASignInWithALowerQueryIdStartsANewRunOfTheApp) {
    HandleGrants({.once = true});
    SignIn("U1");
    host.Replies().BeginRun("U1", 1);
    Send(2, "buy");
    // A reconnect of the same run signs in with a higher query id: the resend is still recognised.
    host.Replies().BeginRun("U1", 3);
    Send(2, "buy");
    EXPECT_EQ(Grants(), 1);
    // The app restarted: ids begin again at 1, and the same purchase is a genuine repeat.
    host.Replies().BeginRun("U1", 1);
    Send(2, "buy");
    EXPECT_EQ(Grants(), 2);
}

// A resend after a reconnect gets the first answer; after a restart of the app the same id and bytes are
// a genuine repeat. Query ids wrap from 65535 to 1.
TEST_F(HostTest, AReconnectIsToldFromARestartAcrossTheWrapOfQueryIds) {
    HandleGrants({.once = true});
    struct Case {
        const char* name;
        std::uint16_t signIn;
        std::uint16_t purchase;
        std::uint16_t nextSignIn;
        bool resendAnswered;
    };
    const Case cases[] = {
        {"reconnect", 1, 2, 3, true},
        {"reconnect after the ids wrapped", 65530, 65534, 3, true},
        {"reconnect onto the last id", 65533, 65534, 65535, true},
        {"restart", 1, 2, 1, false},
        {"restart with the same sign-in id", 5, 6, 6, false},
        {"restart far behind", 40000, 40002, 3, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string user = "U" + std::to_string(++n);
        SignIn(user);
        host.Replies().BeginRun(user, c.signIn);
        Send(c.purchase, user);
        const std::int64_t before = Grants();
        host.Replies().BeginRun(user, c.nextSignIn);
        Send(c.purchase, user);
        EXPECT_EQ(Grants() == before, c.resendAnswered) << c.name;
    }
}

// Within one connection the ids run on past the wrap, and the highest id follows them there.
TEST_F(HostTest, TheHighestQueryIdFollowsARunAcrossTheWrap) {
    HandleGrants({.once = true});
    SignIn("U1");
    host.Replies().BeginRun("U1", 65000);
    Send(65500, "first");
    Send(20000, "second");
    host.Replies().BeginRun("U1", 20003);
    Send(20000, "second");
    EXPECT_EQ(Grants(), 2);
}

// The test hook loses the answer of a committed request with its connection; the resend after the reconnect
// gets the stored answer, and the request stays applied once.
TEST_F(HostTest, AnAnswerLostWithTheConnectionIsReplayedAfterTheReconnect) {
    HandleGrants({.once = true});
    SignIn("U1");
    host.Replies().BeginRun("U1", 1);
    host.DropConnectionBeforeAnswer(ShortenStringRequest::kTypeId);
    ShortenStringRequest request;
    request.QueryId = 2;
    request.longString = "buy";
    ASSERT_TRUE(client.Send(request));
    ASSERT_TRUE(PumpUntil([this] { return !client.Connected() && host.Server().ConnectionCount() == 0; }));
    EXPECT_EQ(Grants(), 1);
    EXPECT_EQ(Replies(), 0u);

    client.Connect("127.0.0.1", host.Port());
    ASSERT_TRUE(PumpUntil([this] { return client.Connected() && host.Server().ConnectionCount() == 1; }));
    SignIn("U1");
    host.Replies().BeginRun("U1", 3);
    Send(2, "buy");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].QueryId, 2);
    EXPECT_EQ(answers[0].shortString, "1");
    EXPECT_EQ(Grants(), 1);
}

TEST_F(HostTest, GameServerRequestsNeedAGameServer) {
    HandleGrants({.gameServer = true});
    SignIn("U1");
    Send(1, "a");
    EXPECT_EQ(errors, std::vector<std::int32_t>{401});
    host.MarkGameServer(host.Server().ConnectionIds().front(), "GS1");
    Send(2, "a");
    EXPECT_EQ(answers.size(), 1u);
}

// A database file of the test's own, removed with its log when the test ends.
class DatabaseFileTest : public ::testing::Test {
protected:
    DatabaseFileTest() { std::filesystem::remove(path); }
    ~DatabaseFileTest() override {
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::filesystem::remove(path.string() + suffix);
        }
    }

    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("vorn-backend-db-" + std::to_string(::getpid()) + ".sqlite");
};

TEST_F(DatabaseFileTest, ACommittedWriteSurvivesAndAnOpenOneRollsBack) {
    {
        Database db(path);
        db.Execute("CREATE TABLE t (v TEXT)");
        Transaction committed(db);
        db.Prepare("INSERT INTO t (v) VALUES (?1)").Bind(1, "kept").Run();
        committed.Commit();
        Transaction open(db);
        db.Prepare("INSERT INTO t (v) VALUES (?1)").Bind(1, "lost").Run();
        EXPECT_THROW(Transaction nested(db), DatabaseError);
    }
    {
        Database db(path);
        Statement& select = db.Prepare("SELECT v FROM t");
        ASSERT_TRUE(select.Step());
        EXPECT_EQ(select.Text(0), "kept");
        EXPECT_FALSE(select.Step());
        // Text bound as a parameter is never SQL.
        db.Prepare("INSERT INTO t (v) VALUES (?1)").Bind(1, "x'); DROP TABLE t; --").Run();
        EXPECT_EQ(db.Changes(), 1);
    }
}

// Checkpoints no longer run inside the commits; the log still goes back into the database file.
TEST_F(DatabaseFileTest, TheLogIsCopiedBackIntoTheFile) {
    {
        Database db(path);
        db.Execute("CREATE TABLE t (v BLOB)");
        Transaction transaction(db);
        const std::vector<std::uint8_t> page(4000, 7);
        for (int i = 0; i < 2 * Checkpointer::kPages; ++i) {
            db.Prepare("INSERT INTO t (v) VALUES (?1)").Bind(1, page).Run();
        }
        transaction.Commit();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::filesystem::file_size(path) < 4'000'000 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_GE(std::filesystem::file_size(path), 4'000'000u)
            << "no checkpoint while the database was open";
    }
}

// A database written before run ids: on open its stored answers stay, as the empty run's, and pruning
// goes by the index on their time instead of reading the whole table.
TEST_F(DatabaseFileTest, AnOlderReplyStoreIsBroughtUpToDateOnOpen) {
    {
        Database db(path);
        db.Execute("CREATE TABLE query_replies ("
                   " user_id TEXT NOT NULL, request_type INTEGER NOT NULL, query_id INTEGER NOT NULL,"
                   " request BLOB NOT NULL, response_type INTEGER NOT NULL, response BLOB NOT NULL,"
                   " created_ms INTEGER NOT NULL, PRIMARY KEY (user_id, request_type, query_id));"
                   "CREATE TABLE query_runs (user_id TEXT PRIMARY KEY, highest_query_id INTEGER NOT NULL);"
                   "INSERT INTO query_replies VALUES ('U1', 7, 2, x'01', 8, x'02', 1000);"
                   "INSERT INTO query_runs VALUES ('U1', 2)");
    }
    const std::vector<std::uint8_t> request{1};
    for (int open = 0; open < 2; ++open) {
        Database db(path);
        ReplyStore replies(db, 5000);
        const auto found = replies.Find({"U1", ""}, 7, 2, request, 2000);
        ASSERT_TRUE(found) << "open " << open;
        EXPECT_EQ(found->responseTypeId, 8);
        EXPECT_EQ(found->response, std::vector<std::uint8_t>{2});
        EXPECT_FALSE(replies.Find({"U1", "R1"}, 7, 2, request, 2000)) << "another run's answer";
    }
    Database db(path);
    ReplyStore replies(db, 5000);
    Statement& plan = db.Prepare("EXPLAIN QUERY PLAN DELETE FROM query_replies WHERE created_ms < ?1");
    ASSERT_TRUE(plan.Step());
    EXPECT_NE(plan.Text(3).find("USING INDEX"), std::string::npos) << plan.Text(3);
    plan.Reset();
    replies.Prune(6001);
    EXPECT_FALSE(replies.Find({"U1", ""}, 7, 2, request, 2000));
}

// However many answers have aged, one pass drops a bounded batch of them, and never a recent one.
TEST(ReplyStoreTest, AgedAnswersGoABatchAtATime) {
    Database db(":memory:");
    ReplyStore replies(db, 1000);
    const std::vector<std::uint8_t> bytes{1};
    const std::int64_t aged = 2 * ReplyStore::kPruneBatch + 7;
    for (std::int64_t i = 0; i < aged; ++i) {
        replies.Store({"U" + std::to_string(i), "R"}, 1, 1, bytes, {2, bytes}, 0);
    }
    replies.Store({"young", "R"}, 1, 1, bytes, {2, bytes}, 4500);
    EXPECT_EQ(replies.Prune(5000), ReplyStore::kPruneBatch);
    EXPECT_EQ(replies.Prune(5000), ReplyStore::kPruneBatch);
    EXPECT_EQ(replies.Prune(5000), 7);
    EXPECT_EQ(replies.Prune(5000), 0);
    EXPECT_TRUE(replies.Find({"young", "R"}, 1, 1, bytes, 5000));
}

// Answers kept for a named run are that run's alone: a sign-in of another run, whatever its query id,
// neither takes them nor drops them.
TEST_F(HostTest, ANamedRunKeepsItsAnswersBesideTheOtherRunsOfItsUser) {
    HandleGrants({.once = true});
    const std::int32_t connection = host.Server().ConnectionIds().front();
    const auto signInAs = [&](const std::string& run, std::uint16_t queryId) {
        host.GetSessions().Open({connection, "U1", "", {}, 0, run});
        host.Replies().BeginRun("U1", queryId, run);
    };
    signInAs("R1", 1);
    Send(2, "buy");
    signInAs("R2", 1);
    Send(2, "buy");
    EXPECT_EQ(Grants(), 2) << "the same frame from another run is a genuine repeat";
    signInAs("R1", 3);
    Send(2, "buy");
    signInAs("R2", 40000);
    Send(2, "buy");
    EXPECT_EQ(Grants(), 2) << "each run's resend gets its own first answer";
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[2].shortString, "1");
    EXPECT_EQ(answers[3].shortString, "2");
}

} // namespace
} // namespace Lumio::Backend
