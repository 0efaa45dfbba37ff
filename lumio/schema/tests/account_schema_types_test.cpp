#include "lumio/schema/AccountSchemaTypes.h"
#include "lumio/schema/InternalMessages.h"
#include "lumio/schema/tests/AccountTestBytes.h"

#if __has_include("lumio/schema/SocialSchemaTypes.h")
#include "lumio/schema/SocialSchemaTypes.h"
#define ACCOUNT_SCHEMA_HAS_SOCIAL_TYPES 1
#endif
#if __has_include("lumio/schema/GameSchemaTypes.h")
#include "lumio/schema/GameSchemaTypes.h"
#define ACCOUNT_SCHEMA_HAS_GAME_TYPES 1
#endif

#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <span>
#include <string_view>

namespace Lumio::Messaging {
namespace {

using namespace AccountTest;

using InternalTypes =
    TypeList<InternalMessages::ErrorMessage, InternalMessages::ErrorResponse, InternalMessages::PingMessage,
             InternalMessages::PongMessage, InternalMessages::PasueKeepAliveMessage>;

using Ids = std::multimap<std::uint16_t, std::string_view>;

template <class List>
void CollectIds(Ids& ids) {
    List::ForEach([&]<class T>() {
        if constexpr (MessageType<T>) {
            ids.emplace(TypeIdProvider::IdOfName(T::kFullTypeName), T::kFullTypeName);
        }
    });
}

TEST(AccountSchemaTypes, MessageIdsAreNonZeroAndClashWithNoOtherType) {
    Ids others;
    CollectIds<InternalTypes>(others);
#ifdef ACCOUNT_SCHEMA_HAS_SOCIAL_TYPES
    CollectIds<SocialSchemaTypes>(others);
#endif
#ifdef ACCOUNT_SCHEMA_HAS_GAME_TYPES
    CollectIds<GameSchemaTypes>(others);
#endif
    Ids ours;
    CollectIds<AccountSchemaTypes>(ours);
    EXPECT_GT(ours.size(), 80u);
    for (const auto& [id, name] : ours) {
        EXPECT_NE(id, 0) << name;
        EXPECT_EQ(ours.count(id), 1U) << name;
        const auto clash = others.find(id);
        EXPECT_EQ(clash, others.end()) << name << " and " << (clash != others.end() ? clash->second : "");
    }
    EXPECT_EQ(Shared::Queries::LogInWithDeviceIDRequest{}.GetId(),
              Shared::Queries::LogInWithDeviceIDRequest::kTypeId);
    EXPECT_EQ(Shared::Messages::GameServerLogOutMessage{}.GetId(),
              TypeIdProvider::IdOfName("Lumio.Shared.Messages.GameServerLogOutMessage"));
}

TEST(AccountSchemaTypes, DefaultsRoundTripAndEveryTruncationFails) {
    AccountSchemaTypes::ForEach([]<class T>() {
        const Bytes bytes = Encoded(T{});
        const auto back = Decode<T>(bytes);
        ASSERT_TRUE(back.IsOk()) << back.GetError().message;
        EXPECT_EQ(Encoded(back.Value()), bytes);
        for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
            EXPECT_FALSE(Decode<T>(std::span(bytes.data(), cut)).IsOk());
        }
    });
}

} // namespace
} // namespace Lumio::Messaging
