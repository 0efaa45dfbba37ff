// The adverts on one phone where consent is not required: the ad manager on the stand-in ad platform
// serves the missions screen's reroll advert and the match-end screen's interstitial, and the paid
// impressions reach the stand-in backend's event log.

#include "backend/core/UserEventLog.h"
#include "bots/difficulty/MatchEventsHistory.h"
#include "engine/assets/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "foundation/assets/FoundationAssetTypes.h"
#include "foundation/core/GameEvents.h"
#include "menu/MenuManager.h"
#include "menu/MenuRegistration.h"
#include "menu/collection/CollectionRegistration.h"
#include "missions/MissionManager.h"
#include "missions/MissionsRegistration.h"
#include "missions/MissionsTitle.h"
#include "missions/screen/MissionRerollUI.h"
#include "missions/screen/MissionsScreenRegistration.h"
#include "missions/screen/MissionsUI.h"
#include "missions/screen/RerollAllowance.h"
#include "online/LumioTime.h"
#include "presentation/FinalResultUI.h"
#include "presentation/IMissionsManager.h"
#include "presentation/tests/LocalMatchFixture.h"
#include "progression/rewards/RewardsRegistration.h"
#include "progression/store/StoreRegistration.h"
#include "services/Interstitial.h"
#include "services/RewardedAdvert.h"
#include "services/StandInAdPlatform.h"
#include "telemetry/ads/AdManager.h"
#include "telemetry/ads/PrivacyConsent.h"
#include "telemetry/analytics/LumioAnalytics.h"
#include "ui/UITypes.h"
#include "ui/localization/LocalizationTypes.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Missions::MissionContainer;
using Missions::RerollAllowance;
using Outcome = Services::StandInAdPlatform::Outcome;

// The stand-in content with missions open to everyone and a daily set of three, so that a reroll has
// templates to draw from; every advert unit fills at once.
class AdvertMatchTest : public Testing::LocalMatchFixture {
protected:
    // Builds on a client that is not yet signed in: types first, then the backend restarted on
    // edited content, then the ad platform and the consent status, because StartClient creates the
    // ad manager that relies on them.
    AdvertMatchTest() {
        Engine::RegisterEngineTypes();
        UI::RegisterLocalizationTypes();
        SharedUtility::RegisterFoundationAssetTypes();
        UI::RegisterUITypes();
        Game::Menu::RegisterMenuTypes();
        Game::Menu::RegisterCollectionTypes();
        Game::Menu::RegisterRewardsTypes();
        Game::Menu::RegisterStoreTypes();
        Missions::RegisterMissionsTypes();
        Missions::RegisterMissionsScreenTypes();
        // The backend has to be down while its content is replaced; StartBackend further on brings
        // it up again on the edited copy. The copy lies in the test's own folder, so the files
        // under assets/backend stay as they are.
        StopBackend();
        contentDir = folder.Path() + "/content";
        std::filesystem::copy("assets/backend", contentDir, std::filesystem::copy_options::recursive);
        std::ifstream in(contentDir + "/title_data.json");
        auto titleData = nlohmann::json::parse(in);
        // Closed before the same path is opened again for writing.
        in.close();
        auto& road = titleData["trophy_road"]["items"];
        // Dropping the unlock item from the trophy road is what opens missions to a new player,
        // who would otherwise have to reach it first.
        road.erase(
            std::remove_if(road.begin(), road.end(),
                           [](const nlohmann::json& item) { return item["id"] == "unlockable_missions"; }),
            road.end());
        // Builds one mission template. The additional braces around the reward make "rewards" an
        // array holding one object; without them the three pairs would be read as a plain object.
        const auto generator = [](const char* tracker, int target) {
            return nlohmann::json{{"tracker", tracker},
                                  {"targetValue", target},
                                  {"rewards", {{{"id", "CO"}, {"itemClass", "currency"}, {"amount", 50}}}}};
        };
        // A single drop count of 3 with a single weight leaves no chance in the size of the set.
        // Four templates with different trackers for three missions mean that at least one tracker
        // is outside the day's set. The empty list is spelled json::array() because bare braces
        // would give null.
        titleData["missions"]["daily_missions"] = {
            {"resetPeriod", 1440},
            {"dropCount", {{"drops", {3}}, {"weights", {1}}}},
            {"impossibleDropCount", {{"drops", {0}}, {"weights", {1}}}},
            {"generators",
             {generator("play_x_matches", 1), generator("kill_x_opponents", 50),
              generator("deal_x_damage", 100000), generator("win_x_matches", 3)}},
            {"impossibleGenerators", nlohmann::json::array()}};
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the backend starts.
        std::ofstream(contentDir + "/title_data.json") << titleData.dump();
        StartBackend(0);
        // Added after the restart, so that it listens on the server the client will talk to. It
        // keeps whole requests, parameters included, where Logged() gives names only.
        backend->Host().Server().Messages().AddListener<Request>(
            [this](const std::int32_t&, const Request& request) { received.push_back(request); });

        // The platform runs on the machine's monotonic clock in seconds, not on the fixture's
        // scripted clock, so playing frames does not by itself advance its time.
        platform = std::make_shared<Services::StandInAdPlatform>([] {
            using namespace std::chrono;
            return duration<double>(steady_clock::now().time_since_epoch()).count();
        });
        platform->loadDelay = 0;
        platform->unknownUnits = Services::StandInAdPlatform::Fill::Fills;
        SDK::AdManager::InstallPlatform(platform);
        SDK::PrivacyConsent::SetStatus(SDK::Consent::NotRequired);
        Game::GameEvents::OnMissionReroll.Add([this](const std::string&, const std::string& payment,
                                                     const std::string&) { rerolls.push_back(payment); });
    }
    ~AdvertMatchTest() override {
        // Engine objects go first, while the platform and the missions manager they may use are
        // still installed. The rest is process-wide state that would otherwise reach the next
        // test; the menu goes back to not ready so that the next StartClient makes it ready anew.
        Engine::Application::Shutdown();
        SDK::AdManager::InstallPlatform(nullptr);
        Game::Menu::MenuManager::IsReady().UpdateValue(false);
        Missions::MissionsTitle::Missions().Destroy();
        IMissionsManager::Install(nullptr);
    }

    using Request = Analytics::LumioAnalytics::Request;

    /// Signed in with the missions loaded, the analytics singleton and the ad manager beside the backend
    /// manager, then the menu ready (which starts the advertising service) and both adverts loaded.
    void StartClient(const std::string& deviceId) {
        StoreEndpoint();
        lumio = MakeSigningInManager(deviceId);
        missions = lumio->gameObject()->AddComponent<Missions::MissionManager>();
        lumio->gameObject()->AddComponent<Analytics::LumioAnalytics>();
        lumio->gameObject()->AddComponent<SDK::AdManager>();
        // The order of the conditions matters: Daily() dereferences the container, so it is asked
        // only once the missions title data has arrived.
        ASSERT_TRUE(StepUntil([&] {
            return SignedIn(lumio) && lumio->IsReady.Value &&
                   Missions::MissionsTitle::Missions().HasNonDefaultValue() && Daily().Missions().size() == 3;
        }));
        // Loading the arena would otherwise destroy this object, and with it the components that
        // `lumio` and `missions` point to.
        Engine::Object::DontDestroyOnLoad(lumio->gameObject());
        // The menu is ready only once signed in, with the title data's waterfalls at hand.
        Game::Menu::MenuManager::IsReady().UpdateValue(true);
        ASSERT_NE(Services::RewardedAdvert::Installed(), nullptr);
        ASSERT_NE(Services::Interstitial::Installed(), nullptr);
        ASSERT_TRUE(StepUntil([] {
            return Services::RewardedAdvert::Installed()->IsAvailable() &&
                   Services::Interstitial::Installed()->IsAvailable();
        }));
    }

    // Valid only after StartClient has seen the missions load, as the container pointer is not
    // checked.
    MissionContainer& Daily() const { return *missions->Container(MissionContainer::DailyKey); }

    /// The names the backend's event log holds for this player, oldest first.
    std::vector<std::string> Logged() {
        std::vector<std::string> names;
        for (const auto& event :
             Lumio::Backend::UserEventLog(backend->Host().Db()).OfUser(lumio->Client.Auth.UserId())) {
            // An event without a name still takes a place, as an empty string.
            names.push_back(event.name.value_or(""));
        }
        return names;
    }
    static std::size_t Count(const std::vector<std::string>& names, const std::string& name) {
        return static_cast<std::size_t>(std::count(names.begin(), names.end(), name));
    }
    std::size_t Shows(const std::string& outcome) const {
        // Works on the platform's textual call record: Shows("skipped") counts entries that start
        // with "Show " and end with " skipped". The space before the outcome makes it match as a
        // whole word.
        const auto calls = platform->Calls();
        return static_cast<std::size_t>(
            std::count_if(calls.begin(), calls.end(), [&](const std::string& call) {
                return call.starts_with("Show ") && call.ends_with(" " + outcome);
            }));
    }

    std::shared_ptr<Services::StandInAdPlatform> platform;
    // Both are set by StartClient and belong to the engine's object, so they dangle after
    // Shutdown.
    Networking::LumioManager* lumio = nullptr;
    Missions::MissionManager* missions = nullptr;
    std::vector<Request> received;
    // The payment of each reroll announced, in order; "AD" for one paid by an advert.
    std::vector<std::string> rerolls;
};

// Presses the same button twice. Only the first show has a scripted outcome; with the queue empty
// again, the second one completes.
TEST_F(AdvertMatchTest, ARerollPaidByACompletedAdvertRerollsOnceAndASkippedOneNothing) {
    StartClient("advert-reroll-device");
    MakePopups();
    auto* root =
        Engine::Instantiate(Engine::Resources::Load<Engine::GameObject>("Prefabs/Missions/Missions"));
    auto* screen = root->GetComponent<Missions::MissionsUI>();
    screen->SetUp(nullptr);
    // The day's free reroll is used: the advert and gem buttons are offered.
    RerollAllowance::StoreHistory({Networking::LumioTime::ServerUtc() + 86'400'000, 0, 1});
    // A copy, since the container replaces this mission during the test and its id and tracker are
    // compared afterwards.
    const Lumio::Custom::Mission rolled = Daily().Missions()[1];
    screen->Visualize();
    Missions::MissionVisualizerExtended* card = nullptr;
    // Cards are matched by mission id, so the test does not depend on the order in which the pool
    // hands them out.
    for (const auto& spawned : screen->visualizerPool->Spawned) {
        if (spawned && spawned->Mission() && spawned->Mission()->id == rolled.id) {
            card = spawned.Get();
        }
    }
    ASSERT_NE(card, nullptr);
    Missions::MissionRerollUI* reroll = screen->reroll.Get();
    reroll->Visualize(card);
    Game::Menu::UIWatchAdButton* button = reroll->adButton.Get();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->gameObject()->activeInHierarchy());
    ASSERT_TRUE(button->IsClickable())
        << (button->UnclickableReasons().empty() ? "" : button->UnclickableReasons()[0]);

    // Skipped: the advert closes without its reward and the next one is requested.
    const std::size_t requests = platform->Requests().size();
    // Queued before the press, so that the outcome is there when the advert is shown.
    platform->outcomes.push_back(Outcome::Skipped);
    button->Press();
    // Waits for the replacement advert as well as the skipped show, because the second press needs
    // one available.
    ASSERT_TRUE(StepUntil([&] {
        return Shows("skipped") == 1 && platform->Requests().size() > requests &&
               Services::RewardedAdvert::Installed()->IsAvailable();
    }));
    // The checks below are for absence, so extra steps give a mistaken reroll time to appear.
    StepFor(1.0f, 0.05f);
    EXPECT_EQ(rerolls, std::vector<std::string>{});
    EXPECT_EQ(RerollAllowance::StoredHistory().rerolls, 0);
    EXPECT_FALSE(reroll->RerollResult().has_value());

    // Completed: one paid reroll, drawn once the backend took the advert's payment.
    ASSERT_TRUE(button->IsClickable());
    button->Press();
    ASSERT_TRUE(StepUntil([&] { return reroll->RerollResult().has_value() && !reroll->IsRolling(); }));
    StepFor(1.0f, 0.05f);
    EXPECT_EQ(Shows("completes"), 1u);
    EXPECT_EQ(rerolls, std::vector<std::string>{"AD"});
    EXPECT_EQ(RerollAllowance::StoredHistory().rerolls, 1);
    // The drawn mission must come from another template, which the fourth generator makes
    // possible.
    EXPECT_NE(reroll->RerollResult()->tracker, rolled.tracker);
    reroll->uiElement->Hide();
    StepFor(0.2f, 0.05f);
    // Still three missions with the old id gone: one was replaced, not added or removed.
    ASSERT_EQ(Daily().Missions().size(), 3u);
    EXPECT_EQ(Daily().Find(rolled.id), nullptr) << "the drawn mission took the rerolled one's place";

    // The event travels to the backend on its own time, so the log is polled before it is counted.
    ASSERT_TRUE(StepUntil([&] { return Count(Logged(), "mission_reroll") == 1; }));
    const auto logged = Logged();
    // A lower bound, because two adverts were shown and this test does not settle whether the
    // skipped one counts as an impression.
    EXPECT_GE(Count(logged, "rewarded_ad_impression"), 1u);
    EXPECT_EQ(Count(logged, "mission_reroll"), 1u);
}

TEST_F(AdvertMatchTest, TheFourthFinishedMatchShowsAnInterstitialAtMatchEnd) {
    StartClient("advert-interstitial-device");
    // Three matches already finished make the one played here the fourth: 3 + 1 = 4, checked once
    // the result is up. It is set after the fixture's constructor, which resets this history.
    MatchEventsHistory::MatchesFinished.SetValue(3);
    Testing::StartLocalMatch();
    // Looks the screen up on every call, as it may not exist until the arena has loaded.
    const auto resultShown = [] {
        const auto* result = Engine::FindObjectOfType<FinalResultUI>();
        return result != nullptr && result->HasResult();
    };
    // At 0.05 a frame, 9000 frames allow up to 450 seconds of scripted time; Play stops as soon as
    // the result shows.
    ASSERT_TRUE(Play(resultShown, 9000)) << Dump();
    EXPECT_EQ(MatchEventsHistory::MatchesFinished.Value(), 4);
    // Twenty more frames, one scripted second, with the result on screen and nothing pressed: the
    // interstitial must wait for the continue button.
    Play([] { return false; }, 20);
    EXPECT_EQ(Shows("completes"), 0u) << "nothing before the match-end screen";

    auto* result = Engine::FindObjectOfType<FinalResultUI>();
    ASSERT_NE(result->continueButton.Get(), nullptr);
    result->continueButton->Press();
    ASSERT_TRUE(Play([&] { return Shows("completes") == 1; }, 40)) << Dump();
    EXPECT_EQ(SDK::AdManager::Inst()->Service().InterstitialAd().Placement, "match_end");
    // The show is known to the platform at once, but its impression still has to reach the
    // backend, so frames are played until the listener has it.
    ASSERT_TRUE(Play(
        [&] {
            return std::any_of(received.begin(), received.end(), [](const Request& request) {
                return request.name == std::optional<std::string>("interstitial_ad_impression");
            });
        },
        100));
    // Cannot come back as end(), because the wait above has just found such a request.
    const auto impression = std::find_if(received.begin(), received.end(), [](const Request& request) {
        return request.name == std::optional<std::string>("interstitial_ad_impression");
    });
    ASSERT_TRUE(impression->parameters);
    const auto* placement = impression->parameters->Find("placement");
    ASSERT_NE(placement, nullptr);
    EXPECT_EQ(placement->Token(), "match_end");
    // The listener proves arrival; this proves the event was also stored for this player, and once
    // only.
    EXPECT_EQ(Count(Logged(), "interstitial_ad_impression"), 1u);
}

} // namespace
} // namespace Vorn::Gameplay
