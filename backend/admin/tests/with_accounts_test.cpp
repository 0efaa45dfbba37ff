/*
 * Runs the accounts service and the administration on one host and follows a change from one side
 * to the other. Players sign in by device id on connected phones, while a signed-in administrator
 * bans them, reads their events and deletes some. The fixture's now drives both the sign-in proofs
 * and the backend's clock, so a test can move to the exact end of a ban. Bans and events are
 * checked through answers to requests as well as through the host's sessions.
 */
#include "AdminFixture.h"
#include "backend/accounts/AccountService.h"
#include "backend/accounts/SocialVerifier.h"
#include "lumio/schema/SessionMessages.h"
#include "lumio/schema/SignInMessages.h"

namespace Lumio::Backend::Admin::Testing {
namespace {

namespace Queries = Shared::Queries;

// The administration beside the accounts service on one host, as the backend runs them: what an
// administrator does meets what players send.
class AdminWithAccountsTest : public AdminFixture {
protected:
    // A device-id sign-in (creating the account when there is none) with a proof made at the backend's time.
    Answer<Queries::LogInResponse> SignIn(Tool& phone, const std::string& deviceId) {
        Queries::LogInWithDeviceIDRequest request;
        request.deviceId = deviceId;
        request.createAccount = true;
        // Making the proof from now keeps it fresh when a test moves the clock, even by the hour a
        // ban lasts.
        EXPECT_TRUE(
            request.GenerateHash(settings.signIn.secret, settings.signIn.alphabet, settings.signIn.rolling, now));
        return Ask<Queries::LogInResponse>(phone, request);
    }

    // A fresh phone signed in as `deviceId`'s player; that player's id.
    std::string SignedInPlayer(const std::string& deviceId) {
        // Only the id is returned. A test that needs the phone takes tools.back(), which is right
        // until the next Connect.
        Tool& phone = Connect();
        const auto answer = SignIn(phone, deviceId);
        EXPECT_TRUE(answer.response) << answer.code << " " << answer.message;
        return answer.response ? answer.response->userId.value_or("") : std::string();
    }

    std::int64_t CountUsers() {
        const auto answer = Ask<AdminCountUsersResponse>(admin, AdminCountUsersRequest{});
        // The -1 marks a refused count, so it cannot be taken for an empty store.
        return answer.response ? answer.response->count : -1;
    }

    // Members are initialised in the order they are declared: the service is built with the
    // verifier, so the verifier has to come first.
    Accounts::ConfiguredSocialVerifier verifier;
    Accounts::AccountService accounts{host, verifier};
    // Connected last, once the accounts service exists. It is a reference that must outlive later
    // Connect calls, so tools has to keep its elements in place as it grows.
    Tool& admin = Admin();
};

TEST_F(AdminWithAccountsTest, ABannedPlayerIsRefusedAtSignInUntilTheBanEnds) {
    const std::string userId = SignedInPlayer("device-1");
    ASSERT_FALSE(userId.empty());
    ASSERT_TRUE(host.GetSessions().IsOnline(userId));

    const std::int64_t banStart = now - 1;
    const std::int64_t banEnd = now + 3'600'000;
    UserExport change;
    change.data = host.Players().Load(userId)->data;
    change.data->banRecords.push_back({banStart, banEnd, "ban.cheating"});
    AdminSetUsersRequest ban;
    ban.users = std::map<std::string, UserExport>{{userId, change}};
    const auto banned = Ask<AdminSetUsersResponse>(admin, ban);
    ASSERT_TRUE(banned.response) << banned.message;
    // The first phone's session has to be over before the attempts start, because they check that
    // a refused sign-in leaves the player offline.
    ASSERT_TRUE(PumpUntil([&] { return !host.GetSessions().IsOnline(userId); }));

    struct Attempt {
        const char* name;
        std::int64_t at;
        std::int32_t code;
    };
    // The end of a ban is exclusive: banEnd - 1 is refused and banEnd itself is accepted, with
    // code 0 standing for success. The first attempt is at banStart + 2, one millisecond after the
    // original sign-in, so its proof carries another time.
    const Attempt attempts[] = {
        {"at once, from a new connection", banStart + 2, 403},
        {"a moment before the ban ends", banEnd - 1, 403},
        {"once the ban has ended", banEnd, 0},
    };
    for (const Attempt& attempt : attempts) {
        SCOPED_TRACE(attempt.name);
        // Set before connecting and signing in, since the proof is made for this time and the ban
        // is judged by it.
        now = attempt.at;
        Tool& phone = Connect();
        const auto answer = SignIn(phone, "device-1");
        EXPECT_EQ(answer.code, attempt.code) << answer.message;
        if (attempt.code == 403) {
            EXPECT_EQ(answer.message, "ban.cheating") << "the game shows the ban's own text";
            EXPECT_FALSE(host.GetSessions().IsOnline(userId));
        } else {
            ASSERT_TRUE(answer.response);
            EXPECT_EQ(answer.response->userId, userId) << "the same account, not a new one";
        }
        // The count stays at the one account device-1 created; the administrator is not counted as
        // a user.
        EXPECT_EQ(CountUsers(), 1) << "a refused sign-in creates no account";
    }
}

TEST_F(AdminWithAccountsTest, WhatPlayersLogIsWhatAdministratorsRead) {
    const std::string userId = SignedInPlayer("device-2");
    ASSERT_FALSE(userId.empty());
    // The phone SignedInPlayer has just connected. The reference is taken now because device-3's
    // phone becomes tools.back() further down.
    Tool& phone = tools.back();
    Queries::LogUserEventRequest logged;
    logged.name = "store_item_purchase";
    Queries::LogUserEventRequest::Parameters parameters;
    // One text and one fractional number, to show that parameters keep their JSON types on the way
    // to the administrator.
    parameters.insert_or_assign("item", Utility::Json("sword"));
    parameters.insert_or_assign("price", Utility::Json(1.5));
    logged.parameters = parameters;
    ASSERT_EQ(Ask<Queries::OkResponse>(phone, logged).code, 0);
    const std::string otherId = SignedInPlayer("device-3");
    // The same request object is reused, so the parameters are cleared to give the second player's
    // event none.
    logged.name = "tutorial_done";
    logged.parameters.reset();
    ASSERT_EQ(Ask<Queries::OkResponse>(tools.back(), logged).code, 0);

    AdminGetUserEventsRequest get;
    get.filter = "userId = \"" + userId + "\"";
    const auto got = Ask<AdminGetUserEventsResponse>(admin, get);
    ASSERT_TRUE(got.response) << got.message;
    ASSERT_EQ(got.response->userEvents->size(), 1u);
    const auto& event = got.response->userEvents->front();
    EXPECT_EQ(event.name, "store_item_purchase");
    // The clock does not move in this test, so the event's time equals now exactly.
    EXPECT_EQ(event.utc, now);
    ASSERT_TRUE(event.id && event.parameters);
    EXPECT_EQ(event.parameters->at("item").Token(), Utility::Json("sword"));
    EXPECT_EQ(event.parameters->at("price").Token(), Utility::Json(1.5));

    AdminExportUsersRequest exportUsers;
    exportUsers.filter = "id = \"" + userId + "\"";
    exportUsers.exportEvents = true;
    const auto exported = Ask<AdminExportUsersResponse>(admin, exportUsers);
    ASSERT_TRUE(exported.response) << exported.message;
    ASSERT_EQ(exported.response->progress->users->size(), 1u);
    const auto& events = exported.response->progress->users->front().events;
    ASSERT_TRUE(events && events->size() == 1u);
    // The same event reached through the export must carry the id that the event query returned.
    EXPECT_EQ(events->front().id, event.id);

    AdminDeleteUserEventsRequest deletion;
    // Selects by name across all players. Of the two logged events this removes the first
    // player's, and the counts below show that the one left belongs to the other player.
    deletion.filter = R"(name = "store_item_purchase")";
    const auto deleted = Ask<AdminDeleteUserEventsResponse>(admin, deletion);
    ASSERT_TRUE(deleted.response) << deleted.message;
    EXPECT_EQ(deleted.response->deletedCount, 1);
    AdminCountUserEventsRequest count;
    const auto left = Ask<AdminCountUserEventsResponse>(admin, count);
    ASSERT_TRUE(left.response);
    EXPECT_EQ(left.response->count, 1);
    count.filter = "userId = \"" + otherId + "\"";
    EXPECT_EQ(Ask<AdminCountUserEventsResponse>(admin, count).response->count, 1);
}

} // namespace
} // namespace Lumio::Backend::Admin::Testing
