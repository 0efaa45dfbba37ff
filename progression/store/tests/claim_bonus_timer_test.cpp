// The countdown bar of a bonus offer: it closes the offer when it runs out, a cancel stops it, and a title
// timer outside 0..1000 s gives no countdown.
#include "StoreFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "models/AdSettings.h"
#include "online/containers/Title.h"
#include "progression/store/UIClaimBonusTimer.h"
#include "ui/UIAutonomeElement.h"
#include "ui/UIButton.h"
#include "ui/UIExtendedSlider.h"

#include <gtest/gtest.h>

namespace Vorn::Game::Menu::Testing {
namespace {

// Runs a bonus offer's countdown on a panel built by hand and checks the bar and the offer as
// frames pass. Make sets the title's timer first, then wires the parts, activates them and shows
// the offer; each test steps time or presses cancel from there. The title setting lives outside
// the fixture, so the destructor destroys it and the next test doesn't inherit its value.
class ClaimBonusTimerTest : public StoreFixture {
protected:
    ~ClaimBonusTimerTest() override { Networking::Title::Settings::Ads().Destroy(); }

    void Make(float titleTimer) {
        Lumio::Shared::Models::AdSettings ads;
        ads.claimBonusRewardTimer = titleTimer;
        Networking::Title::Settings::Ads().UpdateValue(ads);
        auto* root = Engine::GameObject::Create("Bonus");
        // Stays inactive until the offer, slider and cancel list are set, so the timer isn't
        // activated half wired.
        root->SetActive(false);
        timer = root->AddComponent<UIClaimBonusTimer>();
        auto* offerObject = Engine::GameObject::Create("Offer", root->transform());
        offerObject->SetActive(false);
        offer = offerObject->AddComponent<UI::UIAutonomeElement>();
        timer->uiElement = offer;
        auto* bar = Engine::UI::RectTransform::Create("Bar");
        bar->transform()->SetParent(offerObject->transform());
        auto* slider = bar->gameObject()->AddComponent<Engine::UI::Slider>();
        timer->timeSlider = bar->gameObject()->AddComponent<UI::UIExtendedSlider>();
        timer->timeSlider->slider = slider;
        cancel = Engine::GameObject::Create("Cancel", offerObject->transform())->AddComponent<UI::UIButton>();
        timer->cancelButtons = {cancel};
        root->SetActive(true);
        Frame(0.02f);
        offer->Show();
    }

    bool BarShown() const { return timer->timeSlider->gameObject()->activeSelf(); }

    UIClaimBonusTimer* timer = nullptr;
    UI::UIAutonomeElement* offer = nullptr;
    UI::UIButton* cancel = nullptr;
};

TEST_F(ClaimBonusTimerTest, TheBarRunsTheTitleTimerThenClosesTheOffer) {
    Make(6.0f);
    EXPECT_TRUE(BarShown());
    EXPECT_FLOAT_EQ(timer->timeSlider->slider->maxValue(), 6.0f);
    // 5.5 s of the 6 s leave the offer up; one more second makes 6.5 and passes the end.
    StepFor(5.5f);
    EXPECT_TRUE(offer->IsVisible()) << "still counting";
    StepFor(1.0f);
    EXPECT_FALSE(offer->IsVisible());
}

TEST_F(ClaimBonusTimerTest, ATimerOutsideTheRangeGivesNoCountdown) {
    // One second past the upper limit of 1000.
    Make(1001.0f);
    EXPECT_FALSE(BarShown());
    StepFor(7.0f);
    EXPECT_TRUE(offer->IsVisible());
}

TEST_F(ClaimBonusTimerTest, ACancelHidesTheBarAndKeepsTheOffer) {
    Make(6.0f);
    StepFor(2.0f);
    cancel->Press();
    EXPECT_FALSE(BarShown());
    // 2 + 6 = 8 s is past the 6 s timer, so a countdown still running would have closed the offer.
    StepFor(6.0f);
    EXPECT_TRUE(offer->IsVisible());
}

} // namespace
} // namespace Vorn::Game::Menu::Testing
