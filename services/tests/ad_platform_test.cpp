#include "services/StandInAdPlatform.h"

#include <atomic>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace Services {
namespace {

class AdPlatformTest : public ::testing::Test {
protected:
    AdPlatformTest() {
        // One unit for each way a load can end. A unit id that isn't in this map ends in "no fill"
        // as well, which the first test checks with "unknown".
        platform.units["fills"] = {StandInAdPlatform::Fill::Fills, "NetA", {500, "EUR", 1}};
        platform.units["empty"] = {StandInAdPlatform::Fill::NoFill, "", {}};
        platform.units["floor"] = {StandInAdPlatform::Fill::BelowFloor, "", {}};
        // Must agree with the clock step of 2 in LoadNow, or its checks for early and due delivery
        // no longer hold.
        platform.loadDelay = 2;
    }

    struct Result {
        std::shared_ptr<LoadedAd> ad;
        std::optional<AdError> error;
        std::thread::id thread;
        bool called = false;
    };

    // Can be called repeatedly in one test, since the clock moves on from where it stands: 0 to 2
    // for the first load, 2 to 4 for the second.
    Result LoadNow(AdFormat format, const std::string& unit, AdRequest request = {}) {
        // Shared with the callback, which keeps the result alive even if it ran after this
        // function had returned.
        auto result = std::make_shared<Result>();
        platform.Load(format, unit, request,
                      [result](std::shared_ptr<LoadedAd> ad, std::optional<AdError> error) {
                          *result = {std::move(ad), std::move(error), std::this_thread::get_id(), true};
                      });
        // This wait comes before the clock moves, to give a premature delivery the chance to
        // happen and be caught.
        platform.WaitForDue();
        EXPECT_FALSE(result->called) << "delivered before the delay";
        clock = clock + 2;
        platform.WaitForDue();
        return *result;
    }

    // Atomic so that the platform's thread can read the time while the test moves it. Declared
    // before the platform, it is constructed first and destroyed last, so the lambda below refers
    // to a live clock throughout.
    std::atomic<double> clock = 0;
    StandInAdPlatform platform{[this] { return clock.load(); }};
};

TEST_F(AdPlatformTest, UnitsFillOrFailAfterTheDelayOnThePlatformsThread) {
    struct Case {
        std::string unit;
        bool fills;
        std::string error;
    };
    for (const auto& c : std::vector<Case>{{"fills", true, ""},
                                           {"empty", false, "no fill"},
                                           {"floor", false, "No ads meet eCPM floor"},
                                           {"unknown", false, "no fill"}}) {
        const auto result = LoadNow(AdFormat::Rewarded, c.unit, {{{"npa", "1"}}});
        ASSERT_TRUE(result.called) << c.unit;
        EXPECT_NE(result.thread, std::this_thread::get_id());
        EXPECT_EQ(result.thread, platform.CallbackThread());
        EXPECT_EQ(result.ad != nullptr, c.fills) << c.unit;
        EXPECT_EQ(result.error.has_value(), !c.fills) << c.unit;
        if (result.error) {
            EXPECT_NE(result.error->message.find(c.error), std::string::npos) << result.error->message;
        } else {
            EXPECT_TRUE(result.ad->CanShow());
            EXPECT_EQ(result.ad->AdSourceName(), "NetA");
        }
    }
    const auto requests = platform.Requests();
    // Failed loads are journalled too, in the order of loading, which puts "empty" at index 1.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[1].unitId, "empty");
    EXPECT_EQ(requests[1].extras.at("npa"), "1");
}

TEST_F(AdPlatformTest, AShowPaysThenRewardsAndClosesOrClosesWithoutTheReward) {
    // Two outcomes for three shows: the rewarded ads take them in turn, and the interstitial is
    // expected to pay and close with no reward.
    platform.outcomes = {StandInAdPlatform::Outcome::Completes, StandInAdPlatform::Outcome::Skipped};
    for (const auto& [format, outcome] :
         std::vector<std::pair<AdFormat, std::string>>{{AdFormat::Rewarded, "paid reward closed"},
                                                       {AdFormat::Rewarded, "paid closed"},
                                                       {AdFormat::Interstitial, "paid closed"}}) {
        auto ad = LoadNow(format, "fills").ad;
        ASSERT_NE(ad, nullptr);
        // Guards the event text, which the handlers may append to from another thread than the
        // test's.
        std::mutex mutex;
        std::string events;
        std::int64_t micros = 0;
        auto add = [&](const std::string& event) {
            std::lock_guard lock(mutex);
            // Joining with single spaces lets one string comparison check both the order and the
            // number of events.
            events += events.empty() ? event : " " + event;
        };
        ad->onPaid = [&](const AdValue& value) {
            micros = value.micros;
            add("paid");
        };
        ad->onClosed = [&] { add("closed"); };
        ad->Show([&] { add("reward"); });
        // An ad is spent by its first show, and this holds before its events have been waited for.
        EXPECT_FALSE(ad->CanShow());
        platform.WaitForDue();
        std::lock_guard lock(mutex);
        EXPECT_EQ(events, outcome);
        EXPECT_EQ(micros, 500);
    }
}

TEST_F(AdPlatformTest, JournalsAdapterConsentConfigurationAndTheInspectorsError) {
    platform.SetFirstNetworkHasUserConsent(false);
    platform.SetSecondNetworkConsent(true);
    platform.SetThirdNetworkMetadata("gdpr.consent", false);
    platform.SetRequestConfiguration({std::nullopt, false, std::nullopt, {"device-1"}});
    std::vector<AdapterStatus> states;
    // The callbacks here and below write to locals by reference, so WaitForDue has to run before
    // those are read or go out of scope.
    platform.Initialize([&](const std::vector<AdapterStatus>& s) { states = s; });
    platform.inspectorError = AdError{7, "Inspector failed"};
    std::optional<AdError> closedWith;
    platform.OpenInspector([&](const std::optional<AdError>& error) { closedWith = error; });
    platform.WaitForDue();
    // Consent has a map of its own and doesn't appear in Calls(). The third network's key joins
    // its name and the metadata name with a colon.
    EXPECT_EQ(platform.Consent(),
              (std::map<std::string, bool>{
                  {"FirstNetwork", false}, {"SecondNetwork", true}, {"ThirdNetwork:gdpr.consent", false}}));
    ASSERT_TRUE(platform.Configuration().has_value());
    EXPECT_EQ(platform.Configuration()->testDeviceIds, std::vector<std::string>{"device-1"});
    ASSERT_EQ(states.size(), 3u);
    EXPECT_EQ(states[2].state, AdapterState::NotReady);
    ASSERT_TRUE(closedWith.has_value());
    EXPECT_EQ(closedWith->code, 7);
    EXPECT_EQ(platform.Calls(),
              (std::vector<std::string>{"SetRequestConfiguration", "Initialize", "OpenInspector"}));
}

} // namespace
} // namespace Services
