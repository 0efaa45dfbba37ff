#include "lumio/schema/GameSchemaTypes.h"
#include "lumio/schema/tests/SchemaListChecks.h"

#include <gtest/gtest.h>

namespace Lumio::Messaging {
namespace {

TEST(GameSchemaTypes, LiveMessagesAnswerTheIdOfTheirName) {
    EXPECT_EQ(Shared::Queries::GetLeaderboardRequest{}.GetId(),
              Shared::Queries::GetLeaderboardRequest::kTypeId);
    EXPECT_EQ(Admin::AdminUpdateUserAnalyticsRequest{}.GetId(),
              Admin::AdminUpdateUserAnalyticsRequest::kTypeId);
}

TEST(GameSchemaTypes, DefaultsRoundTripAndEveryTruncationFails) {
    SchemaChecks::ExpectDefaultsRoundTripAndTruncationsFail<GameSchemaTypes>();
}

} // namespace
} // namespace Lumio::Messaging
