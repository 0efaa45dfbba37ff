// The battle-pass screen on a season of thresholds 10, 25 and 45: the track it builds, the slot states,
// numbers and badge it derives from the keys and the progress, the claim refusals, and the first-time scroll.
#include "BattlePassFixture.h"
#include "engine/assets/Resources.h"
#include "engine/core/Instantiate.h"
#include "progression/battlepass/BattlePassKeyParticles.h"
#include "progression/battlepass/BattlePassNextItemSlider.h"
#include "progression/battlepass/BattlePassSummary.h"
#include "progression/battlepass/OffscreenClaimableBattlePassItemIndicator.h"
#include "ui/UIPopup.h"
#include "ui/localization/Localization.h"

#include <gtest/gtest.h>

namespace Vorn::Game::Menu::Testing {
namespace {

using Networking::Title;

class BattlePassScreenTest : public BattlePassFixture {
protected:
    // The season has to be in title data before a test calls SetState, because the screen looks it
    // up there by id and builds nothing when it is missing.
    BattlePassScreenTest() { Title::BattlePasses().UpdateValue({Season()}); }

    // Presses a slot that should refuse the claim and returns the title shown. The popup is
    // shared, so it is cleared first; otherwise a title left by an earlier refusal could pass for
    // this one.
    std::string Refusal(bool premiumTrack, std::int32_t idx) {
        UI::UIPopup* popup = UI::UIPopup::Notification();
        EXPECT_NE(popup, nullptr);
        // The function returns a string, so ASSERT cannot be used; the early return keeps a
        // missing popup from being dereferenced.
        if (popup == nullptr) {
            return {};
        }
        popup->Clear();
        const auto& views = premiumTrack ? module->premium : module->free;
        views[static_cast<std::size_t>(idx)]->button->Press();
        return Title(popup);
    }
};

TEST_F(BattlePassScreenTest, BuildsOneViewPerTierAndTrackWithNumbersAndSlider) {
    MakeScreen();
    SetState(0);
    ASSERT_TRUE(module->Current);
    ASSERT_EQ(module->free.size(), 3u);
    ASSERT_EQ(module->premium.size(), 3u);
    // Object names count from one while the vectors count from zero, so index 1 is item_2.
    EXPECT_EQ(module->free[1]->gameObject()->name(), "item_2");
    EXPECT_EQ(module->premium[1]->ItemId(), "c_steel");
    // A tier without a premium reward still gets a view, which keeps the index of a view equal to
    // the index of its tier on both tracks.
    EXPECT_FALSE(module->premium[2]->Target()) << "an absent reward is an empty slot";
    ASSERT_EQ(module->numbers.size(), 3u);
    EXPECT_EQ(module->numbers[2]->gameObject()->name(), "num_3");
    // The slider uses the scale of the progress value: -1 for no keys, up to the last tier index,
    // 3 - 1 = 2.
    EXPECT_EQ(module->progressSlider->minValue(), -1.0f);
    EXPECT_EQ(module->progressSlider->maxValue(), 2.0f);
    EXPECT_FALSE(module->etalonItemFree->gameObject()->activeSelf()) << "templates stay hidden";
}

TEST_F(BattlePassScreenTest, ZeroKeysReadyNothingAndGreysEveryNumber) {
    MakeScreen();
    SetState(0);
    EXPECT_EQ(Ready(module->free), (std::vector<bool>{false, false, false}));
    const auto grey = module->sliderNumberGray;
    // With no keys the progress value is -1, below tier index 0, so even the first number is grey.
    EXPECT_EQ(NumberSprites(), (std::vector<std::shared_ptr<Engine::Sprite>>{grey, grey, grey}));
    EXPECT_EQ(Badge(), 0);
    EXPECT_EQ(module->keyCountText->GetTextValue(), "<sprite name=key>0");
}

TEST_F(BattlePassScreenTest, OnlyTheLowestReachableRewardIsReadyWhileTheBadgeCountsAll) {
    // Ready marks at most one slot per track, while the badge adds up both tracks. In the fourth
    // row 30 keys reach two tiers: one free reward and two premium ones are open, which gives 3.
    // In the last row the premium index stops at 1 because the third premium slot is empty, so
    // nothing is left to claim.
    const struct {
        const char* name;
        std::int32_t keys;
        std::int32_t claimedFree;
        std::int32_t claimedPremium;
        bool premium;
        std::vector<bool> freeReady;
        std::vector<bool> premiumReady;
        std::int32_t badge;
    } rows[] = {
        {"first tier reached", 10, -1, -1, false, {true, false, false}, {false, false, false}, 1},
        {"two reachable", 30, -1, -1, false, {true, false, false}, {false, false, false}, 2},
        {"first claimed", 30, 0, -1, false, {false, true, false}, {false, false, false}, 1},
        {"premium active too", 30, 0, -1, true, {false, true, false}, {true, false, false}, 3},
        {"everything claimed", 60, 2, 1, true, {false, false, false}, {false, false, false}, 0},
    };
    // One screen serves all rows, so each SetState has to replace the previous state completely; a
    // ready mark or lock left over from an earlier row would fail the next one.
    MakeScreen();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SetState(row.keys, row.claimedFree, row.claimedPremium, row.premium);
        EXPECT_EQ(Ready(module->free), row.freeReady);
        EXPECT_EQ(Ready(module->premium), row.premiumReady);
        EXPECT_EQ(Badge(), row.badge);
        for (const auto& view : module->premium) {
            EXPECT_EQ(view->Locked(), !row.premium) << "the whole track locks, empty slots included";
        }
    }
}

TEST_F(BattlePassScreenTest, TierNumbersTurnYellowWhileARewardWaitsAndBlueOnceBothAreClaimed) {
    MakeScreen();
    // Tier 0 is claimed on both tracks, tier 1 is reached at 25 but waiting, and tier 2 needs 45.
    // The label shows 30 - 25 = 5, the keys past the last reached threshold.
    SetState(30, 0, 0, true);
    const auto& m = *module;
    EXPECT_EQ(NumberSprites(), (std::vector<std::shared_ptr<Engine::Sprite>>{
                                   m.sliderNumberBlue, m.sliderNumberYellow, m.sliderNumberGray}));
    EXPECT_EQ(module->keyCountText->GetTextValue(), "<sprite name=key>5");
}

TEST_F(BattlePassScreenTest, AnOwnedSkinCountsAsClaimedBeyondTheClaimedIndex) {
    MakeScreen();
    // The skin is added to the local inventory before SetState, so it is already owned when the
    // slot states are worked out. No claim is made, and the claimed index stays at 0.
    lumio->Inventory.ModifyItemAmountsLocally(
        std::vector{Lumio::Shared::Models::TheoreticalItem{"s_top_hat", "skin", 1}});
    SetState(30, 0);
    EXPECT_TRUE(module->free[1]->Claimed());
    EXPECT_EQ(Ready(module->free), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Badge(), 0);
}

TEST_F(BattlePassScreenTest, RefusedClaimsShowWhyInTheTablesOrder) {
    MakeScreen();
    // At 30 keys with the first free reward claimed, one state covers three reasons: premium tier
    // 0 is reached but the pass is inactive, free tier 0 is done, and free tier 2 needs 45 keys.
    SetState(30, 0);
    const struct {
        const char* name;
        bool premiumTrack;
        std::int32_t idx;
        const char* title;
    } rows[] = {
        {"premium track inactive", true, 0, "#GetPassPassFirst"},
        {"claimed", false, 0, "Already claimed!"},
        {"not reached", false, 2, "#GetMoreKeysToUnlock"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The popup shows translated text, so the expected key goes through the same translation.
        EXPECT_EQ(Refusal(row.premiumTrack, row.idx), UI::Localization::Translate(row.title));
    }
    // The fourth reason needs its own state: with nothing claimed, tier 1 is reached but tier 0
    // still comes first.
    SetState(30);
    EXPECT_EQ(Refusal(false, 1), UI::Localization::Translate("Claim previous item first."));
}

TEST_F(BattlePassScreenTest, TheBoostButtonShowsWithinTheBoostOfTheNextTier) {
    // With a boost of 15 the button shows when the next tier is at most 15 keys away: 10 away at 0
    // keys, exactly 15 at 10, but 20 at 25, which hides it. At 44 a single key is missing, and at
    // 100 the last tier is already passed.
    const struct {
        std::int32_t keys;
        bool shown;
    } rows[] = {{0, true}, {10, true}, {25, false}, {44, true}, {100, true}};
    // The settings are copied, changed and published as a whole before the screen is made, so its
    // first state already uses the boost of 15.
    auto settings = Title::Settings::Progress().Value;
    settings.battlePassBoostKeysValue = 15;
    Title::Settings::Progress().UpdateValue(settings);
    MakeScreen();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.keys);
        SetState(row.keys);
        EXPECT_EQ(module->boostButton->gameObject()->activeSelf(), row.shown);
    }
    // A boost of zero covers no distance, so a tier that is still 5 keys away keeps the button
    // hidden.
    settings.battlePassBoostKeysValue = 0;
    Title::Settings::Progress().UpdateValue(settings);
    SetState(5);
    EXPECT_FALSE(module->boostButton->gameObject()->activeSelf()) << "5 keys short of the first tier";
}

TEST_F(BattlePassScreenTest, TheScreenScrollsToTheFirstUnclaimedRewardOnlyTheFirstTime) {
    // Built without being shown, so that the state is set first and the test can see that Show,
    // not SetState, starts the scroll.
    MakeScreen(false);
    SetState(30, 0);
    EXPECT_EQ(scroll->targetPivot.Get(), nullptr) << "no scroll before the screen shows";
    screen->Show();
    EXPECT_EQ(scroll->targetType, ScrollRectTween::TargetType::Pivot);
    // Tier 0 is claimed, so the first unclaimed free reward is at index 1, and the scroll aims at
    // that view.
    EXPECT_EQ(scroll->targetPivot.Get(), module->free[1]->GetComponent<Engine::UI::RectTransform>());
    screen->Hide();
    // The target is cleared by hand so that a second scroll would be visible as a new target;
    // without this the old value would hide the difference.
    scroll->targetPivot = nullptr;
    screen->Show();
    EXPECT_EQ(scroll->targetPivot.Get(), nullptr);
}

TEST_F(BattlePassScreenTest, ANewSeasonRebuildsTheTrackAndTheSameSeasonKeepsIt) {
    // The second season has one tier fewer, so the track size alone shows which season the views
    // were built from.
    auto second = Season("bp_next");
    second.tires.pop_back();
    Title::BattlePasses().UpdateValue({Season(), second});
    MakeScreen();
    SetState(0);
    // This reference tests false once its object is destroyed, so it can show both that the view
    // is kept and that it is later removed.
    const Engine::Ref<BattlePassItemVisualizer> first = module->free[0];
    SetState(12);
    EXPECT_EQ(module->free[0].Get(), first.Get()) << "same season, same views";
    SetState(12, -1, -1, false, "bp_next");
    // One frame runs before the old view is tested, which gives its removal time to complete.
    Engine::Application::Step(0.02f);
    EXPECT_FALSE(first) << "the old views are gone";
    EXPECT_EQ(module->free.size(), 2u);
    // An unknown season must also clear the earlier track; otherwise the views of the previous
    // season would stay on screen with no season behind them.
    SetState(12, -1, -1, false, "bp_missing");
    EXPECT_FALSE(module->Current) << "a season missing from title data builds nothing";
    EXPECT_TRUE(module->free.empty());
}

} // namespace
} // namespace Vorn::Game::Menu::Testing

namespace Vorn::Game::Menu::Testing {
namespace {

/// The authored templates load and every reference their code reads is set.
TEST_F(BattlePassScreenTest, TheAuthoredTemplatesWireWhatTheirCodeReads) {
    // Returns null after reporting the path, because a lambda that returns a value cannot use
    // ASSERT. Callers therefore check the result before reading components from it.
    const auto load = [](const char* path) -> Engine::GameObject* {
        const auto* authored = Engine::Resources::Load<Engine::GameObject>(path);
        EXPECT_NE(authored, nullptr) << path;
        return authored != nullptr ? Engine::Instantiate(authored) : nullptr;
    };
    Engine::GameObject* screenObject = load("Prefabs/BattlePass/BattlePass");
    ASSERT_NE(screenObject, nullptr);
    const auto* bp = screenObject->GetComponent<BattlePassManager>();
    ASSERT_NE(bp, nullptr);
    // The references are turned into booleans and checked with EXPECT, so one unset reference does
    // not stop the others from being checked.
    for (const bool set :
         {bool(bp->uiElement), bool(bp->premiumBackground), bool(bp->freeBackground), bool(bp->rightBanner),
          bool(bp->leftBanner), bool(bp->etalonItemFree), bool(bp->etalonItemFreeEmpty),
          bool(bp->etalonItemPremium), bool(bp->etalonItemPremiumEmpty), bool(bp->extraItemsVisualizer),
          bool(bp->progressSlider), bool(bp->keyCountText), bool(bp->battlePassExtraText),
          bool(bp->sliderNumberEtalon), bool(bp->boostButton), bool(bp->seasonEndTimeText),
          bool(bp->scrollToPosition), bool(bp->scrollRectMask)}) {
        EXPECT_TRUE(set);
    }
    // The size is asserted first because the next line reads the first element.
    ASSERT_EQ(bp->purchaseButtons.size(), 1u);
    EXPECT_TRUE(bp->purchaseButtons[0]);
    EXPECT_TRUE(bp->etalonItemPremium->lockIcon && bp->etalonItemPremium->checkIcon &&
                bp->etalonItemPremium->button);
    EXPECT_EQ(screenObject->GetComponentsInChildren<OffscreenClaimableBattlePassItemIndicator>(true).size(),
              2u);

    Engine::GameObject* summaryObject = load("Prefabs/BattlePass/BattlePassSummary");
    ASSERT_NE(summaryObject, nullptr);
    const auto* panel = summaryObject->GetComponent<BattlePassSummary>();
    ASSERT_NE(panel, nullptr);
    // The visualizer is dereferenced just below, so this has to end the test when it is not set.
    ASSERT_TRUE(panel->uiElement && panel->visualizer);
    const auto& content = *panel->visualizer;
    EXPECT_TRUE(content.image && content.template_ && content.purchaseOptionA && content.purchaseOptionB &&
                content.purchaseButtonOr && content.benefitValue);

    Engine::GameObject* flowObject = load("Prefabs/BattlePass/BattlePassKeyParticles");
    ASSERT_NE(flowObject, nullptr);
    const auto* flow = flowObject->GetComponent<BattlePassKeyParticles>();
    ASSERT_NE(flow, nullptr);
    // The counter must be set before the next line can ask whether its object is active.
    EXPECT_TRUE(flow->attractParticle && flow->finishParticle && flow->countText);
    EXPECT_FALSE(flow->countText->gameObject()->activeSelf()) << "the counter shows only during a flow";

    Engine::GameObject* barObject = load("Prefabs/BattlePass/BattlePassNextReward");
    ASSERT_NE(barObject, nullptr);
    const auto* bar = barObject->GetComponent<BattlePassNextItemSlider>();
    ASSERT_NE(bar, nullptr);
    // All four parts are needed for the bar to show its fill, its text and the two tier numbers at
    // its ends.
    EXPECT_TRUE(bar->fillImage && bar->displayValue && bar->currentIndexText && bar->nextIndexText);
}

} // namespace
} // namespace Vorn::Game::Menu::Testing
