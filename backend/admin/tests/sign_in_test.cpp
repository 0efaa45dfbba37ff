/*
 * Checks who may use the administration: a connection has to present a valid, unused proof before
 * its requests are answered, and it loses that right on log-out or disconnect. The tests connect
 * tools through the shared fixture, send log-in proofs made for chosen times, and then use a plain
 * user count as the probe for whether the administration is open. A refusal is code 401
 * throughout. Each test works with the fixture's clock value now, so ages are exact to the
 * millisecond.
 */
#include "AdminFixture.h"

namespace Lumio::Backend::Admin::Testing {
namespace {

class AdminSignInTest : public AdminFixture {};

// Passes false to the fixture to run the backend with no administrator secret; the log-in must
// then fail even for a proof made at the current time.
class AdminSignInWithoutSecret : public AdminFixture {
protected:
    AdminSignInWithoutSecret() : AdminFixture(false) {}
};

TEST_F(AdminSignInWithoutSecret, EveryLogInIsRefused) {
    Tool& tool = Connect();
    const auto answer = Ask<AdminLogInResponse>(tool, Proof(now));
    EXPECT_EQ(answer.code, 401);
    EXPECT_EQ(Ask<AdminCountUsersResponse>(tool, AdminCountUsersRequest{}).code, 401);
}

TEST_F(AdminSignInTest, ProofsAreChecked) {
    const std::int64_t maxAge = settings.proofMaxAgeMs;
    struct Case {
        const char* name;
        std::function<AdminLogInRequest()> make;
        bool accepted;
    };
    // The age limit is inclusive: a proof exactly maxAge old passes, one millisecond older fails,
    // and maxAge + 1 ahead of the clock fails too. The other refused cases start from a recent
    // proof and spoil one thing. The offsets are written differently from case to case because a
    // proof is good for one log-in.
    const std::vector<Case> cases{
        {"fresh proof", [&] { return Proof(now - 1000); }, true},
        {"at the age limit", [&] { return Proof(now - maxAge); }, true},
        {"another secret", [&] { return Proof(now - 2000, u"not the secret"); }, false},
        {"time changed after signing", [&] { auto r = Proof(now - 3000); r.utc += 1; return r; }, false},
        {"hash missing", [&] { auto r = Proof(now - 4000); r.hash.reset(); return r; }, false},
        {"hash of another length", [&] { auto r = Proof(now - 5000); r.hash->pop_back(); return r; }, false},
        {"stale", [&] { return Proof(now - maxAge - 1); }, false},
        {"too far ahead", [&] { return Proof(now + maxAge + 1); }, false},
    };
    for (const Case& c : cases) {
        // A new connection for each case keeps an earlier accepted log-in from opening the
        // administration for a later, refused one.
        Tool& tool = Connect();
        const auto answer = Ask<AdminLogInResponse>(tool, c.make());
        EXPECT_EQ(answer.response.has_value(), c.accepted) << c.name << ": " << answer.message;
        if (!c.accepted) {
            EXPECT_EQ(answer.code, 401) << c.name;
        }
        // Only an accepted log-in opens the administration.
        EXPECT_EQ(Ask<AdminCountUsersResponse>(tool, AdminCountUsersRequest{}).response.has_value(), c.accepted)
            << c.name;
    }
}

TEST_F(AdminSignInTest, AProofSignsInOneConnectionOnly) {
    // The proof is still fresh when the second connection sends it, so its 401 comes from the
    // reuse and not from age.
    const AdminLogInRequest proof = Proof(now - 10);
    Tool& first = Connect();
    Tool& second = Connect();
    EXPECT_TRUE(Ask<AdminLogInResponse>(first, proof).response);
    EXPECT_EQ(Ask<AdminLogInResponse>(second, proof).code, 401);
}

TEST_F(AdminSignInTest, RequestsBeforeLogInAreRefused) {
    Tool& tool = Connect();
    // A player's session on the connection is no administrator's.
    host.Players().Save([] {
        PlayerRecord player;
        player.account.id = "P1";
        return player;
    }());
    // The session is opened directly on the host, without a sign-in message, so the connection
    // belongs to a known player while no administrator log-in has taken place.
    host.GetSessions().Open({tool.connection, "P1", "", {}, now});

    // The codes are collected first and compared in one loop at the end, so a failure names its
    // request and the remaining ones are still checked.
    std::vector<std::pair<const char*, std::int32_t>> codes;
    codes.emplace_back("get users", Ask<AdminGetUsersResponse>(tool, AdminGetUsersRequest{}).code);
    codes.emplace_back("count users", Ask<AdminCountUsersResponse>(tool, AdminCountUsersRequest{}).code);
    AdminSetUsersRequest set;
    set.users.emplace()["P1"].data.emplace();
    codes.emplace_back("set users", Ask<AdminSetUsersResponse>(tool, set).code);
    codes.emplace_back("export users", Ask<AdminExportUsersResponse>(tool, AdminExportUsersRequest{}).code);
    codes.emplace_back("title data", Ask<AdminGetTitleDataResponse>(tool, AdminGetTitleDataRequest{}).code);
    AdminDeleteUserEventsRequest deletion;
    deletion.filter = "utc >= 0";
    codes.emplace_back("delete events", Ask<AdminDeleteUserEventsResponse>(tool, deletion).code);
    codes.emplace_back("update segments",
                       Ask<AdminUpdateUserSegmentsResponse>(tool, AdminUpdateUserSegmentsRequest{}).code);
    // No export was started, since the one above was refused. The answer must still be 401, which
    // shows that the log-in is checked before the process is looked up.
    codes.emplace_back("get more", Ask<AdminExportUsersResponse>(tool, AdminGetMoreRequest{}).code);
    codes.emplace_back("cancel", Ask<AdminExportUsersResponse>(tool, AdminCancelProcessRequest{}).code);
    for (const auto& [name, code] : codes) {
        EXPECT_EQ(code, 401) << name;
    }
    EXPECT_TRUE(host.Players().Load("P1")->data.displayName.empty()) << "nothing written";
}

TEST_F(AdminSignInTest, LogOutAndDisconnectEndTheAdministration) {
    Tool& tool = Admin();
    ASSERT_TRUE(Ask<AdminCountUsersResponse>(tool, AdminCountUsersRequest{}).response);
    // Log-out is a message without an answer, so the test repeats the count until it turns into a
    // 401.
    tool.transport.Send(AdminLogOutMessage{});
    EXPECT_TRUE(PumpUntil([&] { return Ask<AdminCountUsersResponse>(tool, AdminCountUsersRequest{}).code == 401; }));

    Tool& other = Admin();
    // The id is copied before the disconnect because the wait below looks for it in the server's
    // list.
    const std::int32_t connection = other.connection;
    other.transport.Disconnect();
    // Waits until the server itself has dropped the connection; connecting earlier would not test
    // what remains after the old one has ended.
    ASSERT_TRUE(PumpUntil([&] {
        const auto ids = host.Server().ConnectionIds();
        return std::find(ids.begin(), ids.end(), connection) == ids.end();
    }));
    // A new connection starts signed out, whatever id it gets.
    Tool& again = Connect();
    EXPECT_EQ(Ask<AdminCountUsersResponse>(again, AdminCountUsersRequest{}).code, 401);
}

} // namespace
} // namespace Lumio::Backend::Admin::Testing
