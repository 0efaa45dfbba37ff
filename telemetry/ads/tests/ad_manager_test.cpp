/*
 * Runs AdManager and its mediation service frame by frame against a scripted ad platform, then
 * judges them by the platform's recorded calls and requests, the adverts' status, the log and the
 * raised game events. The fixture's clock moves when Frame runs, and the platform times its
 * callbacks by it, so delays of a minute cost no real waiting. Unit lists, fills and delays have
 * to be set before StartWithConsent, which creates the manager and runs three seconds of frames.
 * Menu readiness, ad settings, the installed platform and the impression events are shared by the
 * whole process, so the fixture and the loops reset what they touch.
 */
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/storage/tests/TempFolder.h"
#include "foundation/core/GameEvents.h"
#include "menu/MenuManager.h"
#include "online/containers/Title.h"
#include "services/Interstitial.h"
#include "services/RewardedAdvert.h"
#include "services/StandInAdPlatform.h"
#include "telemetry/ads/AdManager.h"
#include "telemetry/ads/FakeAdService.h"
#include "telemetry/ads/GDPRConsentOptions.h"
#include "telemetry/ads/MediationAdService.h"
#include "telemetry/ads/PrivacyConsent.h"

#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace Vorn::SDK {
namespace {

using Lumio::Shared::Models::AdSettings;
using Lumio::Shared::Models::MediationSettings;
using Services::StandInAdPlatform;
using Fill = StandInAdPlatform::Fill;

// Builds the settings for one ad format, with units in the order they are to be asked. The prefix
// is joined to each id on request, so {"a", 3} reaches the platform as "test/a", which is also the
// key tests use in platform->units.
MediationSettings Waterfall(std::vector<std::pair<std::string, float>> units, int preload = 60) {
    MediationSettings settings;
    settings.preloadAdInterval = preload;
    settings.unitPrefix = "test/";
    for (auto& [id, floor] : units) {
        settings.units.push_back({id, floor});
    }
    return settings;
}

class AdManagerTest : public ::testing::Test {
protected:
    // Members exist before this body runs, so the engine scope and folder are ready here. The menu
    // starts as not ready, which holds the manager back until a test calls MenuReady, and each
    // format gets a single unit with no floor.
    AdManagerTest() {
        Engine::Application::SetPersistentDataPath(folder.Path());
        Game::Menu::MenuManager::IsReady().UpdateValue(false);
        AdSettings ads;
        ads.rewardedAndroid = Waterfall({{"r0", 0}});
        ads.interstitialAndroid = Waterfall({{"i0", 0}});
        Networking::Title::Settings::Ads().UpdateValue(ads);
        platform->loadDelay = 0.5;
        AdManager::InstallPlatform(platform);
    }
    // The body runs before the members are destroyed, so the platform is taken out and the
    // handlers dropped while the engine scope still exists. Clearing the events also removes
    // handlers that captured a test's locals when an ASSERT left the test early.
    ~AdManagerTest() override {
        AdManager::InstallPlatform(nullptr);
        Game::Menu::MenuManager::IsReady().UpdateValue(false);
        Game::GameEvents::OnRewardedAdImpression.Clear();
        Game::GameEvents::OnInterstitialAdImpression.Clear();
    }

    // Replaces the whole settings value, both formats at once. Passing an empty waterfall for the
    // interstitial keeps its requests out of the platform's record when a test counts rewarded
    // ones.
    void SetWaterfalls(MediationSettings rewarded, MediationSettings interstitial) {
        AdSettings ads;
        ads.rewardedAndroid = std::move(rewarded);
        ads.interstitialAndroid = std::move(interstitial);
        Networking::Title::Settings::Ads().UpdateValue(ads);
    }

    // The GameObject owns the component; manager is a plain pointer that the next Make overwrites.
    // After a test destroys the object, neither manager nor Service() may be used.
    AdManager* Make() {
        auto* object = Engine::GameObject::Create("Ads");
        manager = object->AddComponent<AdManager>();
        return manager;
    }

    // Casting to a reference throws when the manager runs some other service, so a wrong choice of
    // service fails the test here instead of reading the wrong type.
    MediationAdService& Service() { return dynamic_cast<MediationAdService&>(manager->Service()); }

    /// One frame; the platform's due callbacks have run before the next one.
    void Frame(float delta = 0.1f) {
        // The new time has to reach clock before WaitForDue, or callbacks due in this frame would
        // be judged by the previous frame's time. They run after Step, so whatever they leave for
        // the engine is picked up by the next frame.
        Engine::Application::Step(delta);
        clock = Engine::Time::realtimeSinceStartupAsDouble();
        platform->WaitForDue();
    }
    void StepFor(float seconds) {
        // The small allowance absorbs rounding in the summed 0.1 steps. StepFor(1) stops after ten
        // frames even if they add up to slightly less than 1, where an exact comparison could run
        // an eleventh.
        const double end = Engine::Time::realtimeSinceStartupAsDouble() + seconds - 1e-4;
        while (Engine::Time::realtimeSinceStartupAsDouble() < end) {
            Frame();
        }
    }
    bool Called(const std::string& call) const {
        const auto calls = platform->Calls();
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
    void MenuReady() {
        Game::Menu::MenuManager::IsReady().UpdateValue(true);
        Frame();
    }
    /// Menu ready with consent stored, then frames until both adverts are past their first waterfall.
    void StartWithConsent(Consent consent = Consent::NotRequired) {
        // Consent is stored before the manager exists, so the wait for an answer is over as soon
        // as the menu is ready. The three seconds at the end cover the longest list used here:
        // three units at 0.5 seconds each need about 1.5.
        PrivacyConsent::SetStatus(consent);
        Make();
        Frame();
        MenuReady();
        StepFor(3);
    }

    // Declared first, so it is built before the other members and destroyed after them.
    Engine::Testing::EngineScope engine;
    Engine::Testing::TempFolder folder;
    Engine::Testing::LogCapture log;
    // Holds the engine time of the last Frame. It is atomic so that the platform may read it from
    // a thread other than the one stepping the engine.
    std::atomic<double> clock = 0;
    // The time source captures the fixture, so the platform must not be asked for the time once
    // the fixture is gone. Tests that loop replace this pointer, because Frame and Called go
    // through it.
    std::shared_ptr<StandInAdPlatform> platform =
        std::make_shared<StandInAdPlatform>([this] { return clock.load(); });
    AdManager* manager = nullptr;
};

TEST_F(AdManagerTest, ThePlatformInitialisesOnceConsentIsKnownOrAfterAMinute) {
    // The times are seconds since the menu became ready. Required counts as a known answer
    // although it does not permit personalised ads, so that case starts at once. With nothing
    // stored the wait ends near 60 seconds, or soon after an answer given at 20.
    struct Case {
        std::optional<Consent> stored;
        float answerAt; // < 0: never
        float earliest;
        float latest;
    };
    for (const auto& c : std::vector<Case>{{Consent::Obtained, -1, 0, 0.15f},
                                           {Consent::Required, -1, 0, 0.15f},
                                           {std::nullopt, -1, 59.5f, 61.1f},
                                           {std::nullopt, 20, 20, 21.1f}}) {
        Engine::Testing::EngineScope fresh;
        Engine::Application::SetPersistentDataPath(folder.Path());
        // A status is written in every case, Unknown included, so the answer of the case before
        // cannot carry over through the shared folder.
        PrivacyConsent::SetStatus(c.stored.value_or(Consent::Unknown));
        auto local = std::make_shared<StandInAdPlatform>([this] { return clock.load(); });
        platform = local;
        AdManager::InstallPlatform(local);
        Make();
        Frame();
        EXPECT_FALSE(Called("Initialize")) << "before the menu is ready";
        Game::Menu::MenuManager::IsReady().UpdateValue(true);
        const float start = Engine::Time::time();
        float initialisedAt = -1;
        while (Engine::Time::time() - start < 70) {
            // The check for Unknown makes this a single answer: once Obtained is stored the
            // condition is false for the rest of the loop.
            if (c.answerAt >= 0 && Engine::Time::time() - start >= c.answerAt &&
                PrivacyConsent::Status() == Consent::Unknown) {
                PrivacyConsent::SetStatus(Consent::Obtained);
            }
            // Checked before stepping, so a call made during a frame is noted with the time at
            // that frame's end, 0.1 for the first. If the call does not come within 70 seconds,
            // initialisedAt stays -1 and fails the lower bound, even where that is 0.
            if (Called("Initialize")) {
                initialisedAt = Engine::Time::time() - start;
                break;
            }
            Frame();
        }
        EXPECT_GE(initialisedAt, c.earliest) << c.answerAt;
        EXPECT_LE(initialisedAt, c.latest) << c.answerAt;
        Game::Menu::MenuManager::IsReady().UpdateValue(false);
    }
}

TEST_F(AdManagerTest, AdaptersGetConsentAndRequestsGoPersonalisedOnlyWhereTheGateAndTheOptOutsAllow) {
    // A closed gate turns all three networks off and marks requests with npa, whatever the options
    // say. With the gate open, an opt-out turns off its own network and leaves the requests
    // personalised, as in the noFirst row with Obtained.
    struct Case {
        Consent consent;
        std::uint64_t options;
        bool first, second, third;
        bool npa;
    };
    const auto all = GDPRConsentOptions::Default;
    // The option is widened to 64 bits before it is inverted, so the mask keeps every other bit
    // whatever the option's own type.
    const auto noFirst = all & ~static_cast<std::uint64_t>(MediationAdService::FirstNetworkOption);
    const auto noThird = all & ~static_cast<std::uint64_t>(MediationAdService::ThirdNetworkOption);
    for (const auto& c : std::vector<Case>{{Consent::NotRequired, all, true, true, true, false},
                                           {Consent::Obtained, all, true, true, true, false},
                                           {Consent::Required, all, false, false, false, true},
                                           {Consent::Rejected, all, false, false, false, true},
                                           {Consent::Obtained, noFirst, false, true, true, false},
                                           {Consent::Obtained, noThird, true, true, false, false},
                                           {Consent::Required, noFirst, false, false, false, true}}) {
        Engine::Testing::EngineScope fresh;
        Engine::Application::SetPersistentDataPath(folder.Path());
        platform = std::make_shared<StandInAdPlatform>([this] { return clock.load(); });
        AdManager::InstallPlatform(platform);
        GDPRConsentOptions::SetOptions(c.options);
        StartWithConsent(c.consent);
        const auto consent = platform->Consent();
        const auto label = std::to_string(static_cast<int>(c.consent)) + " " + std::to_string(c.options);
        EXPECT_EQ(consent.at("FirstNetwork"), c.first) << label;
        EXPECT_EQ(consent.at("SecondNetwork"), c.second) << label;
        // The third network is told through two separate flags, and both have to agree. Since at()
        // throws on a missing key, an adapter that was told nothing fails the test too.
        EXPECT_EQ(consent.at("ThirdNetwork:gdpr.consent"), c.third) << label;
        EXPECT_EQ(consent.at("ThirdNetwork:privacy.consent"), c.third) << label;
        const auto requests = platform->Requests();
        // Without this the loop below would pass on an empty list and prove nothing about npa.
        ASSERT_FALSE(requests.empty()) << label;
        for (const auto& request : requests) {
            EXPECT_EQ(request.extras.contains("npa"), c.npa) << label;
            if (c.npa) {
                EXPECT_EQ(request.extras.at("npa"), "1");
            }
        }
        Game::Menu::MenuManager::IsReady().UpdateValue(false);
    }
}

TEST_F(AdManagerTest, TheWaterfallAsksEachUnitUntilOneFillsOrBacksOffWhenNoneDoes) {
    // In the first row a has no fill and b is below its floor, so c is asked and fills: three
    // requests, last index 2. In the second a fills, so b and c are not asked. In the third all
    // fail, and the index still ends at 2 with nothing ready.
    struct Case {
        std::vector<Fill> fills;
        std::size_t requests;
        int lastLoaded;
        bool ready;
    };
    for (const auto& c : std::vector<Case>{{{Fill::NoFill, Fill::BelowFloor, Fill::Fills}, 3, 2, true},
                                           {{Fill::Fills, Fill::NoFill, Fill::NoFill}, 1, 0, true},
                                           {{Fill::NoFill, Fill::NoFill, Fill::BelowFloor}, 3, 2, false}}) {
        Engine::Testing::EngineScope fresh;
        Engine::Application::SetPersistentDataPath(folder.Path());
        platform = std::make_shared<StandInAdPlatform>([this] { return clock.load(); });
        AdManager::InstallPlatform(platform);
        SetWaterfalls(Waterfall({{"a", 3}, {"b", 2}, {"c", 1}}), Waterfall({}));
        for (std::size_t i = 0; i < c.fills.size(); ++i) {
            platform->units["test/" + std::string(1, static_cast<char>('a' + i))].fill = c.fills[i];
        }
        StartWithConsent();
        auto& rewarded = Service().m_RewardedAd;
        std::size_t rewardedRequests = 0;
        for (const auto& request : platform->Requests()) {
            rewardedRequests += request.format == Services::AdFormat::Rewarded;
        }
        EXPECT_EQ(rewardedRequests, c.requests);
        EXPECT_EQ(rewarded.core.Walker()->LastLoadedIndex.Value(), c.lastLoaded);
        EXPECT_EQ(rewarded.Status() == AdStatus::Ready, c.ready);
        if (c.ready) {
            EXPECT_EQ(rewarded.core.Walker()->GetMinRetryInterval(), 0);
            EXPECT_TRUE(rewarded.IsAvailable.Value());
        } else {
            // The back-off: not before the retry interval from the failure.
            EXPECT_GE(rewarded.NextShowTime(), 2.0f);
            EXPECT_EQ(rewarded.Status(), AdStatus::Idle);
        }
        Game::Menu::MenuManager::IsReady().UpdateValue(false);
    }
}

TEST_F(AdManagerTest, AnEmptyUnitListFailsTheWaterfallAtOnceWithTheBackOff) {
    SetWaterfalls(Waterfall({}), Waterfall({}));
    StartWithConsent();
    auto& rewarded = Service().m_RewardedAd;
    EXPECT_TRUE(platform->Requests().empty());
    EXPECT_EQ(rewarded.core.Walker()->FailCount, 1);
    EXPECT_GT(rewarded.NextShowTime(), 2.0f);
    EXPECT_FALSE(rewarded.Show({}, "reroll"));
}

TEST_F(AdManagerTest, PaidImpressionsAreRaisedAtLeastAtTheUnitsFloor) {
    // A floor of 2.5 corresponds to 2500 in the reported value. A payment of 500 is below it, so
    // 2500 is raised with precision Floor; 3000 stands as paid. A payment of exactly 2500 also
    // keeps Estimated, so the floor replaces strictly lower amounts.
    struct Case {
        std::int64_t micros;
        std::int64_t value;
        Analytics::PrecisionType precision;
    };
    for (const auto& c : std::vector<Case>{{500, 2500, Analytics::PrecisionType::Floor},
                                           {3000, 3000, Analytics::PrecisionType::Estimated},
                                           {2500, 2500, Analytics::PrecisionType::Estimated}}) {
        Engine::Testing::EngineScope fresh;
        Engine::Application::SetPersistentDataPath(folder.Path());
        platform = std::make_shared<StandInAdPlatform>([this] { return clock.load(); });
        AdManager::InstallPlatform(platform);
        SetWaterfalls(Waterfall({{"a", 2.5f}}), Waterfall({}));
        platform->units["test/a"] = {Fill::Fills, "NetA", {c.micros, "USD", 1}};
        std::vector<Analytics::AdImpression> impressions;
        std::vector<std::thread::id> threads;
        Game::GameEvents::OnRewardedAdImpression.Add(
            Engine::Action<const Analytics::AdImpression&>([&](const Analytics::AdImpression& impression) {
                impressions.push_back(impression);
                threads.push_back(std::this_thread::get_id());
            }));
        StartWithConsent();
        ASSERT_TRUE(Service().m_RewardedAd.Show({}, "reroll"));
        // The platform's callback runs at the end of the first frame, and the second lets the
        // engine thread raise the event, as the thread check below confirms.
        Frame();
        Frame();
        ASSERT_EQ(impressions.size(), 1u) << c.micros;
        EXPECT_EQ(impressions[0].value, c.value);
        EXPECT_EQ(impressions[0].precision, c.precision);
        EXPECT_EQ(impressions[0].source, "NetA");
        EXPECT_EQ(impressions[0].placement, "reroll");
        EXPECT_EQ(impressions[0].currencyCode, "USD");
        EXPECT_EQ(threads[0], std::this_thread::get_id());
        // The handler holds references to this pass's vectors, so it has to go before they do.
        Game::GameEvents::OnRewardedAdImpression.Clear();
        Game::Menu::MenuManager::IsReady().UpdateValue(false);
    }
}

TEST_F(AdManagerTest, ARewardedAdvertRewardsOnceOnTheMainThreadOnlyWhenCompletedAndTheNextIsAsked) {
    SetWaterfalls(Waterfall({{"a", 0}}, 0), Waterfall({}));
    platform->units["test/a"] = {};
    // Outcomes are used up one per show, in the same order as the loop's rows.
    platform->outcomes = {StandInAdPlatform::Outcome::Completes, StandInAdPlatform::Outcome::Skipped};
    StartWithConsent();
    auto* seam = Services::RewardedAdvert::Installed();
    ASSERT_NE(seam, nullptr);
    ASSERT_TRUE(seam->IsAvailable());
    for (const auto& [outcome, rewards] :
         std::vector<std::pair<std::string, int>>{{"completes", 1}, {"skipped", 0}}) {
        const auto before = platform->Requests().size();
        int rewarded = 0;
        std::thread::id thread;
        ASSERT_TRUE(seam->Show(
            [&] {
                ++rewarded;
                thread = std::this_thread::get_id();
            },
            "reroll"))
            << outcome;
        // Show returning true means the advert was started; the reward waits for the platform's
        // callback. Two seconds of frames then cover that callback and the 0.5 second load of the
        // next advert.
        EXPECT_EQ(rewarded, 0) << "before the platform's callback";
        StepFor(2);
        EXPECT_EQ(rewarded, rewards) << outcome;
        if (rewards) {
            EXPECT_EQ(thread, std::this_thread::get_id());
        }
        EXPECT_EQ(platform->Requests().size(), before + 1) << outcome << ": the next advert is asked for";
        EXPECT_TRUE(seam->IsAvailable()) << outcome;
    }
}

TEST_F(AdManagerTest, ShowingWhileLoadingIsRefusedAndChangesNothing) {
    // Set before the start, so the three seconds of StartWithConsent end long before the load does
    // and the status is still Loading.
    platform->loadDelay = 30;
    StartWithConsent();
    auto& rewarded = Service().m_RewardedAd;
    ASSERT_EQ(rewarded.Status(), AdStatus::Loading);
    log.Clear();
    bool ran = false;
    EXPECT_FALSE(rewarded.Show([&] { ran = true; }, "reroll"));
    EXPECT_FALSE(Service().m_InterstitialAd.Show("match_end"));
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"Ad is not Ready", "Ad is not Ready"}));
    // A refused show starts no back-off, and the extra second shows that its reward callback was
    // not kept to run later.
    EXPECT_EQ(rewarded.NextShowTime(), 0);
    StepFor(1);
    EXPECT_FALSE(ran);
}

TEST_F(AdManagerTest, TheInterstitialIsServedToTheMatchEndScreen) {
    platform->unknownUnits = Fill::Fills;
    StartWithConsent();
    auto* seam = Services::Interstitial::Installed();
    ASSERT_NE(seam, nullptr);
    EXPECT_TRUE(seam->CheckIsAvailable());
    seam->Show("match_end");
    EXPECT_EQ(Service().m_InterstitialAd.Placement, "match_end");
    // No frame has run since Show, so the advert becomes unavailable within the call itself and
    // cannot be shown twice.
    EXPECT_FALSE(seam->CheckIsAvailable());
    Engine::Object::DestroyImmediate(manager->gameObject());
    EXPECT_EQ(Services::Interstitial::Installed(), nullptr);
    EXPECT_EQ(Services::RewardedAdvert::Installed(), nullptr);
}

// The manager fills just the slots it finds empty, here the rewarded one, and on destruction it
// clears its own entry while leaving the other in place.
TEST_F(AdManagerTest, AnAdvertInstalledBeforeTheManagerWokeStaysInstalled) {
    Services::StandInInterstitial interstitial([] { return 0.0; });
    Services::Interstitial::Install(&interstitial);
    StartWithConsent();
    EXPECT_EQ(Services::Interstitial::Installed(), &interstitial);
    EXPECT_NE(Services::RewardedAdvert::Installed(), nullptr);
    Engine::Object::DestroyImmediate(manager->gameObject());
    EXPECT_EQ(Services::Interstitial::Installed(), &interstitial);
    EXPECT_EQ(Services::RewardedAdvert::Installed(), nullptr);
    Services::Interstitial::Install(nullptr);
}

TEST_F(AdManagerTest, TheInspectorsErrorIsLogged) {
    StartWithConsent();
    platform->inspectorError = Services::AdError{4, "Inspector unavailable"};
    log.Clear();
    Service().OpenDebugTool();
    Frame();
    Frame();
    EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{"4 Inspector unavailable"});
}

TEST(FakeAdServiceTest, TheRewardedAdvertCompletesOnlyWithItsFlagOn) {
    for (const bool simulate : {true, false}) {
        Engine::Testing::EngineScope engine;
        Engine::Testing::LogCapture log;
        FakeAdService service;
        service.SimulateRewardedAdCompletedEvent = simulate;
        service.SetUp(nullptr);
        service.Start();
        EXPECT_TRUE(service.IsReady);
        EXPECT_EQ(service.RewardedAd().Status(), AdStatus::Loading);
        Engine::Application::StepFor(3.5f, 0.1f);
        EXPECT_EQ(service.RewardedAd().Status(), AdStatus::Ready);
        int rewarded = 0;
        // The fake rewards inside Show, with no frame in between, unlike the mediated advert. With
        // the flag off the advert still becomes Ready, but Show returns false, gives no reward and
        // logs one line; the interstitial does not depend on the flag.
        EXPECT_EQ(service.RewardedAd().Show([&] { ++rewarded; }, "reroll"), simulate);
        EXPECT_EQ(rewarded, simulate ? 1 : 0);
        EXPECT_EQ(service.InterstitialAd().Show("match_end"), true);
        const auto lines = log.Messages(Engine::LogType::Log);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "Fake Rewarded AD is not completed"),
                  simulate ? 0 : 1);
    }
}

} // namespace
} // namespace Vorn::SDK
