#include "game_schema_test_support.h"
#include "lumio/schema/GameSchemaTypes.h"
#include "lumio/schema/InternalMessages.h"

#if __has_include("lumio/schema/AccountSchemaTypes.h")
#include "lumio/schema/AccountSchemaTypes.h"
#define GAME_SCHEMA_HAS_ACCOUNT_TYPES 1
#endif
#if __has_include("lumio/schema/SocialSchemaTypes.h")
#include "lumio/schema/SocialSchemaTypes.h"
#define GAME_SCHEMA_HAS_SOCIAL_TYPES 1
#endif

#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <span>
#include <string_view>

namespace Lumio::Messaging {
namespace {

using namespace GameSchemaTesting;

using InternalTypes =
    TypeList<InternalMessages::ErrorMessage, InternalMessages::ErrorResponse, InternalMessages::PingMessage,
             InternalMessages::PongMessage, InternalMessages::PasueKeepAliveMessage>;

template <class List>
void CollectIds(std::multimap<std::uint16_t, std::string_view>& ids) {
    List::ForEach([&]<class T>() {
        if constexpr (MessageType<T>) {
            ids.emplace(TypeIdProvider::IdOfName(T::kFullTypeName), T::kFullTypeName);
        }
    });
}

TEST(GameSchemaTypes, MessageIdsAreNonZeroAndClashWithNoOtherType) {
    std::multimap<std::uint16_t, std::string_view> others;
    CollectIds<InternalTypes>(others);
#ifdef GAME_SCHEMA_HAS_ACCOUNT_TYPES
    CollectIds<AccountSchemaTypes>(others);
#endif
#ifdef GAME_SCHEMA_HAS_SOCIAL_TYPES
    CollectIds<SocialSchemaTypes>(others);
#endif
    std::multimap<std::uint16_t, std::string_view> ours;
    CollectIds<GameSchemaTypes>(ours);
    for (const auto& [id, name] : ours) {
        EXPECT_NE(id, 0) << name;
        EXPECT_EQ(ours.count(id), 1U) << name;
        const auto clash = others.find(id);
        EXPECT_EQ(clash, others.end()) << name << " and " << (clash != others.end() ? clash->second : "");
    }
    // The id a live message answers is the one hashed from its name.
    EXPECT_EQ(Shared::Queries::GetLeaderboardRequest{}.GetId(),
              Shared::Queries::GetLeaderboardRequest::kTypeId);
    EXPECT_EQ(Admin::AdminUpdateUserAnalyticsRequest{}.GetId(),
              Admin::AdminUpdateUserAnalyticsRequest::kTypeId);
}

TEST(GameSchemaTypes, DefaultsRoundTripAndEveryTruncationFails) {
    GameSchemaTypes::ForEach([]<class T>() {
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
