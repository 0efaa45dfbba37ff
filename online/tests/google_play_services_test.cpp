/*
 * Runs the static GooglePlayServices sign-in against a scripted service which the fixture installs
 * for each test. The installed service and the HasLoggedOut flag are shared by the whole process,
 * so the fixture's destructor puts both back. Tests go through the fixture's Authenticate, which
 * turns the completion callback into a return value, and then compare what the static class
 * reports with what the scripted service itself holds.
 */
#include "online/GooglePlayServices.h"
#include "services/ScriptedPlayGamesSignIn.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Vorn::Networking {
namespace {

using Services::SignInStatus;

class GooglePlayServicesTest : public ::testing::Test {
protected:
    // The member initializer of `service` has run by the time this body does, so a live service is
    // installed.
    GooglePlayServicesTest() { GooglePlayServices::SetService(service); }
    ~GooglePlayServicesTest() override {
        GooglePlayServices::SetService(nullptr);
        GooglePlayServices::HasLoggedOut = false;
    }

    std::pair<bool, std::string> Authenticate() {
        // Stays empty if the callback is not run before Authenticate returns, which tells a
        // missing completion from a reported failure.
        std::optional<std::pair<bool, std::string>> result;
        GooglePlayServices::Authenticate(
            Engine::Action<bool, std::string>([&](bool success, std::string error) {
                result = {success, error};
            }));
        EXPECT_TRUE(result);
        return result.value_or(std::pair<bool, std::string>{false, "no completion"});
    }

    std::shared_ptr<Services::ScriptedPlayGamesSignIn> service =
        std::make_shared<Services::ScriptedPlayGamesSignIn>(Services::PlayGamesStandInAccount{"pg-1", "Rin"});
};

TEST_F(GooglePlayServicesTest, StatusOfTheServiceDecidesTheOutcome) {
    struct Case {
        SignInStatus status;
        bool success;
        std::string error;
    };
    const Case cases[] = {
        {SignInStatus::Cancelled, false, "Unable to sign in with GooglePlayServices"},
        {SignInStatus::InternalError, false, "Unable to sign in with GooglePlayServices"},
        {SignInStatus::Success, true, ""},
    };
    // Success has to stay the last case: the checks after the loop read the account it leaves
    // signed in.
    for (const Case& c : cases) {
        service->ScriptNextStatus(c.status);
        EXPECT_EQ(Authenticate(), std::make_pair(c.success, c.error)) << static_cast<int>(c.status);
    }
    EXPECT_TRUE(GooglePlayServices::IsAuthenticated());
    EXPECT_EQ(GooglePlayServices::PlayGamesId(), "pg-1");
    EXPECT_EQ(GooglePlayServices::DisplayName(), "Rin");
}

TEST_F(GooglePlayServicesTest, LogOutIsRememberedUntilTheNextAuthenticateWhichDoesNotAskTheService) {
    ASSERT_TRUE(Authenticate().first);
    GooglePlayServices::LogOut();
    EXPECT_FALSE(GooglePlayServices::IsAuthenticated());
    // Logging out is recorded on the static side only; the service keeps its session.
    EXPECT_TRUE(service->IsAuthenticated());
    // Asked, the service would refuse now.
    service->ScriptNextStatus(SignInStatus::Cancelled);
    EXPECT_TRUE(Authenticate().first);
    EXPECT_TRUE(GooglePlayServices::IsAuthenticated());
}

TEST_F(GooglePlayServicesTest, WithoutAServiceNobodyIsSignedIn) {
    GooglePlayServices::SetService(nullptr);
    EXPECT_FALSE(GooglePlayServices::IsAuthenticated());
    // The callback must still run without a service, or the helper's own expectation fails.
    EXPECT_FALSE(Authenticate().first);
}

TEST_F(GooglePlayServicesTest, ThrowingCallbackIsContained) {
    GooglePlayServices::Authenticate(Engine::Action<bool, std::string>(
        [](bool, std::string) { throw std::runtime_error("screen gone"); }));
    EXPECT_TRUE(service->IsAuthenticated());
}

} // namespace
} // namespace Vorn::Networking
