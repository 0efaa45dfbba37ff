#include "lumio/schema/InternalMessages.h"
#include "lumio/schema/RecordCodec.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace Lumio::Messaging {
namespace {

using namespace InternalMessages;
using Bytes = std::vector<std::uint8_t>;

TEST(TypeIds, HashOfTextAndItsId) {
    EXPECT_EQ(TypeIdProvider::GetHashCode("abc"), 781547);
    EXPECT_EQ(TypeIdProvider::IdOfName("abc"), 60651);
    EXPECT_EQ(TypeIdProvider::GetHashCode(""), 0);
    EXPECT_EQ(PingMessage::kTypeId, 57781);
    EXPECT_EQ(PingMessage{}.GetId(), 57781);
    EXPECT_EQ(PingMessage(9.0).GetId(), PingMessage{}.GetId());
}

struct ClashingA final : Message {
    LUMIO_MESSAGE("Test.Aa")
};
// "Aa" and "BB" hash alike: one less in the first unit is 31 more in the second.
struct ClashingB final : Message {
    LUMIO_MESSAGE("Test.BB")
};

TEST(TypeIds, ClashNamesTheEarlierTypeFirstAndKeepsIt) {
    static_assert(ClashingA::kTypeId == ClashingB::kTypeId);
    EXPECT_EQ(ClashingA{}.GetId(), ClashingA::kTypeId);
    try {
        (void)ClashingB{}.GetId();
        FAIL() << "no clash raised";
    } catch (const TypeIdClash& clash) {
        EXPECT_STREQ(clash.what(), "IDs are same for types : Test.Aa and Test.BB");
    }
    EXPECT_EQ(ClashingA{}.GetId(), ClashingA::kTypeId);
}

struct ProbeRequest final : Request {
    LUMIO_MESSAGE("Test.ProbeRequest")
};

TEST(QueryIds, StartAtOneAndWrapPastZero) {
    TypeIdProvider::ResetQueryIdsForTesting();
    EXPECT_EQ(TypeIdProvider::GetNextQueryId(), 1);
    TypeIdProvider::ResetQueryIdsForTesting(65534);
    EXPECT_EQ(TypeIdProvider::GetNextQueryId(), 65535);
    EXPECT_EQ(TypeIdProvider::GetNextQueryId(), 1);
    ProbeRequest unanswered;
    EXPECT_FALSE(HasCallback(unanswered));
    unanswered.QueryId = 3;
    EXPECT_TRUE(HasCallback(unanswered));
}

TEST(InternalMessages, Texts) {
    EXPECT_EQ(ErrorMessage::Create(429).ToString(), "ErrorCode : TooManyRequests");
    EXPECT_EQ(ErrorMessage::Create(423, "locked").ToString(), "ErrorCode : 423\nMessage : locked");
    EXPECT_EQ(ErrorResponse::Create(408, std::string(), std::nullopt).ToString(), "ErrorCode (408)");
    EXPECT_EQ(ErrorResponse::Create(503, "down", std::nullopt).ToString(), "ErrorCode (503) Message : down");
}

TEST(InternalMessages, Bodies) {
    EXPECT_EQ(Encode(PingMessage(1.5)).Value(), (Bytes{0x91, 0xcb, 0x3f, 0xf8, 0, 0, 0, 0, 0, 0}));
    ErrorResponse error = ErrorResponse::Create(408);
    error.QueryId = 7;
    EXPECT_EQ(Encode(error).Value(), (Bytes{0x94, 0x07, 0xcd, 0x01, 0x98, 0xc0, 0xc0}));

    const auto shortBody = Decode<ErrorResponse>(Bytes{0x92, 0x05, 0xcd, 0x01, 0xf7}).Value();
    EXPECT_EQ(shortBody.QueryId, 5);
    EXPECT_EQ(shortBody.code, 503);
    EXPECT_FALSE(shortBody.message);
    EXPECT_FALSE(shortBody.data);

    const auto longBody =
        Decode<ErrorResponse>(Bytes{0x96, 0x05, 0x01, 0xa1, 'x', 0xc4, 0x01, 0x09, 0x07, 0xc0}).Value();
    EXPECT_EQ(longBody.code, 1);
    EXPECT_EQ(longBody.message, "x");
    ASSERT_TRUE(longBody.data);
    EXPECT_EQ(longBody.data->size(), 1u);
}

} // namespace
} // namespace Lumio::Messaging
