/*
 * Pins admin messages to their exact MessagePack bytes and checks the time-based proof of the
 * admin log-in. The byte tests fill a record, encode it through the RecordBytes helpers and
 * compare it with literal hex, so a member moved to another array position shows up as a changed
 * byte. The reading tests decode short, surplus or nested bodies and look at what results. The
 * log-in tests take one secret, alphabet and set of hash parameters from a fixture, create a
 * request and verify it or altered copies of it.
 */
#include "lumio/schema/AdminMessages.h"
#include "lumio/schema/ProofHash.h"
#include "lumio/schema/tests/RecordBytes.h"
#include "models/utility/Time.h"

#include <chrono>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Lumio::Admin {
namespace {

using namespace Messaging::RecordBytes;

TEST(AdminMessages, FixedBytes) {
    AdminUpdateUserAnalyticsRequest analytics;
    analytics.QueryId = 2;
    analytics.limit = 10;
    analytics.batchSize = 5;

    AdminUpdateUserSegmentsRequest segments;
    segments.QueryId = 2;
    segments.logUserEvents = true;

    AdminExportUsersRequest exportUsers;
    exportUsers.QueryId = 1;
    exportUsers.filter = "{}";
    exportUsers.method = ExportMethod::Json;

    AdminExportUserEventsRequest exportEvents;
    exportEvents.QueryId = 1;
    exportEvents.filter = "{}";
    exportEvents.batchWaitForGetMore = true;

    AdminEvent event;
    event.id = "e";
    // A whole number of seconds takes the 32-bit timestamp form: d6 ff, then 6553f100, which is
    // 1700000000. A fraction of a second would need a longer form and change the expected bytes.
    event.createdAt = std::chrono::system_clock::time_point(std::chrono::seconds(1700000000));

    AdminSetCatalogResponse written;
    written.QueryId = 4;
    written.created = 1;
    written.deleted = 2;

    struct Case {
        const char* name;
        Bytes bytes;
        Bytes expected;
    };
    // An unset optional member is written as c0 rather than dropped, because a reader knows
    // members by position alone. In the write counts, created is 1 at position 1 and deleted is 2
    // at position 3; the 00 between them is a member left at its default.
    const Case cases[] = {
        {"update analytics", Encoded(analytics), Hex("9d 02 c0 c0 00 0a 05 c3 c0 c0 c0 c0 c2 c2")},
        {"update segments", Encoded(segments), Hex("9c 02 c0 c0 00 00 00 c3 c0 c0 c0 c3 c2")},
        {"log-out", Encoded(AdminLogOutMessage{}), Hex("90")},
        {"log-in answer", Encoded(AdminLogInResponse{}), Hex("91 00")},
        {"export users, position 1 nil", Encoded(exportUsers),
         Hex("9c 01 c0 a2 7b7d c0 00 00 00 00 c2 c2 c0 01")},
        {"export events", Encoded(exportEvents), Hex("99 01 a2 7b7d c0 00 00 00 00 c3 00")},
        {"event, positions 0 and 3 nil", Encoded(event), Hex("96 c0 a1 65 c0 c0 d6 ff 6553f100 c0")},
        {"write counts", Encoded(written), Hex("94 04 01 00 02")},
        {"update progress, position 0 nil", Encoded(AdminUpdateUserSegmentsProgressMessage{}),
         Hex("97 c0 00 00 00 00 00 90")},
        {"export progress", Encoded(AdminExportUsersProgressMessage{}), Hex("97 c0 00 00 00 90 90 90")},
        {"unshorten", Encoded(AdminUnshortenStringRequest{}), Hex("93 00 c0 c0")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.bytes, c.expected) << c.name;
    }
}

TEST(AdminMessages, AccountExportHasTwentyOneElements) {
    UserAccountExport account;
    account.ip = "1.2.3.4";
    account.country = Shared::Models::CountryCode::AD;
    // -120 lies below -32, the lowest number a single byte can carry, so it takes the int 8 form
    // d0 88.
    account.gmtOffset = -120;
    account.playGamesId = "g";
    account.segments = std::set<std::string>{"payer"};
    const Bytes bytes = Encoded(account);
    // The one-byte array header counts to 15 at most, so this array opens with dc and a 16-bit
    // count, where 0015 is 21.
    EXPECT_EQ(bytes, Hex("dc 0015 c0 a7 312e322e332e34 01 d0 88 00 00 00 c0 c0 c0 c0 c0 c0 c0 a1 67"
                         "c0 c0 c0 c0 c0 91 a5 7061796572"));
    EXPECT_EQ(ArrayLength(Encoded(UserAccountExport{})), 21U);
    const auto back = Decoded<UserAccountExport>(bytes);
    EXPECT_EQ(back.gmtOffset, -120);
    EXPECT_EQ(back.segments, account.segments);

    // A new export holds an empty segment set; a short array keeps it.
    const auto shortRead = Decoded<UserAccountExport>(Hex("92 c0 a1 78"));
    EXPECT_EQ(shortRead.ip, "x");
    ASSERT_TRUE(shortRead.segments.has_value());
    EXPECT_TRUE(shortRead.segments->empty());
}

TEST(AdminMessages, LogOutSkipsWhateverArrives) {
    // Each body is one complete value: an empty array, nil, an array of 1, a map and true, a
    // two-letter text, and the number 5. With no members to fill, the kind of value does not
    // matter.
    const Bytes bodies[] = {Hex("90"), Hex("c0"), Hex("93 01 81 a1 6b 90 c3"), Hex("a2 6869"), Hex("05")};
    for (const auto& body : bodies) {
        EXPECT_TRUE(Messaging::Decode<AdminLogOutMessage>(body).IsOk()) << body.size();
    }
    // Skipping still needs a whole value: this array announces two elements and holds one, and the
    // empty body below holds no value at all.
    EXPECT_FALSE(Messaging::Decode<AdminLogOutMessage>(Hex("92 01")).IsOk());
    EXPECT_FALSE(Messaging::Decode<AdminLogOutMessage>(Bytes{}).IsOk());
}

TEST(AdminMessages, ExportResponsesCarryTheirBatch) {
    UserExport user;
    user.id = "u1";
    user.account = UserAccountExport{};
    user.events = std::vector<Shared::Models::UserEvent>(1);
    AdminExportUsersResponse response;
    response.QueryId = 3;
    response.progress.emplace();
    response.progress->status = ProcessStatus::Finished;
    response.progress->users = std::vector<UserExport>{user};
    const Bytes bytes = Encoded(response);
    const auto back = Decoded<AdminExportUsersResponse>(bytes);
    ASSERT_TRUE(back.progress.has_value());
    EXPECT_EQ(back.progress->status, ProcessStatus::Finished);
    ASSERT_EQ(back.progress->users->size(), 1U);
    EXPECT_EQ((*back.progress->users)[0].id, "u1");
    EXPECT_FALSE((*back.progress->users)[0].data.has_value());
    // Encoding the decoded response again covers the members not checked by name, among them the
    // user's account and its single default event.
    EXPECT_EQ(Encoded(back), bytes);
}

class AdminLogIn : public ::testing::Test {
protected:
    const Utility::RollingHashParameters rolling{131, 1000000007};
    const std::u16string secret = u"shared-admin-secret";
    const std::u16string alphabet = u"ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
};

TEST_F(AdminLogIn, ProofOfTheCurrentTimeVerifies) {
    // Reading the clock before and after Create brackets the request's own time, so the test needs
    // no fixed clock.
    const std::int64_t before = Utility::Time::UtcNow();
    const auto created = AdminLogInRequest::Create(secret, alphabet, rolling);
    ASSERT_TRUE(created.IsOk()) << created.GetError().message;
    const AdminLogInRequest& request = created.Value();
    EXPECT_GE(request.utc, before);
    EXPECT_LE(request.utc, Utility::Time::UtcNow());
    ASSERT_TRUE(request.hash.has_value());
    EXPECT_EQ(request.hash->size(), 16U);
    EXPECT_EQ(request.hash,
              Shared::Queries::ProofHash(std::to_string(request.utc), secret, alphabet, rolling).Value());
    EXPECT_TRUE(AdminLogInRequest::Verify(request, secret, alphabet, rolling));
    EXPECT_EQ(AdminLogInRequest::kRedactedMembers[0], "hash");
}

TEST_F(AdminLogIn, AnyChangeFailsTheCheck) {
    const AdminLogInRequest genuine = AdminLogInRequest::Create(secret, alphabet, rolling).Value();
    struct Case {
        const char* name;
        AdminLogInRequest request;
        std::u16string secret;
    };
    // Each copy differs from the genuine request in one member: this one moves the time by one but
    // still carries the proof of the old time.
    AdminLogInRequest otherTime = genuine;
    ++otherTime.utc;
    AdminLogInRequest noHash = genuine;
    noHash.hash.reset();
    AdminLogInRequest shortHash = genuine;
    shortHash.hash->pop_back();
    const Case cases[] = {
        {"other time", otherTime, secret},
        {"no proof", noHash, secret},
        {"truncated proof", shortHash, secret},
        {"other secret", genuine, u"another-secret"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(AdminLogInRequest::Verify(c.request, c.secret, alphabet, rolling)) << c.name;
    }
    // An empty alphabet is refused on both sides, but differently: Verify answers false, while
    // Create returns an error, so its result must be checked before the value is taken.
    EXPECT_FALSE(AdminLogInRequest::Verify(genuine, secret, u"", rolling));
    EXPECT_FALSE(AdminLogInRequest::Create(secret, u"", rolling).IsOk());
}

} // namespace
} // namespace Lumio::Admin
