// The views that follow the screen's module: the next-reward bar, the edge bubble over the track and the
// key flow that holds the bars back while keys fly.
#include "BattlePassFixture.h"
#include "engine/core/Application.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "menu/MenuNavigation.h"
#include "progression/battlepass/BattlePassKeyParticles.h"
#include "progression/battlepass/BattlePassNextItemSlider.h"
#include "progression/battlepass/OffscreenClaimableBattlePassItemIndicator.h"
#include "ui/UIElement.h"

#include <gtest/gtest.h>

namespace Vorn::Game::Menu::Testing {
namespace {

using Networking::Title;

// Runs three views against one season and one player state: a bar with the keys towards the next
// reward, an edge bubble and a flow of flying keys. The fixture adds extra tiers to the season,
// and KeyFlowTest derives from it to put the same bar on an arena screen beside the flow. The
// tests share an order: create the screen, build the views, step one frame, then call SetState.
// The views are expected to follow that state without being rebuilt.
class NextRewardBarTest : public BattlePassFixture {
protected:
    NextRewardBarTest() {
        auto season = Season();
        // An extra tier costs 20 keys, which becomes the bar's length once the last regular tier
        // is passed.
        season.keysPerExtraTire = 20;
        Lumio::Shared::Models::DropItem drop;
        drop.id = "CO";
        drop.amount = {100, 200};
        season.extraTires.resize(1);
        season.extraTires[0].drops = {drop};
        Title::BattlePasses().UpdateValue({season});
    }

    BattlePassNextItemSlider* MakeBar(Engine::Transform* parent = nullptr, bool icon = false) {
        auto* object = Engine::GameObject::Create("NextReward", parent);
        // Inactive while its parts are attached, so the bar wakes with all of its fields set.
        object->SetActive(false);
        auto* bar = object->AddComponent<BattlePassNextItemSlider>();
        bar->fillImage =
            Engine::GameObject::Create("Fill", object->transform())->AddComponent<Engine::UI::Image>();
        bar->displayValue = Text("Value", object->transform());
        // The key flow aims at this text, so it needs a rectangle whose position can serve as the
        // end point.
        bar->displayValue->gameObject()->AddComponent<Engine::UI::RectTransform>();
        bar->currentIndexText = Text("Current", object->transform());
        bar->nextIndexText = Text("Next", object->transform());
        auto* glow = Engine::GameObject::Create("Glow", object->transform());
        bar->enableOnReadyToClaim = {glow};
        bar->prependKeyIcon = icon;
        object->SetActive(true);
        return bar;
    }
};

TEST_F(NextRewardBarTest, ShowsTheKeysBetweenTheLastClaimAndTheNextReward) {
    // The rows place the tiers at 10, 25 and 45 keys. With 18 keys and the first reward claimed,
    // 18 - 10 = 8 of the 15 up to 25. With 50 keys past the last tier, 50 - 45 = 5 of 20. A
    // premium player who has not claimed the first premium reward counts from zero again, which
    // gives 18 of 10.
    const struct {
        const char* name;
        std::int32_t keys;
        std::int32_t claimedFree;
        std::int32_t claimedPremium;
        bool premium;
        float fill;
        const char* text;
        const char* current;
        const char* next;
    } rows[] = {
        {"between the first and second tier", 18, 0, -1, false, 8.0f / 15.0f, "8/15", "1", "2"},
        {"past the last tier, on the extras", 50, 2, -1, false, 0.25f, "5/20", "2", "3"},
        {"an earlier premium reward is the base", 18, 0, -1, true, 1.0f, "18/10", "0", "1"},
        {"nothing claimed yet", 4, -1, -1, false, 0.4f, "4/10", "0", "1"},
    };
    MakeScreen();
    auto* bar = MakeBar();
    // Gives the bar a frame to start before the first state change it has to follow.
    Engine::Application::Step(0.02f);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SetState(row.keys, row.claimedFree, row.claimedPremium, row.premium);
        // The fill stops at 1.0 while the text keeps the true numbers: 18/10 is a full bar.
        EXPECT_FLOAT_EQ(bar->FillAmount(), row.fill) << "the bar follows the screen's updates";
        EXPECT_EQ(bar->displayValue->GetTextValue(), row.text);
        EXPECT_EQ(bar->currentIndexText->GetTextValue(), row.current);
        EXPECT_EQ(bar->nextIndexText->GetTextValue(), row.next);
        // The glow goes with a full bar, here the third row alone. The threshold of 0.99 avoids an
        // exact comparison of floats.
        EXPECT_EQ(bar->enableOnReadyToClaim.front()->activeSelf(), row.fill > 0.99f);
    }
}

TEST_F(NextRewardBarTest, TheKeyIconGoesInFrontWhenAsked) {
    MakeScreen();
    auto* bar = MakeBar(nullptr, true);
    Engine::Application::Step(0.02f);
    SetState(18, 0);
    EXPECT_EQ(bar->displayValue->GetTextValue(), "<sprite name=key>8/15");
    // Refreshing with 10 overrides the 18 keys in the state: 10 - 10 leaves 0 of 15. The claimed
    // reward still comes from the state.
    bar->Refresh(10);
    EXPECT_EQ(bar->displayValue->GetTextValue(), "<sprite name=key>0/15") << "a given key count wins";
}

TEST_F(NextRewardBarTest, TheEdgeBubbleShowsAReadySlotBeyondItsEdgeUntilItIsScrolledIn) {
    MakeScreen();
    auto* object = Engine::GameObject::Create("RightBubble");
    object->SetActive(false);
    auto* group = object->AddComponent<Engine::UI::CanvasGroup>();
    auto* bubble = object->AddComponent<OffscreenClaimableBattlePassItemIndicator>();
    bubble->picture =
        Engine::GameObject::Create("Picture", object->transform())->AddComponent<Engine::UI::Image>();
    // Only the right edge is switched on, so a ready slot on the left must leave this bubble
    // hidden.
    bubble->showWhenClaimableOnRight = true;
    object->SetActive(true);
    Engine::Application::Step(0.02f);
    // 12 keys pass the first tier at 10 but not the second at 25, so the first free slot is the
    // one that is ready.
    SetState(12);
    BattlePassItemVisualizer* ready = module->free[0].Get();
    ASSERT_TRUE(ready->ReadyToClaim());
    // A sprite made just for this slot, so finding it on the bubble proves that the picture came
    // from there.
    auto sprite = std::make_shared<Engine::Sprite>();
    ready->picture->SetSprite(sprite);
    // Slots to the right of the bubble and then scrolled to its left.
    const struct {
        float slotX;
        float alpha;
    } rows[] = {{5.0f, 1.0f}, {40.0f, 1.0f}, {-3.0f, 0.0f}, {0.5f, 1.0f}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.slotX);
        ready->transform()->SetPosition(Engine::Vector3(row.slotX, 0.0f, 0.0f));
        bubble->Refresh(Engine::Vector2());
        EXPECT_EQ(group->alpha(), row.alpha);
        // The target must be dropped together with the visibility. A hidden bubble holds no slot.
        EXPECT_EQ(bubble->target.Get(), row.alpha > 0.5f ? ready : nullptr);
        if (row.alpha > 0.5f) {
            EXPECT_EQ(bubble->picture->sprite(), sprite);
        }
    }
    // The slot is still at 0.5, where the bubble was showing, and Refresh is not called by hand,
    // so it is the claim alone that hides the bubble.
    SetState(12, 0);
    EXPECT_EQ(group->alpha(), 0.0f) << "nothing ready after the claim";
}

class KeyFlowTest : public NextRewardBarTest {
protected:
    /// The key flow beside a bar on the arena screen, both under one root.
    void MakeFlow(bool withArenaBar = true) {
        // The flow plays on the arena screen: the battle-pass screen is hidden, its slider still.
        MakeScreen(false);
        auto* root = Engine::GameObject::Create("Menu");
        auto* arenaObject = Engine::GameObject::Create("Arena", root->transform());
        arenaObject->SetActive(false);
        auto* arena = arenaObject->AddComponent<UI::UIElement>();
        // Without the bar the flow has nothing to aim at, which is the case the last test needs.
        if (withArenaBar) {
            bar = MakeBar(arenaObject->transform());
        }
        auto* navigationObject = Engine::GameObject::Create("Navigation");
        navigationObject->SetActive(false);
        // The arena is assigned before the navigation object wakes, and both are in place before
        // the flow object is activated below.
        navigationObject->AddComponent<MenuNavigation>()->arenaUI = arena;
        navigationObject->SetActive(true);
        auto* flowObject = Engine::GameObject::Create("KeyFlow", root->transform());
        flowObject->SetActive(false);
        flow = flowObject->AddComponent<BattlePassKeyParticles>();
        auto* attract = flowObject->AddComponent<Engine::ParticleSystem>();
        attract->emission().enabled = false;
        attract->main().startLifetime = 1.0f;
        flow->attractParticle = attract;
        flowObject->SetActive(true);
        // One frame lets the flow start and look up its bars, so the tests can read its list of
        // sliders straight away.
        Engine::Application::Step(0.02f);
    }

    /// Frames until the flow is idle: after each frame with a landing, the bar's text and whether the
    /// ready sound went.
    std::vector<std::pair<std::string, bool>> Land(std::size_t count) {
        std::vector<std::pair<std::string, bool>> landings;
        std::size_t landed = 0;
        // The loop ends when the task id returns to 0. The cap of 200 frames, a little over 3 s,
        // keeps a flow that does not end from hanging the test.
        for (int frame = 0; frame < 200 && flow->taskId != 0; ++frame) {
            Engine::Application::Step(1.0f / 60.0f);
            // What is neither waiting nor flying has landed: 5 keys with 1 scheduled and 2 playing
            // means 2 have landed. The count must match the number given to Play, or the unsigned
            // subtraction gives wrong totals. Several landings in one frame make one entry.
            const std::size_t done = count - flow->Scheduled.size() - flow->Playing.size();
            if (done > landed) {
                landed = done;
                landings.emplace_back(bar->displayValue->GetTextValue(), flow->readyToClaimSfxTriggered);
            }
        }
        return landings;
    }

    BattlePassNextItemSlider* bar = nullptr;
    BattlePassKeyParticles* flow = nullptr;
};

TEST_F(KeyFlowTest, BarsStartAtTheBalanceLessTheFlyingKeysAndFillOnePerLanding) {
    MakeFlow();
    SetState(25, 0); // the match's 5 keys are already in the balance
    ASSERT_EQ(flow->sliders.size(), 1u);
    ASSERT_TRUE(flow->keysFlowEndPosition);
    flow->Play(5, Engine::Vector2(0.0f, 0.0f));
    // The flow takes the 5 flying keys off the balance: 25 - 5 = 20, less the 10 of the claimed
    // tier, leaves 10 of 15.
    EXPECT_EQ(bar->displayValue->GetTextValue(), "10/15");
    EXPECT_FALSE(flow->readyToClaimSfxTriggered);
    EXPECT_EQ(flow->attractParticle->transform()->position(), bar->displayValue->transform()->position())
        << "the keys head for the arena bar";
    const auto landings = Land(5);
    // An ASSERT, because back() on an empty list is undefined.
    ASSERT_FALSE(landings.empty());
    // With all five landed the bar shows the whole balance, 25 - 10 = 15 of 15, and the ready
    // sound has gone off.
    EXPECT_EQ(landings.back(), (std::pair<std::string, bool>{"15/15", true}));
    for (const auto& [text, sounded] : landings) {
        // Checked in both directions: no sound while the bar is short of 15, and none missing once
        // it is full.
        EXPECT_EQ(sounded, text == "15/15")
            << "[" << text << "]: the sound goes at the landing that fills the bar";
    }
}

TEST_F(KeyFlowTest, ABarFullBeforeTheFlowPlaysNoSoundAndAStopShowsTheWholeBalance) {
    MakeFlow();
    SetState(40, 0); // 25 of 15 keys still shows a full bar after the 5 fly back out
    flow->Play(5, Engine::Vector2(0.0f, 0.0f));
    // The flag is set from the start, so landings on a bar that is already full do not set off the
    // sound.
    EXPECT_TRUE(flow->readyToClaimSfxTriggered) << "already full: no sound to come";
    EXPECT_EQ(bar->displayValue->GetTextValue(), "25/15");
    flow->Stop();
    // Stopping gives the withheld keys back at once: 40 - 10 = 30, where the running flow showed
    // 40 - 5 - 10 = 25.
    EXPECT_EQ(bar->displayValue->GetTextValue(), "30/15");
}

TEST_F(KeyFlowTest, WithoutABarOnTheArenaScreenTheErrorIsLoggedAndTheBaseEndPointHolds) {
    MakeFlow(false);
    // The exact list demands one error and no other, so a missing bar must not be reported once
    // per frame or per lookup.
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"BattlePassNextItemSlider is not found"});
    Engine::Vector3 end;
    // False tells the caller that there is no override, so the particles keep the end point of the
    // base flow.
    EXPECT_FALSE(flow->TryGetOverrideEndPosition(end));
}

} // namespace
} // namespace Vorn::Game::Menu::Testing
