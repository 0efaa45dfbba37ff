/*
 * Registers two request types with the request log and checks the JSON it gives for them, where
 * credentials are masked and other fields stay readable, and that a type not registered here gives
 * no text.
 */
#include "lumio/schema/AccountMessages.h"
#include "lumio/schema/SignInMessages.h"
#include "online/RequestLog.h"

#include <gtest/gtest.h>

namespace Vorn::Networking {
namespace {

TEST(RequestLog, CredentialsAreRedactedAndUnregisteredTypesHaveNoText) {
    RequestLog::Register<Lumio::Shared::Queries::LinkFacebookAccountRequest>();
    RequestLog::Register<Lumio::Shared::Queries::LinkGooglePlayGamesServicesRequest>();

    const Lumio::Shared::Queries::LinkFacebookAccountRequest facebook{"secret-token", true};
    EXPECT_EQ(RequestLog::ToJson(facebook), R"({"QueryId":0,"accessToken":"<redacted>","forceLink":true})");

    const Lumio::Shared::Queries::LinkGooglePlayGamesServicesRequest playGames{"pg-1", "Rin", false};
    const auto text = RequestLog::ToJson(playGames);
    ASSERT_TRUE(text);
    // Masking works per field: the first constructor argument must be gone from the whole text,
    // while the second stays.
    EXPECT_EQ(text->find("pg-1"), std::string::npos);
    EXPECT_NE(text->find("Rin"), std::string::npos);

    EXPECT_FALSE(RequestLog::ToJson(Lumio::Shared::Queries::LogInWithCustomIDRequest{}));
}

} // namespace
} // namespace Vorn::Networking
