// The menu wheel screen: which buy buttons a drop's next spin shows, what a purchase answer arms, how a
// flick or the spin button turns the wheel onto the won slot, and what stays empty afterwards.
#include "WheelspinFixture.h"
#include "engine/assets/Resources.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/core/GameEvents.h"
#include "progression/wheelspin/PendingWheelspin.h"
#include "progression/wheelspin/WheelspinAngles.h"

#include <gtest/gtest.h>
#include <set>

namespace Vorn::Game::Menu::Testing {
namespace {

using Lumio::Shared::Models::Token;

// Checks the lookup that the landing tests of the scene and the screen rely on to name the slot
// under the pointer.
TEST(WheelspinAnglesTest, EachAngleBelongsToTheSlotWhoseRangeHoldsIt) {
    const auto bounds = WheelspinAngles::SlotBounds(8, 45.0f);
    struct Case {
        float angle;
        int slot;
    };
    // Neighbouring ranges share an edge, and 22.5 goes to the lower slot, 0. At the lower edge of
    // slot 0 the spelling matters: -22.5 gives slot 0, while 337.5, the same direction, gives slot
    // 7. Whole turns drop out, so 720 + 135 is slot 3.
    for (const Case& c :
         {Case{0.0f, 0}, Case{22.5f, 0}, Case{22.6f, 1}, Case{-22.5f, 0}, Case{45.0f, 1}, Case{90.0f, 2},
          Case{337.5f, 7}, Case{337.6f, 0}, Case{359.0f, 0}, Case{-30.0f, 7}, Case{720.0f + 135.0f, 3}}) {
        EXPECT_EQ(WheelspinAngles::SlotAt(c.angle, bounds), c.slot) << c.angle;
    }
    // -1 stands for no slot, as it does for a target that is not armed.
    EXPECT_EQ(WheelspinAngles::SlotAt(10.0f, {}), -1) << "no slots, no slot";
    EXPECT_FLOAT_EQ(bounds[2].min, 67.5f);
    EXPECT_FLOAT_EQ(bounds[2].max, 112.5f);
}

TEST(WheelspinAnglesTest, ALandingMovesThePlannedEndLessThanHalfATurnOntoTheStop) {
    struct Case {
        float to;
        float stop;
        float landed;
    };
    // The end moves the shorter way round to the stop. From 720, which points at 0, a stop at 100
    // is 100 ahead, giving 820, while 300 is nearer going back 60, giving 660. At exactly half a
    // turn, 0 to 180, it goes forward.
    for (const Case& c :
         {Case{720.0f, 100.0f, 820.0f}, Case{720.0f, 300.0f, 660.0f}, Case{-720.0f, 10.0f, -710.0f},
          Case{50.0f, 50.0f, 50.0f}, Case{0.0f, 180.0f, 180.0f}}) {
        EXPECT_FLOAT_EQ(WheelspinAngles::LandOn(c.to, c.stop), c.landed) << c.to << " " << c.stop;
    }
}

// Drives the menu's wheel screen, mostly one built by MakeScreen, with dealt drops, purchase
// answers and flicks. Bought spins and watched adverts must not reach the next test, so the stored
// preferences are wiped at the end.
class WheelScreenTest : public WheelspinFixture {
protected:
    ~WheelScreenTest() override { Engine::PlayerPrefs::DeleteAll(); }
};

TEST_F(WheelScreenTest, TheNextSpinsPricesChooseTheBuyButtons) {
    struct Case {
        const char* name;
        std::int32_t gems;
        std::int32_t ads;
        std::vector<bool> shown; // free, gems, ads, close
    };
    // One screen serves the whole table, so each drop must also hide the buttons the one before it
    // showed.
    MakeScreen();
    // A price of 0 makes the spin free that way, so the free button shows when either price is 0
    // and hides when both are above it. The gem and advert buttons show when their own price is
    // above 0.
    for (const Case& c : {Case{"free", 0, 0, {true, false, false, true}},
                          Case{"gems or free", 5, 0, {true, true, false, true}},
                          Case{"adverts or free", 0, 3, {true, false, true, true}},
                          Case{"gems or adverts", 5, 3, {false, true, true, true}}}) {
        Deal(MakeDrop({{3, c.gems, c.ads}}));
        EXPECT_EQ(Buttons(), c.shown) << c.name;
        if (c.gems > 0) {
            EXPECT_EQ(screen->gemsButton->Price(), static_cast<float>(c.gems)) << c.name;
        }
    }
    // The index counts the results already used, so 1 with a single result points past the end and
    // nothing is for sale.
    Deal(MakeDrop({{3, 0, 0}}, 1));
    EXPECT_EQ(Buttons(), (std::vector<bool>{false, false, false, true})) << "no spin left";
    Deal(MakeDrop({}));
    EXPECT_EQ(Buttons(), (std::vector<bool>{false, false, false, true})) << "no results";
}

TEST_F(WheelScreenTest, ADropWithoutSlotsOrTheWrongCountShowsNoBuyButtonAndKeepsTheViews) {
    MakeScreen();
    Deal(MakeDrop({{3, 0, 0}}));
    Drop empty = MakeDrop({{3, 0, 0}});
    empty.slots.clear();
    Deal(empty);
    EXPECT_EQ(Buttons(), (std::vector<bool>{false, false, false, true}));
    Drop seven = MakeDrop({{3, 0, 0}});
    seven.slots.pop_back();
    // A mark that would show up in the first view if the refused drop were drawn even in part.
    seven.slots[0].amount = 999;
    Deal(seven);
    EXPECT_TRUE(Logged("Invalid items array"));
    // Slot 0 is named by no result and still shows its prize. This screen empties won slots only,
    // unlike the 3D scene, which also empties the unnamed ones.
    ASSERT_TRUE(screen->slots[0]->Target);
    EXPECT_EQ(screen->slots[0]->Target->amount, 10) << "the views keep what they showed";
}

TEST_F(WheelScreenTest, AnAnswerArmsItsSlotAndRaisesThePriceOfferedBefore) {
    MakeScreen();
    std::vector<std::pair<Token, std::int32_t>> raised;
    Engine::Action<Token, std::int32_t> count{[&](Token t, std::int32_t p) { raised.emplace_back(t, p); }};
    GameEvents::OnWheelspinPurchase.Add(count);
    const Drop drop = MakeDrop({{5, 0, 0}, {3, 7, 2}});
    Deal(drop);
    // A spin on offer is not enough; the spin button waits for a bought one.
    EXPECT_FALSE(screen->spinButton->Interactable());
    Drop next = drop;
    // Moves the wheel on to its second result, so slot 5 counts as won and the spin on offer is
    // slot 3 for 7 gems.
    next.resultIndex = 1;
    Deal(next);
    screen->OnPurchaseWheelspinResponse(Token::GE, Answer(drop, 1));
    EXPECT_EQ(screen->TargetSlot(), 3);
    EXPECT_TRUE(screen->spinButton->Interactable());
    EXPECT_EQ(Buttons(), (std::vector<bool>{false, false, false, false})) << "close and buy buttons hide";
    ASSERT_TRUE(screen->slots[3]->Target) << "the armed slot keeps its prize";
    EXPECT_FALSE(screen->slots[5]->Target) << "the earlier win stays empty";
    EXPECT_EQ(raised, (std::vector<std::pair<Token, std::int32_t>>{{Token::GE, 7}}));
    GameEvents::OnWheelspinPurchase.Remove(count);
}

TEST_F(WheelScreenTest, AnAnswerNamingNoValidResultArmsNothingButStoresTheDrop) {
    MakeScreen();
    // The second result names slot 9, which an eight-slot wheel does not have, so a valid position
    // can still lead to no slot.
    const Drop drop = MakeDrop({{5, 0, 0}, {9, 0, 0}, {2, 0, 0}});
    Deal(drop);
    struct Case {
        const char* name;
        std::int32_t resultSlot;
        std::int32_t slotOfResult;
    };
    // The results run from 0 to 2, so -1, 3 and 8 miss the list; 1 is in it but leads to slot 9.
    for (const Case& c : {Case{"negative", -1, 5}, Case{"past the results", 3, 5},
                          Case{"past the slot count", 8, 5}, Case{"a slot the wheel lacks", 1, 9}}) {
        auto answer = Answer(drop, std::min(c.resultSlot, 2));
        answer.resultSlot = c.resultSlot;
        // Differs from the index 0 dealt above, so finding 1 in the user data shows that the
        // answer's drop was stored although nothing was armed.
        answer.playerWheelspin->resultIndex = 1;
        screen->OnPurchaseWheelspinResponse(Token::GE, answer);
        EXPECT_EQ(screen->TargetSlot(), -1) << c.name;
        EXPECT_TRUE(Logged("result.resultSlot is invalid " + std::to_string(c.resultSlot))) << c.name;
        EXPECT_EQ(manager->User.Data.Value->wheelspin.resultIndex, 1) << c.name;
    }
}

TEST_F(WheelScreenTest, AdvertsCountTowardsTheSpinAndTheCountClearsOnlyWhenItIsBought) {
    MakeScreen();
    const Drop drop = MakeDrop({{4, 0, 3}});
    Deal(drop);
    EXPECT_EQ(screen->spinAdAmount->GetTextValue(), "0/3");
    screen->OnAdWatched();
    screen->OnAdWatched();
    EXPECT_EQ(WheelspinController::WatchedAds(), 2);
    EXPECT_EQ(screen->spinAdAmount->GetTextValue(), "2/3");
    // The third advert meets the price of 3, yet the count stays until the answer comes, so an
    // unanswered purchase does not cost the player the adverts watched.
    screen->OnAdWatched();
    EXPECT_EQ(WheelspinController::WatchedAds(), 3) << "kept while the purchase has no answer";
    screen->OnPurchaseWheelspinResponse(Token::AD, Answer(drop, 0));
    EXPECT_EQ(WheelspinController::WatchedAds(), 0);
    EXPECT_EQ(screen->TargetSlot(), 4);
}

TEST_F(WheelScreenTest, TheFreeButtonRefusesASpinWithBothPrices) {
    MakeScreen();
    Deal(MakeDrop({{4, 5, 3}}));
    // Called directly, because with both prices above 0 the free button is hidden and could not be
    // pressed.
    screen->OnFreeSpinClicked();
    EXPECT_TRUE(Logged("The wheelspin is not FREE"));
    // A bought spin hides the close button, so its being visible shows that no spin was armed.
    EXPECT_TRUE(Shown(screen->closeButton.Get())) << "nothing bought";
}

// A flick slower than the threshold leaves the wheel where the finger left it; a faster one spins in the
// finger's direction by the speed term (two turns for 6) plus less than half a turn, for 6 / 2.5 = 2.4 s, and
// lands on the armed slot.
TEST_F(WheelScreenTest, AFlickAtSixSpinsTwoTurnsOntoTheTargetInTwoPointFourSeconds) {
    MakeScreen();
    for (int target = 0; target < 8; ++target) {
        const Drop drop = MakeDrop({{target, 0, 0}});
        Deal(drop);
        screen->OnPurchaseWheelspinResponse(Token::GE, Answer(drop, 0));
        ASSERT_EQ(screen->TargetSlot(), target);
        // Too slow to spin, and it must leave the bought spin armed, as the faster flick below
        // needs it.
        Flick(4.0f, 10.0f * static_cast<float>(target));
        Frame(0.02f);
        EXPECT_FALSE(screen->IsSpinning()) << "4 degrees a frame does not spin, target " << target;

        Flick(6.0f, 10.0f * static_cast<float>(target));
        ASSERT_TRUE(screen->IsSpinning()) << target;
        float turned = 0.0f;
        float previous = screen->Rotation();
        float elapsed = 0.0f;
        while (screen->IsSpinning() && elapsed < 5.0f) {
            Frame(0.02f);
            elapsed += 0.02f;
            // Summed frame by frame, since the rotation alone cannot tell two turns from none.
            turned += WheelspinAngles::DeltaAngle(screen->Rotation(), previous);
            previous = screen->Rotation();
        }
        EXPECT_NEAR(elapsed, 2.4f, 0.05f) << target;
        EXPECT_GT(turned, 720.0f - 180.0f) << target;
        EXPECT_LT(turned, 720.0f + 180.0f) << target;
        EXPECT_EQ(WheelspinAngles::SlotAt(screen->Rotation(), screen->SlotBounds), target) << target;
        // Passes the pause between the stop and the handing over of the win, which clears the
        // target before the next round deals a new drop.
        Frame(0.35f);
        Frame(0.02f);
        EXPECT_EQ(screen->TargetSlot(), -1) << "won and handed over, target " << target;
        EXPECT_FALSE(screen->slots[static_cast<std::size_t>(target)]->Target) << target;
    }
}

TEST_F(WheelScreenTest, AFlickBeforeAnySpinIsBoughtIsIgnored) {
    MakeScreen();
    Deal(MakeDrop({{2, 0, 0}}));
    Flick(12.0f);
    Frame(0.02f);
    EXPECT_FALSE(screen->IsSpinning());
    // The drag itself still turns the wheel without a bought spin; it is the spin after the
    // release that is refused.
    EXPECT_NEAR(screen->Rotation(), 48.0f, 0.5f) << "resting where the finger left it";
}

// Target 2 with 3 and 4 empty: spinning at a positive speed the wheel stops in slot 2, 3 or 4; from 3 or 4
// it waits 0.1 s and creeps in 0.7 s to the middle of slot 2. Judged over seeds, each landing checked.
TEST_F(WheelScreenTest, AStopOnAnEmptyNeighbourCreepsToTheMiddleOfTheWonSlot) {
    MakeScreen();
    std::set<int> stops;
    for (int seed = 1; seed <= 24; ++seed) {
        Engine::Random::InitState(seed);
        // The first two results are used up, which empties slots 3 and 4; slots 1 and 5 are not
        // won and keep their prizes, so they bound the choice of stops.
        Drop drop = MakeDrop({{3, 0, 0}, {4, 0, 0}, {2, 0, 0}}, 2);
        Deal(drop);
        screen->OnPurchaseWheelspinResponse(Token::GE, Answer(drop, 2));
        ASSERT_EQ(screen->TargetSlot(), 2);
        ASSERT_FALSE(screen->slots[3]->Target);
        ASSERT_FALSE(screen->slots[4]->Target);
        screen->Spin(10.0f);
        ASSERT_TRUE(screen->IsSpinning());
        float elapsed = 0.0f;
        // A speed of 10 spins for 4 s. Reading at about 4.06 s falls within the 0.1 s wait, before
        // a creep can move the wheel off its stop.
        while (elapsed < 10.0f / 2.5f + 0.06f) {
            Frame(0.02f);
            elapsed += 0.02f;
        }
        const int stop = WheelspinAngles::SlotAt(screen->Rotation(), screen->SlotBounds);
        stops.insert(stop);
        EXPECT_TRUE(stop == 2 || stop == 3 || stop == 4) << "seed " << seed << " stop " << stop;
        float creep = 0.0f;
        float crept = 0.0f;
        float previous = screen->Rotation();
        while (screen->IsSpinning() && creep < 2.0f) {
            Frame(0.02f);
            creep += 0.02f;
            crept += WheelspinAngles::DeltaAngle(screen->Rotation(), previous);
            previous = screen->Rotation();
        }
        EXPECT_LT(std::abs(crept), 360.0f) << "the creep goes on less than a turn, seed " << seed;
        if (stop == 2) {
            // On the target itself there is nothing to creep, so the spin ends within a few
            // frames.
            EXPECT_LT(creep, 0.1f) << "no creep, seed " << seed;
        } else {
            EXPECT_NEAR(creep, 0.8f, 0.05f) << "0.1 s wait and 0.7 s creep, seed " << seed;
            // The middle of slot 2 is 2 × 45 = 90.
            EXPECT_NEAR(screen->Rotation(), 90.0f, 0.01f) << "seed " << seed;
        }
        EXPECT_EQ(WheelspinAngles::SlotAt(screen->Rotation(), screen->SlotBounds), 2) << seed;
        // Hands over this win before the next seed deals, as the one screen is used for all 24.
        Frame(0.35f);
        Frame(0.02f);
    }
    // More than one stop over the seeds; a wheel that went straight to slot 2 each time would pass
    // the checks above without ever creeping.
    EXPECT_GT(stops.size(), 1u) << "the stop is drawn among the candidates";
}

TEST_F(WheelScreenTest, ASpinBoughtBeforeAMenuReloadIsStillOwed) {
    MakeScreen();
    const Drop drop = MakeDrop({{6, 0, 0}, {1, 0, 0}});
    Deal(drop);
    screen->OnPurchaseWheelspinResponse(Token::GE, Answer(drop, 0));
    ASSERT_EQ(screen->TargetSlot(), 6);
    // The menu scene goes and comes back: a new screen over the same user data.
    screen->OnSceneDestroy();
    // Destroyed at once, so the new screen can learn of the paid spin only from what was stored,
    // not from the old one.
    Engine::Object::DestroyImmediate(screen->gameObject());
    MakeScreen();
    EXPECT_EQ(screen->TargetSlot(), 6) << "the paid spin is armed again";
    EXPECT_TRUE(screen->spinButton->Interactable());
    ASSERT_TRUE(screen->slots[6]->Target);
    screen->Spin(10.0f);
    // 4 s of spin and 1.5 s more, enough for a possible creep of 0.8 s and the handing over of the
    // prize.
    StepFor(10.0f / 2.5f + 1.5f, 0.02f);
    EXPECT_EQ(screen->TargetSlot(), -1);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(PendingWheelspin::Key)) << "owed no more once presented";

    // Another day's wheel owes nothing of the last one.
    PendingWheelspin::Store(drop, 0);
    Drop tomorrow = MakeDrop({{6, 0, 0}}, 1);
    // A different end time makes this another wheel, so the stored spin must not arm it although
    // its first result is slot 6 as well.
    tomorrow.utcValidUntil += 86'400'000;
    Deal(tomorrow);
    EXPECT_EQ(screen->TargetSlot(), -1);
}

TEST_F(WheelScreenTest, AnExpiredWheelHidesTheButtonsWhenShown) {
    MakeScreen();
    Deal(MakeDrop({{1, 0, 0}}));
    // The expiry is checked when the screen is shown, so it is hidden first to make the Show below
    // count.
    screen->uiElement->Hide();
    // One millisecond more than a day, which takes the clock past the end of the dealt wheel.
    now += 86'400'001;
    screen->uiElement->Show();
    EXPECT_TRUE(Logged("Fetch player info as the wheelspin time expired"));
    // The dealt spin is free and would show this button if the wheel were still running.
    EXPECT_FALSE(Shown(screen->freeSpinButton.Get()));
}

} // namespace
} // namespace Vorn::Game::Menu::Testing

namespace Vorn::Game::Menu::Testing {
namespace {

// The authored screen: its eight slot views show the wheel, its buttons follow the next spin, and a spin
// with its curves lands on the armed slot.
TEST_F(WheelScreenTest, TheAuthoredScreenShowsTheWheelAndLandsOnTheWonSlot) {
    const auto* prefab = Engine::Resources::Load<Engine::GameObject>("Prefabs/Wheelspin/WheelspinScreen");
    if (prefab == nullptr) {
        // Written out before the assertion ends the test, as the log may say why the prefab did
        // not load.
        for (const auto& line : log.Lines()) {
            ADD_FAILURE() << line;
        }
    }
    ASSERT_NE(prefab, nullptr);
    screen = Engine::Instantiate(prefab)->GetComponent<WheelspinController>();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->slots.size(), 8u);
    // MakeScreen is not used for the authored prefab, so the start call is made here, before the
    // drop is dealt.
    screen->OnSceneStart();
    const Drop drop = MakeDrop({{5, 0, 0}, {2, 4, 0}});
    Deal(drop);
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, false, false, true}));
    // Nothing has been won yet, so all eight views hold a prize, with the glow on and the empty
    // sign off.
    for (const auto& view : screen->slots) {
        ASSERT_TRUE(view->Target);
        EXPECT_TRUE(view->glow->gameObject()->activeSelf());
        EXPECT_FALSE(view->onSlotIsEmpty->gameObject()->activeSelf());
    }
    // The authored curve has to run from 0 to 1, so that a spin starts where the wheel stands and
    // ends on the planned landing.
    EXPECT_FLOAT_EQ(screen->speedOverTime.Evaluate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(screen->speedOverTime.Evaluate(1.0f), 1.0f);
    screen->OnPurchaseWheelspinResponse(Token::GE, Answer(drop, 0));
    screen->Spin(12.0f);
    // 12 / 2.5 = 4.8 s of spin. No slot is empty, so the wheel stops on slot 5 directly and 0.1 s
    // more is enough.
    StepFor(12.0f / 2.5f + 0.1f, 0.02f);
    EXPECT_FALSE(screen->IsSpinning());
    EXPECT_EQ(WheelspinAngles::SlotAt(screen->Rotation(), screen->SlotBounds), 5);
}

} // namespace
} // namespace Vorn::Game::Menu::Testing
