// The mirror over a whole local match hosted on the phone against bots: the match's start and finish under
// the service's names, and the gameplay engagement logged at the 30th mirrored match, before its finish, and
// the engagement with friends at its threshold.

#include "foundation/core/GameEvents.h"
#include "foundation/tools/ToolsInvoke.h"
#include "match/MatchResultMessage.h"
#include "online/RemoteActionsManager.h"
#include "presentation/tests/LocalMatchFixture.h"
#include "services/Analytics.h"
#include "telemetry/ads/PrivacyConsent.h"
#include "telemetry/analytics/AnalyticsServiceManager.h"
#include "telemetry/analytics/AnalyticsTracker.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Vorn::Analytics {
namespace {

class MirrorMatchTest : public Gameplay::Testing::LocalMatchFixture {
protected:
    // The recorder is built by its member initializer before this body runs, and is in place
    // before a test creates a component that logs.
    MirrorMatchTest() { Networking::RemoteActionsManager::SetAnalytics(service); }
    ~MirrorMatchTest() override {
        // The engine goes down while the recorder is still installed; the static figures and the
        // static service pointer are cleared after that, so neither reaches the next test.
        Engine::Application::Shutdown();
        AnalyticsTracker::ResetMatchFigures();
        Networking::RemoteActionsManager::SetAnalytics(nullptr);
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& event : service->events) {
            names.push_back(event.name);
        }
        return names;
    }

    // Gives the first event of that name, or null. The pointer leads into the recorder's list, so
    // it holds only until the list grows or is cleared.
    const Services::RecordingAnalytics::Event* Find(const std::string& name) const {
        const auto found = std::find_if(service->events.begin(), service->events.end(),
                                        [&](const auto& event) { return event.name == name; });
        return found != service->events.end() ? &*found : nullptr;
    }

    // Both failures come back as bracketed words, so a wrong type and a missing parameter can be
    // told apart in the test's output.
    static std::string Text(const Services::RecordingAnalytics::Event& event, const std::string& key) {
        for (const auto& parameter : event.parameters) {
            if (parameter.name == key) {
                const auto* text = std::get_if<std::string>(&parameter.value);
                return text != nullptr ? *text : "(not text)";
            }
        }
        return "(missing)";
    }

    std::shared_ptr<Services::RecordingAnalytics> service = std::make_shared<Services::RecordingAnalytics>();
};

TEST_F(MirrorMatchTest, TheThirtiethMatchLogsTheEngagementBeforeItsFinishTheThirtyFirstOnlyTheMatch) {
    SDK::PrivacyConsent::SetStatus(SDK::Consent::Obtained);
    // One below the threshold: the hosted match raises the stored count from 29 to 30, which is
    // the value that logs.
    AnalyticsServiceManager::conversionEngagedWithGameplay.SetValue(29);
    StoreEndpoint();
    Networking::LumioManager* lumio = MakeSigningInManager("mirror-match-device");
    auto* analytics = Engine::GameObject::Create("Analytics");
    analytics->AddComponent<AnalyticsTracker>();
    analytics->AddComponent<AnalyticsServiceManager>();
    ASSERT_TRUE(StepUntil([&] { return SignedIn(lumio) && lumio->IsReady.Value; }));
    // Both objects have to outlive the scene load that starts the match, or the finish would find
    // no mirror.
    Engine::Object::DontDestroyOnLoad(lumio->gameObject());
    Engine::Object::DontDestroyOnLoad(analytics);

    Gameplay::Testing::StartLocalMatch();
    ASSERT_TRUE(Play([&] { return Find("match_finished") != nullptr; }, 9000)) << Dump();

    const auto* started = Find("match_started");
    ASSERT_NE(started, nullptr) << "a hosted match is a local one";
    EXPECT_EQ(Text(*started, "id"), "Brawl");
    EXPECT_EQ(Text(*started, "scene_name"), "Rooftop");
    EXPECT_EQ(Find("online_match_started"), nullptr);

    const auto* finished = Find("match_finished");
    EXPECT_EQ(Text(*finished, "Type"), "Offline");
    EXPECT_EQ(Text(*finished, "Mode"), "Brawl");
    EXPECT_EQ(Text(*finished, "Scene"), "Rooftop");
    const std::string result = Text(*finished, "Result");
    EXPECT_TRUE(result == "Won" || result == "Lost" || result == "Draw") << result;

    // Names() returns a copy, so the iterators below must come from this one list. The assertion
    // on engaged comes first because std::next past the end is undefined.
    std::vector<std::string> names = Names();
    const auto engaged = std::find(names.begin(), names.end(), "engaged_with_gameplay");
    ASSERT_NE(engaged, names.end());
    EXPECT_EQ(std::next(engaged), std::find(names.begin(), names.end(), "match_finished"))
        << "the engagement comes just before the match";
    // Both at() and std::get throw when the parameter is missing or is not a 64-bit integer, which
    // also fails the test.
    const auto& value = Find("engaged_with_gameplay")->parameters.at(0);
    EXPECT_EQ(value.name, "value");
    EXPECT_EQ(std::get<std::int64_t>(value.value), 30);
    EXPECT_EQ(AnalyticsServiceManager::conversionEngagedWithGameplay.Value(), 30);

    // The 31st: only the match.
    service->events.clear();
    // Raising the result directly stands in for a second full match. The count goes from 30 to 31,
    // and since the engagement is tied to reaching 30 exactly, it is not logged again. The event
    // pointers found earlier are dead after the clear.
    SharedUtility::Tools::SafeInvoke(Game::GameEvents::OnMatchResultReceived, Gameplay::MatchResultMessage{});
    EXPECT_EQ(Names(), std::vector<std::string>{"match_finished"});
    EXPECT_EQ(AnalyticsServiceManager::conversionEngagedWithGameplay.Value(), 31);
    EXPECT_EQ(AnalyticsServiceManager::conversionEngagedMatchesWithFriends.Value(), 0)
        << "bots are no friends";

    // A player of the last match in the friend list counts a match with friends: the 3rd is logged.
    ASSERT_FALSE(AnalyticsTracker::LastMatchUserIds.empty());
    ASSERT_TRUE(lumio->User.Data.Value);
    // The assertions above guard this line: front() needs a non-empty list and the user data is
    // dereferenced. The id comes from the hosted match, whose players the tracker still remembers.
    lumio->User.Data.Value->friends.push_back(AnalyticsTracker::LastMatchUserIds.front());
    // With 2 stored, the next result makes 3, the logging value. The gameplay count moves to 32 in
    // the same step and adds no event.
    AnalyticsServiceManager::conversionEngagedMatchesWithFriends.SetValue(2);
    service->events.clear();
    SharedUtility::Tools::SafeInvoke(Game::GameEvents::OnMatchResultReceived, Gameplay::MatchResultMessage{});
    // The engagement again precedes the match. The extra parentheses keep the comma inside the
    // braces from splitting the macro's arguments.
    EXPECT_EQ(Names(), (std::vector<std::string>{"engaged_matches_with_friends", "match_finished"}));
    EXPECT_EQ(std::get<std::int64_t>(service->events.at(0).parameters.at(0).value), 3);
}

} // namespace
} // namespace Vorn::Analytics
