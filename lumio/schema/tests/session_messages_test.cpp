#include "lumio/schema/SessionMessages.h"
#include "lumio/schema/tests/RecordBytes.h"
#include "models/utility/CompressionType.h"

#include <gtest/gtest.h>
#include <optional>

namespace Lumio::Shared::Queries {
namespace {

using namespace Lumio::Messaging::RecordBytes;

TEST(SessionLayouts, FixedBytes) {
    OkResponse ok = OkResponse::Ok();
    ok.QueryId = 17;
    EXPECT_EQ(Encoded(ok), Hex("91 11"));
    EXPECT_EQ(Encoded(Lumio::Shared::Utility::CompressionType::Deflate), Hex("01"));
    EXPECT_EQ(Encoded(std::optional<Lumio::Shared::Utility::CompressionType>{}), Hex("c0"));

    ShortenStringRequest shorten;
    shorten.QueryId = 1;
    shorten.longString = "u1";
    shorten.targetLength = 6;
    EXPECT_EQ(Encoded(shorten), Hex("94 01 a27531 06 c0"));

    EXPECT_EQ(Encoded(ReportGooglePlayInstallReferrerRequest{})[0], 0x99);
}

TEST(SessionLayouts, SessionStatesFollowTheUserOrder) {
    const auto sessions = Decoded<GetUserSessionsResponse>(Hex("93 04 92 a161 a162 92 01 00"));
    ASSERT_TRUE(sessions.userIds && sessions.userSessions);
    EXPECT_EQ(*sessions.userIds, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(*sessions.userSessions,
              (std::vector<SessionState>{SessionState::LoggedIn, SessionState::LoggedOut}));

    const auto last = Decoded<GetLastUserSessionsResponse>(Hex("93 04 91 a161 91 cf 0000018bcfe56800"));
    ASSERT_TRUE(last.lastActiveTimestamps);
    EXPECT_EQ(last.lastActiveTimestamps->at(0), 1700000000000);
}

TEST(SessionLayouts, EventParametersKeepTheirOrderAndKinds) {
    LogUserEventRequest event;
    event.QueryId = 2;
    event.name = "e";
    event.parameters.emplace();
    event.parameters->insert_or_assign("z", Lumio::Utility::Json(1.5));
    event.parameters->insert_or_assign("a", Lumio::Utility::Json("Gems"));
    event.parameters->insert_or_assign("n", Lumio::Utility::Json(7));
    EXPECT_EQ(Encoded(event), Hex("93 02 a165 83 a17a cb3ff8000000000000 a161 a447656d73 a16e 07"));

    // Setting a name again keeps its place.
    event.parameters->insert_or_assign("z", Lumio::Utility::Json(true));
    EXPECT_EQ(event.parameters->begin()->first, "z");
    EXPECT_EQ(event.parameters->size(), 3u);

    const auto back = Decoded<LogUserEventRequest>(Encoded(event));
    ASSERT_TRUE(back.parameters);
    EXPECT_EQ(*back.parameters, *event.parameters);
}

} // namespace
} // namespace Lumio::Shared::Queries
