/*
 * Checks that a response deriving from a base keeps its own type id, and that default records
 * survive a round trip while truncated bytes fail.
 */
#include "lumio/schema/SocialSchemaTypes.h"
#include "lumio/schema/tests/SchemaListChecks.h"

#include <gtest/gtest.h>

namespace Lumio::Messaging {
namespace {

TEST(SocialSchemaTypes, ADerivedResponseAnswersItsOwnId) {
    EXPECT_EQ(Shared::Queries::JoinRoomResponse{}.GetId(), Shared::Queries::JoinRoomResponse::kTypeId);
    EXPECT_NE(Shared::Queries::JoinRoomResponse::kTypeId, Shared::Queries::RoomResponseBase::kTypeId);
}

TEST(SocialSchemaTypes, DefaultsRoundTripAndEveryTruncationFails) {
    SchemaChecks::ExpectDefaultsRoundTripAndTruncationsFail<SocialSchemaTypes>();
}

} // namespace
} // namespace Lumio::Messaging
