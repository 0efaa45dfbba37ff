// The watch-advert button: the watched count under its key with its expiry, the advert outcomes, the token
// allowance with its limit objects and countdown.
#include "StoreFixture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/storage/PlayerPrefsExtension.h"
#include "foundation/storage/SecurePlayerPrefs.h"
#include "online/containers/Title.h"
#include "progression/store/UIWatchAdButton.h"

#include <gmock/gmock.h>

namespace Vorn::Game::Menu {
namespace {

using Outcome = Services::ScriptedRewardedAdvert::Outcome;
using SharedUtility::SecurePlayerPrefs;

class WatchAdButtonTest : public Testing::StoreFixture {
protected:
    // The allowance is ten adverts in any 60 minutes, far more than most tests use, so only the
    // limit test has to fill it.
    WatchAdButtonTest() {
        Lumio::Shared::Models::AdSettings ads;
        ads.rewardedAdLimitCount = 10;
        ads.rewardedAdLimitIntervalMinutes = 60;
        Networking::Title::Settings::Ads().UpdateValue(ads);
    }

    // Builds a button with its label and limit object wired while inactive, then enables it. The
    // timer is optional because only the countdown test reads it. Callers still have to set the
    // count and the placement key.
    UIWatchAdButton* MakeButton(bool withTimer = false) {
        auto* object = Engine::GameObject::Create("Ads");
        object->SetActive(false);
        auto* button = object->AddComponent<UIWatchAdButton>();
        auto* labelObject = Engine::GameObject::Create("Label");
        auto* text = labelObject->AddComponent<Engine::UI::Text>();
        auto* label = labelObject->AddComponent<UI::LocalizedTextMesh>();
        label->textMesh = text;
        button->watchedAds = label;
        // This is the name the advert service is asked for. It is separate from the placement key,
        // under which the watched count is stored.
        button->placement = "wheelspin";
        auto* limit = Engine::GameObject::Create("Limit")->AddComponent<Engine::UI::RectTransform>();
        button->enableOnAdLimit = {limit};
        if (withTimer) {
            auto* timerObject = Engine::GameObject::Create("Timer");
            auto* timerText = timerObject->AddComponent<Engine::UI::Text>();
            auto* timer = timerObject->AddComponent<TimeVisualizer>();
            timer->textMesh = timerText;
            button->adLimitTimer = timer;
        }
        object->SetActive(true);
        // The callback captures the fixture, so buttons made in the same test add to one reward
        // counter.
        button->SetCallback(Engine::Action<>([this] { ++rewards; }));
        return button;
    }

    std::string Label(UIWatchAdButton* button) const {
        // The cast holds because MakeButton puts a LocalizedTextMesh in this field.
        return static_cast<UI::LocalizedTextMesh*>(button->watchedAds.Get())->GetTextValue();
    }

    // The frames after the press give the advert's outcome time to reach the button before a test
    // reads the result.
    void WatchOne(UIWatchAdButton* button) {
        button->Press();
        Frame(0.02f);
        Frame(0.02f);
    }

    int rewards = 0;
};

TEST_F(WatchAdButtonTest, TheCountIsKeptUnderItsKeyAndTheLastAdvertPays) {
    UIWatchAdButton* button = MakeButton();
    button->SetCount(3).SetPlacementKey("wheelspin");
    EXPECT_EQ(Label(button), "0/3");
    WatchOne(button);
    WatchOne(button);
    // The default of -1 tells a missing key apart from a stored zero. The stored key is the
    // placement key with "pl_" in front.
    EXPECT_EQ(SecurePlayerPrefs::GetInt("pl_wheelspin", -1), 2);
    // The expiry lies 259,200,000 ms ahead, which is 72 hours or three days.
    EXPECT_EQ(PlayerPrefsExtension::TTL().Value().at("pl_wheelspin"), now + 259'200'000);
    EXPECT_EQ(Label(button), "2/3");
    EXPECT_EQ(rewards, 0);
    EXPECT_THAT(advert->shownPlacements, ::testing::ElementsAre("wheelspin", "wheelspin"));

    // A new button (as after a restart) reads the stored count.
    UIWatchAdButton* again = MakeButton();
    again->SetCount(3).SetPlacementKey("wheelspin");
    EXPECT_EQ(Label(again), "2/3");
    // This is the third of three adverts: it pays once, removes both the count and its expiry
    // entry, and starts the label again at 0/3.
    WatchOne(again);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(SecurePlayerPrefs::HasKey("pl_wheelspin"));
    EXPECT_EQ(PlayerPrefsExtension::TTL().Value().count("pl_wheelspin"), 0u);
    EXPECT_EQ(Label(again), "0/3");
}

TEST_F(WatchAdButtonTest, AnEarlyCloseCountsNothingButSpendsTheToken) {
    UIWatchAdButton* button = MakeButton();
    button->SetCount(2).SetPlacementKey("shop_item");
    // The single scripted outcome closes the advert before its end, so the count stays at zero
    // while one token is still recorded as consumed.
    advert->script = {Outcome::ClosedEarly};
    WatchOne(button);
    EXPECT_EQ(Label(button), "0/2");
    EXPECT_EQ(manager->Inventory.ConsumedAdTokens.Value.size(), 1u);
    EXPECT_EQ(rewards, 0);
}

TEST_F(WatchAdButtonTest, CountZeroIsFreeAndPaysAtOnce) {
    UIWatchAdButton* button = MakeButton();
    button->SetCount(0).SetPlacementKey("free");
    EXPECT_EQ(Label(button), "FREE");
    // No frame is run after this press: with a count of zero the reward is paid inside Press, with
    // no advert shown and no token used.
    button->Press();
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(advert->shownPlacements.empty());
    EXPECT_TRUE(manager->Inventory.ConsumedAdTokens.Value.empty());
}

TEST_F(WatchAdButtonTest, WithoutALoadedAdvertTheReasonIsShown) {
    UIWatchAdButton* button = MakeButton();
    button->SetCount(1).SetPlacementKey("x");
    advert->SetAvailable(false);
    EXPECT_FALSE(button->IsClickable());
    // Press still answers while IsClickable is false; it opens the notification with the reason
    // instead of asking for an advert.
    button->Press();
    ASSERT_TRUE(UI::UIPopup::Notification()->IsOpen());
    EXPECT_EQ(Title(UI::UIPopup::Notification()), "No video available right now");
    EXPECT_TRUE(advert->shownPlacements.empty());
    advert->SetAvailable(true);
    EXPECT_TRUE(button->IsClickable());
}

TEST_F(WatchAdButtonTest, AUsedUpAllowanceShowsTheLimitAndCountsDownToTheOldestToken) {
    // Ten tokens over the last hour, the oldest 50 minutes ago.
    std::vector<std::int64_t> used;
    // The tokens are 50, 49 and so on down to 41 minutes old. All ten lie inside the 60-minute
    // window and together reach the limit exactly.
    for (int i = 0; i < 10; ++i) {
        used.push_back(now - (50 - i) * 60'000);
    }
    manager->Inventory.ConsumedAdTokens.UpdateValue(used);
    UIWatchAdButton* button = MakeButton(true);
    button->SetCount(1).SetPlacementKey("x");
    EXPECT_TRUE(button->AdLimitReached());
    EXPECT_TRUE(button->enableOnAdLimit[0]->gameObject()->activeSelf());
    auto* timer = static_cast<TimeVisualizer*>(button->adLimitTimer.Get());
    EXPECT_TRUE(timer->IsStarted);
    // The oldest token is 50 minutes old and leaves the window in 10 minutes; the timer aims one
    // second past that moment.
    EXPECT_EQ(static_cast<std::int64_t>(timer->UtcTime), now + 10 * 60'000 + 1000);
    button->Press();
    EXPECT_EQ(Title(UI::UIPopup::Notification()), "You have watched all videos for today");
    EXPECT_TRUE(advert->shownPlacements.empty());

    // The clock moves to the timer's target before the timer is stopped. The oldest token is then
    // 60 minutes and one second old, so nine of ten count and the button opens again without a new
    // SetCount.
    now += 10 * 60'000 + 1000;
    timer->StopTask();
    EXPECT_FALSE(button->AdLimitReached());
    EXPECT_FALSE(button->enableOnAdLimit[0]->gameObject()->activeSelf());
    EXPECT_TRUE(button->IsClickable());
}

} // namespace
} // namespace Vorn::Game::Menu
