#include "services/Analytics.h"
#include "services/CrashReports.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Services {
namespace {

TEST(RecordingAnalyticsTest, WithCollectionOffItKeepsNoEventIdOrPropertyButClearsStill) {
    RecordingAnalytics analytics;
    analytics.SetUserId("u1");
    analytics.SetUserProperty("install_version", "0.1.0");
    analytics.LogEvent("kept", {});
    // The explicit int64_t picks the variant alternative that std::get reads back further down.
    analytics.LogEvent("one", {{"value", std::int64_t{3}}});
    analytics.SetAnalyticsCollectionEnabled(false);
    // Refused with collection off: the id stays "u1", though the journal gains "user id u2".
    analytics.SetUserId("u2");
    analytics.SetUserProperty("sign_up_method", "facebook");
    analytics.LogEvent("dropped", {{"value", 1.5}});
    EXPECT_EQ(analytics.userId, "u1");
    EXPECT_EQ(analytics.userProperties.count("sign_up_method"), 0u);
    // Clearing is never refused: withdrawn consent must be able to take the id away.
    analytics.SetUserId("");
    analytics.SetUserProperty("install_version", "");
    EXPECT_TRUE(analytics.userId.empty());
    EXPECT_TRUE(analytics.userProperties.empty());
    ASSERT_EQ(analytics.events.size(), 2u);
    EXPECT_EQ(analytics.events[1].name, "one");
    ASSERT_EQ(analytics.events[1].parameters.size(), 1u);
    EXPECT_EQ(std::get<std::int64_t>(analytics.events[1].parameters[0].value), 3);
    // Events are absent here, kept or dropped. A cleared value shows as an empty tail, as in "user
    // id ".
    EXPECT_EQ(analytics.calls,
              (std::vector<std::string>{"user id u1", "user property install_version=0.1.0", "collection off",
                                        "user id u2", "user property sign_up_method=facebook", "user id ",
                                        "user property install_version="}));
}

TEST(RecordingAnalyticsTest, TheDependencyCheckAnswersItsStatusAtOnceOrWhenReleased) {
    for (const bool hold : {false, true}) {
        RecordingAnalytics analytics;
        analytics.dependencyStatus = DependencyStatus::UnavailableUpdating;
        analytics.holdDependencyCheck = hold;
        std::vector<DependencyStatus> answers;
        analytics.CheckAndFixDependencies([&](DependencyStatus status) { answers.push_back(status); });
        // Unheld, the answer arrives inside the call; held, it waits for the release below.
        EXPECT_EQ(answers.size(), hold ? 0u : 1u);
        analytics.AnswerDependencyCheck();
        analytics.AnswerDependencyCheck();
        // One answer in both runs: releasing does nothing when the check was already answered, so
        // the second release adds none.
        EXPECT_EQ(answers, std::vector<DependencyStatus>{DependencyStatus::UnavailableUpdating}) << hold;
    }
}

TEST(RecordingCrashReportsTest, JournalsIdsKeysAndReportsInOrder) {
    RecordingCrashReports reports;
    reports.SetUserId("u1");
    reports.SetCustomKey("scene", "MainMenu");
    reports.SetCustomKey("scene", "Rooftop");
    reports.LogException("broken\nat B");
    // Setting a key again replaces its value, while the journal keeps both settings.
    EXPECT_EQ(reports.keys.at("scene"), "Rooftop");
    EXPECT_EQ(reports.exceptions, std::vector<std::string>{"broken\nat B"});
    EXPECT_EQ(reports.calls, (std::vector<std::string>{"user id u1", "key scene=MainMenu",
                                                       "key scene=Rooftop", "exception broken\nat B"}));
}

} // namespace
} // namespace Services
