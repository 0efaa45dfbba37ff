// A watched advert end to end: the ad manager on the stand-in platform, its paid impression through the
// analytics singleton to the stand-in backend.
#include "engine/core/GameObject.h"
#include "menu/MenuManager.h"
#include "online/containers/Title.h"
#include "online/tests/EndToEndFixture.h"
#include "services/RewardedAdvert.h"
#include "services/StandInAdPlatform.h"
#include "telemetry/ads/AdManager.h"
#include "telemetry/ads/PrivacyConsent.h"
#include "telemetry/analytics/LumioAnalytics.h"

#include <chrono>
#include <gtest/gtest.h>
#include <map>

namespace Vorn::SDK {
namespace {

using Lumio::Utility::Json;
using Request = Analytics::LumioAnalytics::Request;

class AdImpressionEndToEndTest : public Networking::Testing::EndToEndFixture {
protected:
    AdImpressionEndToEndTest() {
        backend->Host().Server().Messages().AddListener<Request>(
            [this](const std::int32_t&, const Request& request) { received.push_back(request); });
        StoreEndpoint();
        auto* lumio = MakeSigningInManager("ads-device");
        // The analytics object is created only once sign-in is done.
        EXPECT_TRUE(StepUntil([&] { return SignedIn(lumio); }));
        Engine::GameObject::Create("Analytics")->AddComponent<Analytics::LumioAnalytics>();

        platform = std::make_shared<Services::StandInAdPlatform>([] {
            using namespace std::chrono;
            return duration<double>(steady_clock::now().time_since_epoch()).count();
        });
        platform->loadDelay = 0;
        // The key must equal unitPrefix plus the unit's id as set below, since that is the id the
        // walker requests. The paid value of 500 is deliberately under the unit's floor.
        platform->units["e2e/r0"] = {Services::StandInAdPlatform::Fill::Fills, "NetA", {500, "USD", 3}};
        AdManager::InstallPlatform(platform);
        Lumio::Shared::Models::AdSettings ads = Networking::Title::Settings::Ads().Value;
        ads.rewardedAndroid.unitPrefix = "e2e/";
        // With no pre-waterfall, r0 is the first and only unit to be asked for.
        ads.rewardedAndroid.preWaterfall.clear();
        ads.rewardedAndroid.units = {{"r0", 2.5f}};
        Networking::Title::Settings::Ads().UpdateValue(ads);
    }
    // The platform and the menu's ready flag are static state that would otherwise carry over into
    // the next test.
    ~AdImpressionEndToEndTest() override {
        AdManager::InstallPlatform(nullptr);
        Game::Menu::MenuManager::IsReady().UpdateValue(false);
    }

    std::shared_ptr<Services::StandInAdPlatform> platform;
    std::vector<Request> received;
};

TEST_F(AdImpressionEndToEndTest, ACompletedAdvertRewardsOnceAndItsImpressionReachesTheBackend) {
    // Stored before the manager exists, so the answer is already there when it starts.
    PrivacyConsent::SetStatus(Consent::NotRequired);
    Engine::GameObject::Create("Ads")->AddComponent<AdManager>();
    Game::Menu::MenuManager::IsReady().UpdateValue(true);
    auto* advert = Services::RewardedAdvert::Installed();
    ASSERT_NE(advert, nullptr);
    ASSERT_TRUE(StepUntil([&] { return advert->IsAvailable(); }));
    int rewards = 0;
    ASSERT_TRUE(advert->Show([&] { ++rewards; }, "mission_reroll"));
    // Waits for both results because they travel separately: the reward through the main-thread
    // queue, the impression through analytics to the server. The name is checked because other
    // events may arrive as well.
    ASSERT_TRUE(StepUntil([&] {
        return rewards > 0 && !received.empty() &&
               received.back().name == std::optional<std::string>("rewarded_ad_impression");
    }));
    // Keeps stepping after the first reward, so that a second one would be counted and fail the
    // test.
    StepFor(0.5f);
    EXPECT_EQ(rewards, 1);
    std::map<std::string, Json> parameters;
    // Missing parameters become an empty map, and the lookups below then throw and fail the test.
    for (const auto& [key, value] : received.back().parameters.value_or(Request::Parameters{})) {
        parameters.emplace(key, value.Token());
    }
    EXPECT_EQ(parameters.at("source"), Json("NetA"));
    EXPECT_EQ(parameters.at("placement"), Json("mission_reroll"));
    // The floor of 2.5 per thousand impressions is 2500 micros, above the 500 paid, so the floor
    // is reported and the precision is Floor instead of the platform's 3.
    EXPECT_EQ(parameters.at("value"), Json(std::int64_t{2500}));
    EXPECT_EQ(parameters.at("precision"), Json(-1));
}

} // namespace
} // namespace Vorn::SDK
