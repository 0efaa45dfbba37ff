// Offers: the schedule of an offer with intervals, the manager's choice (first-time steps, priority, the
// gap after a burst) and the rate-us request with the store's review flow.
#include "bots/difficulty/FTUEProgress.h"
#include "bots/difficulty/MatchEventsHistory.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "menu/MenuManager.h"
#include "online/tests/ScreenFixture.h"
#include "progression/store/OfferManager.h"
#include "progression/store/OfferWithIntervals.h"
#include "progression/store/RateUsOffer.h"
#include "progression/store/SpecialPackOffer.h"
#include "progression/store/StoreRegistration.h"
#include "progression/store/UITutorialManager.h"
#include "services/StoreReview.h"
#include "ui/UIAutonomeElement.h"
#include "ui/UIButton.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace Vorn::Game::Menu {
namespace {

constexpr std::int64_t Minute = 60'000;

// An offer whose key and intervals a test can set before Init. Offers that must not share a stored
// schedule need different keys.
class IntervalOffer : public OfferWithIntervals {
    ENGINE_TYPE("Tests.IntervalOffer")
public:
    std::string key = "test_offer";
    std::vector<std::int32_t> intervals{10, 5};
    std::string PlayerPrefsKey() const override { return key; }
    std::vector<std::int32_t> IntervalsInMinutes() const override { return intervals; }
};

class OffersTest : public Networking::Testing::ScreenFixture {
protected:
    OffersTest() : ScreenFixture({}) {
        RegisterStoreTypes();
        // Reads the member at each call, so a test can change the step after the manager has been
        // built.
        Gameplay::FTUEProgress::Index = [this] { return ftueIndex; };
        UITutorialManager::IsPlaying = false;
        Services::StoreReview::Install(&review);
        MenuManager::IsReady().TryUpdateValue(false);
    }
    // The step hook captures this fixture and the review is one of its members, so both must be
    // withdrawn before the fixture is gone.
    ~OffersTest() override {
        Gameplay::FTUEProgress::Reset();
        UITutorialManager::IsPlaying = false;
        Services::StoreReview::Install(nullptr);
        MenuManager::IsReady().TryUpdateValue(false);
    }

    template <class T>
    T* MakeOffer(const std::string& name, std::int32_t priority) {
        auto* object = Engine::GameObject::Create(name);
        auto* popup = Engine::GameObject::Create(name + "Popup", object->transform());
        // The panel is a hidden child, so the offer's own object stays active while nothing is on
        // screen.
        popup->SetActive(false);
        auto* offer = object->AddComponent<T>();
        offer->uiElement = popup->AddComponent<UI::UIAutonomeElement>();
        offer->offerPriority = priority;
        return offer;
    }

    OfferManager* MakeManager(std::vector<OfferBase*> list) {
        auto* object = Engine::GameObject::Create("Offers");
        // Kept inactive while the list is filled, so the manager is activated with its offers in
        // place. The frame afterwards lets it start before a test uses it.
        object->SetActive(false);
        auto* manager = object->AddComponent<OfferManager>();
        for (OfferBase* offer : list) {
            manager->offers.emplace_back(offer);
        }
        object->SetActive(true);
        Frame(0.02f);
        return manager;
    }

    /// Marks the menu ready and lets the delayed check run.
    void Ready() {
        MenuManager::IsReady().UpdateValue(true);
        // The steps have to outlast the delay before the check; with less, a test would go on
        // before that check had run.
        StepFor(1.1f);
    }

    static void Hide(OfferBase* offer) { offer->uiElement->Hide(); }

    // The step at which offers may show; tests lower it to hold them back.
    std::int32_t ftueIndex = 99;
    Services::StandInStoreReview review;
};

TEST_F(OffersTest, AFreshInstallWaitsTheFirstIntervalThenTheLastRepeats) {
    auto* offer = MakeOffer<IntervalOffer>("Pack", 0);
    offer->Init();
    // The first of the two intervals, 10 minutes, counts from Init.
    EXPECT_EQ(offer->UnavailableUntil().Value(), now + 10 * Minute);
    EXPECT_FALSE(offer->IsAvailable());
    now += 10 * Minute;
    // An offer is due at the very millisecond its wait ends, not one later.
    EXPECT_TRUE(offer->IsAvailable());
    for (int shown = 1; shown <= 3; ++shown) {
        offer->Processed(false);
        EXPECT_EQ(offer->ShownCount().Value(), shown);
        // The first showing moves on to the second interval, 5 minutes. The second and third are
        // past the end of the list and keep using that last entry.
        EXPECT_EQ(offer->UnavailableUntil().Value(), now + 5 * Minute) << shown;
        now += 5 * Minute;
    }
}

TEST_F(OffersTest, IntervalsScheduleFarAheadOrEndTheOffer) {
    struct Case {
        std::vector<std::int32_t> intervals;
        std::int64_t until;
    };
    const std::int64_t start = now;
    // 72,000 minutes are 50 days, or 4,320,000,000 ms, which is more than 32 bits hold, so the
    // schedule has to be worked out in 64 bits. An interval of -1 ends the offer by putting its
    // time at the largest value.
    for (const Case& c : {Case{{72'000}, start + 50LL * 24 * 60 * Minute},
                          Case{{-1}, std::numeric_limits<std::int64_t>::max()}}) {
        auto* offer = MakeOffer<IntervalOffer>("Pack", 0);
        // A key for each case, so the second doesn't find the schedule stored by the first.
        offer->key = "offer_" + std::to_string(c.intervals.front());
        offer->intervals = c.intervals;
        offer->Init();
        EXPECT_EQ(offer->UnavailableUntil().Value(), c.until);
    }
    auto* empty = MakeOffer<IntervalOffer>("Empty", 0);
    empty->key = "empty";
    empty->intervals = {};
    empty->Init();
    EXPECT_FALSE(empty->IsAvailable()) << "no intervals, never available";
    // The time stays 0, which alone would read as long due, so availability depends on the list
    // having entries too.
    EXPECT_EQ(empty->UnavailableUntil().Value(), 0);
}

TEST_F(OffersTest, TheLowerPriorityShowsFirstAndTheOtherFollowsThenTheGapHolds) {
    auto* late = MakeOffer<IntervalOffer>("Late", 5);
    late->key = "late";
    auto* early = MakeOffer<IntervalOffer>("Early", 1);
    early->key = "early";
    // The lower priority is listed second, so the order of the list can't explain which one opens
    // first.
    OfferManager* manager = MakeManager({late, early});
    Ready();
    EXPECT_FALSE(manager->IsVisable()) << "not yet due";
    now += 10 * Minute;
    manager->Check();
    EXPECT_TRUE(early->IsVisible());
    EXPECT_FALSE(late->IsVisible());
    Hide(early);
    EXPECT_FALSE(early->IsVisible());
    EXPECT_TRUE(late->IsVisible()) << "the other follows without the gap";
    Hide(late);
    // The gap starts when the last offer of the run is hidden, not at each one.
    EXPECT_EQ(manager->previousOfferTimestamp.Value(), now);
    EXPECT_TRUE(manager->Queue().empty());
    // Both due again after 5 minutes; the gap is over by then, but exactly 60 s is not enough.
    now += 5 * Minute;
    // The real gap is 300,000 ms by now, so the timestamp is moved to put the difference right on
    // the limit. One millisecond later it is 60,001 and the offer opens.
    manager->previousOfferTimestamp.SetValue(now - 60'000);
    manager->Check();
    EXPECT_FALSE(manager->IsVisable()) << "the gap must be strictly over 60 s";
    now += 1;
    manager->Check();
    EXPECT_TRUE(early->IsVisible());
}

TEST_F(OffersTest, NothingShowsDuringTheFirstTimeStepsOrATutorial) {
    auto* offer = MakeOffer<IntervalOffer>("Pack", 0);
    OfferManager* manager = MakeManager({offer});
    Ready();
    // Makes the offer due first, so only the step or the tutorial can be holding it back.
    now += 10 * Minute;
    for (const std::int32_t index : {0, 12, 98}) {
        ftueIndex = index;
        manager->Check();
        EXPECT_FALSE(offer->IsVisible()) << index;
    }
    ftueIndex = 99;
    UITutorialManager::IsPlaying = true;
    manager->Check();
    EXPECT_FALSE(offer->IsVisible());
    UITutorialManager::IsPlaying = false;
    // Opens at the same clock time as the refused checks, so a refusal neither uses up the offer
    // nor starts the gap.
    manager->Check();
    EXPECT_TRUE(offer->IsVisible());
}

// Wires the three buttons before the manager is built and lets the first delayed check pass, so
// each test sets the match count and calls Check itself.
class RateUsTest : public OffersTest {
protected:
    RateUsTest() {
        rateUs = MakeOffer<RateUsOffer>("RateUs", 0);
        for (auto* field : {&rateUs->neverButton, &rateUs->laterButton, &rateUs->yesButton}) {
            *field = Engine::GameObject::Create("Button", rateUs->transform())->AddComponent<UI::UIButton>();
        }
        Frame(0.02f);
        manager = MakeManager({rateUs});
        Ready();
    }

    // Sets the total and doesn't add to it, so repeated calls with 3 leave it at 3.
    void PlayMatches(int count) { Gameplay::MatchEventsHistory::MatchesFinished.SetValue(count); }
    std::int64_t RestedFor() const { return rateUs->RateUsDisabledUntil.Value() - now; }

    RateUsOffer* rateUs = nullptr;
    OfferManager* manager = nullptr;
};

TEST_F(RateUsTest, NotBeforeTheThirdFinishedMatch) {
    PlayMatches(2);
    manager->Check();
    EXPECT_FALSE(rateUs->IsVisible());
    // The count is tested before the store is asked, so an early check makes no request.
    EXPECT_EQ(review.requests, 0);
}

TEST_F(RateUsTest, ACompletedStoreReviewRestsItAYear) {
    PlayMatches(3);
    manager->Check();
    // Request, launch and hiding all happen within the one Check, since no frame is stepped after
    // it.
    EXPECT_EQ(review.requests, 1);
    EXPECT_EQ(review.launches, 1);
    EXPECT_FALSE(rateUs->IsVisible()) << "hidden once the review ended";
    EXPECT_EQ(RestedFor(), RateUsOffer::ReviewedMs);
    EXPECT_EQ(rateUs->transform()->localScale(), Engine::Vector3(1.0f, 1.0f, 1.0f));
}

TEST_F(RateUsTest, AReviewErrorShowsTheButtonsAndEachButtonRestsIt) {
    struct Case {
        const char* name;
        Services::ReviewErrorCode request;
        Services::ReviewErrorCode launch;
        // Index into the button array below: 0 never, 1 later, 2 yes.
        int button;
        std::int64_t rest;
        bool accepted;
    };
    using Services::ReviewErrorCode;
    for (const Case& c : {Case{"later", ReviewErrorCode::RequestFailed, ReviewErrorCode::NoError, 1,
                               RateUsOffer::LaterMs, false},
                          Case{"never", ReviewErrorCode::NoError, ReviewErrorCode::LaunchFailed, 0,
                               RateUsOffer::NeverMs, false},
                          Case{"yes", ReviewErrorCode::RequestFailed, ReviewErrorCode::NoError, 2,
                               RateUsOffer::ReviewedMs, true}}) {
        // The round before leaves both a rest period and a fresh gap, and either would stop the
        // next Check.
        rateUs->RateUsDisabledUntil.SetValue(0);
        manager->previousOfferTimestamp.SetValue(0);
        review.requestAnswer = c.request;
        review.launchAnswer = c.launch;
        PlayMatches(3);
        // Starts as the opposite of the expected answer, so a callback that never came fails the
        // check.
        bool accepted = !c.accepted;
        Engine::Action<OfferBase*, bool> seen{[&accepted](OfferBase*, bool a) { accepted = a; }};
        rateUs->OnProcessed.Add(seen);
        log.Clear();
        manager->Check();
        ASSERT_TRUE(rateUs->IsVisible()) << c.name;
        EXPECT_EQ(rateUs->transform()->localScale(), Engine::Vector3(1.0f, 1.0f, 1.0f)) << c.name;
        // One error is logged: the request's code if that step failed, otherwise the launch's.
        const char* code = Services::ToString(c.request != ReviewErrorCode::NoError ? c.request : c.launch);
        EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{code}) << c.name;
        // The counter runs on through the rounds, so only its growth is compared; yes alone opens
        // the store page.
        const int openings = review.storePageOpenings;
        Engine::Ref<UI::UIButton> buttons[] = {rateUs->neverButton, rateUs->laterButton, rateUs->yesButton};
        buttons[c.button]->Press();
        EXPECT_FALSE(rateUs->IsVisible()) << c.name;
        EXPECT_EQ(RestedFor(), c.rest) << c.name;
        EXPECT_EQ(accepted, c.accepted) << c.name;
        EXPECT_EQ(review.storePageOpenings - openings, c.button == 2 ? 1 : 0) << c.name;
        // The callback refers to this round's local flag, so it must be removed before the flag
        // goes out of scope.
        rateUs->OnProcessed.Remove(seen);
    }
}

} // namespace
} // namespace Vorn::Game::Menu

namespace Vorn::Game::Menu {
namespace {

TEST_F(OffersTest, TheAuthoredOffersAreWired) {
    const auto* prefab = Engine::Resources::Load<Engine::GameObject>("Prefabs/UI/Offers/Offers");
    ASSERT_NE(prefab, nullptr);
    auto* copy = Engine::Instantiate(prefab);
    auto* manager = copy->GetComponent<OfferManager>();
    ASSERT_NE(manager, nullptr);
    // Both entries are read by index below, so a wrong size has to stop the test here.
    ASSERT_EQ(manager->offers.size(), 2u);
    auto* rateUs = dynamic_cast<RateUsOffer*>(manager->offers.front().Get());
    ASSERT_NE(rateUs, nullptr);
    EXPECT_NE(rateUs->yesButton.Get(), nullptr);
    EXPECT_FALSE(rateUs->IsVisible());
    auto* specialPack = dynamic_cast<SpecialPackOffer*>(manager->offers[1].Get());
    ASSERT_NE(specialPack, nullptr);
    EXPECT_NE(specialPack->contentRect.Get(), nullptr);
    EXPECT_NE(specialPack->goToShop.Get(), nullptr);
    EXPECT_NE(specialPack->closeButton.Get(), nullptr);
    EXPECT_FALSE(specialPack->IsVisible());
    // The lower number opens first, so the pack needs the larger one.
    EXPECT_GT(specialPack->offerPriority, rateUs->offerPriority) << "rate-us first";
}

} // namespace
} // namespace Vorn::Game::Menu
