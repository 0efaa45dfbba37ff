/*
 * Checks that a live message's GetId answers its kTypeId or the id derived from its full dotted
 * name, then runs the shared round-trip and truncation check over the records listed in
 * AccountSchemaTypes.
 */
#include "lumio/schema/AccountSchemaTypes.h"
#include "lumio/schema/tests/SchemaListChecks.h"

#include <gtest/gtest.h>

namespace Lumio::Messaging {
namespace {

TEST(AccountSchemaTypes, LiveMessagesAnswerTheIdOfTheirName) {
    EXPECT_EQ(Shared::Queries::LogInWithDeviceIDRequest{}.GetId(),
              Shared::Queries::LogInWithDeviceIDRequest::kTypeId);
    EXPECT_EQ(Shared::Messages::GameServerLogOutMessage{}.GetId(),
              TypeIdProvider::IdOfName("Lumio.Shared.Messages.GameServerLogOutMessage"));
}

TEST(AccountSchemaTypes, DefaultsRoundTripAndEveryTruncationFails) {
    SchemaChecks::ExpectDefaultsRoundTripAndTruncationsFail<AccountSchemaTypes>();
}

} // namespace
} // namespace Lumio::Messaging
