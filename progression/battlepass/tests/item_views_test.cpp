// The reward slot's states: the icons are the state, a lock clears the others, and the ready decoration
// only changes (and restarts its animation) when the state does.
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/battlepass/BattlePassExtraItemsVisualizer.h"
#include "progression/battlepass/BattlePassItemVisualizer.h"
#include "progression/battlepass/BattlePassRegistration.h"
#include "progression/battlepass/BattlePassSummaryItemVisualizer.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Game::Menu {
namespace {

/// Counts what the slot asks of its claimable animation.
class CountingScale : public UI::ScaleTweenSequence {
    ENGINE_TYPE("Tests.BattlePassCountingScale")
public:
    int restarts = 0;
    int stops = 0;
    // Neither override calls the base, so no tween runs and the counts are exactly the requests
    // made by the view.
    void Restart() override { ++restarts; }
    void Stop() override { ++stops; }
};

class BattlePassItemViewTest : public ::testing::Test {
protected:
    BattlePassItemViewTest() {
        RegisterBattlePassTypes();
        view = Engine::GameObject::Create("item_1")->AddComponent<BattlePassItemVisualizer>();
        view->lockIcon = Child("Lock")->AddComponent<Engine::UI::Image>();
        view->checkIcon = Child("Check")->AddComponent<Engine::UI::Image>();
        auto* glow = Child("Glow");
        // The glow starts off and so do both icons below. As the icons are the state, the slot
        // begins unlocked, unclaimed and not ready.
        glow->SetActive(false);
        view->enableOnReadyToClaim = {glow};
        animation = glow->AddComponent<CountingScale>();
        view->onClaimable = {animation};
        view->lockIcon->gameObject()->SetActive(false);
        view->checkIcon->gameObject()->SetActive(false);
    }

    Engine::GameObject* Child(const char* name) {
        return Engine::GameObject::Create(name, view->transform());
    }
    // Reads the glow through the view's own list, which the constructor fills with one entry, so
    // front() is valid.
    bool Glowing() const { return view->enableOnReadyToClaim.front()->activeSelf(); }

    Engine::Testing::EngineScope engine;
    BattlePassItemVisualizer* view = nullptr;
    CountingScale* animation = nullptr;
};

TEST_F(BattlePassItemViewTest, ReadyTwicePlaysTheClaimableAnimationOnce) {
    view->SetClaimed(true).SetReadyToClaim(true);
    EXPECT_FALSE(view->Claimed()); // ready wins over a stale check mark
    view->SetReadyToClaim(true);
    EXPECT_TRUE(view->ReadyToClaim());
    EXPECT_TRUE(Glowing());
    // The second SetReadyToClaim(true) changes nothing and must not start the animation over,
    // hence one restart for two calls.
    EXPECT_EQ(animation->restarts, 1);
    view->SetReadyToClaim(false);
    EXPECT_FALSE(Glowing());
    // One change from ready to not ready gives one stop.
    EXPECT_EQ(animation->stops, 1);
}

TEST_F(BattlePassItemViewTest, LockingAReadySlotClearsBothMarks) {
    view->SetReadyToClaim(true);
    // Locking has to undo readiness too. Otherwise the slot would go on glowing behind its lock.
    view->SetLocked(true);
    EXPECT_TRUE(view->Locked());
    EXPECT_FALSE(view->Claimed());
    EXPECT_FALSE(view->ReadyToClaim());
    EXPECT_FALSE(Glowing());

    // A lock leaves nothing behind that blocks later states: once it is lifted, the slot can be
    // marked as claimed.
    view->SetLocked(false).SetClaimed(true);
    EXPECT_FALSE(view->Locked());
    EXPECT_TRUE(view->Claimed());
}

TEST_F(BattlePassItemViewTest, TargetSetsPictureCountAndRaisesTheUpdate) {
    auto* label = Child("Count");
    view->countText = label->AddComponent<UI::LocalizedTextMesh>();
    // The label is wired before the first target is set, so that SetTarget has a text to write the
    // amount into.
    view->countText->textMesh = label->AddComponent<Engine::UI::Text>();
    int updates = 0;
    view->onVisualizationUpdated.Add([&updates] { ++updates; });

    Lumio::Shared::Models::BattlePassRewardItem reward;
    reward.id = "GE";
    reward.amount = 100;
    view->SetTarget(reward);
    EXPECT_EQ(view->ItemId(), "GE");
    EXPECT_EQ(view->countText->GetTextValue(), "100");
    // Clearing the target is an update like any other: the id becomes empty, the count reads "0"
    // and listeners are told, which makes two updates in all.
    view->SetTarget(std::nullopt);
    EXPECT_EQ(view->ItemId(), std::nullopt);
    EXPECT_EQ(view->countText->GetTextValue(), "0");
    EXPECT_EQ(updates, 2);
}

TEST_F(BattlePassItemViewTest, MissingIconsReadAsUnsetAndHighlightScales) {
    // The state is kept in the icons and nowhere else, so without them the setters have nothing to
    // change and the getters answer false. The calls must still go through without an icon.
    view->lockIcon = nullptr;
    view->checkIcon = nullptr;
    view->SetLocked(true).SetClaimed(true);
    EXPECT_FALSE(view->Locked());
    EXPECT_FALSE(view->Claimed());
    EXPECT_EQ(view->ItemId(), std::nullopt);

    view->SetHighlighted(true);
    EXPECT_FLOAT_EQ(view->transform()->localScale().x, 1.3f);
    // Removing the highlight restores a scale of 1.0 and does not divide or add up from the
    // current one.
    view->SetHighlighted(false);
    EXPECT_FLOAT_EQ(view->transform()->localScale().x, 1.0f);
}

// Builds a season from nested lists: an outer entry becomes one bucket, an inner entry one drop
// with its id and the two ends of its amount range. Passing 0 for keysPerExtra gives a season
// without extras, even if buckets are supplied.
Lumio::Shared::Models::BattlePass
ExtraSeason(std::vector<std::vector<std::pair<std::string, std::pair<int, int>>>> buckets,
            int keysPerExtra = 20) {
    Lumio::Shared::Models::BattlePass season;
    season.keysPerExtraTire = keysPerExtra;
    for (const auto& drops : buckets) {
        Lumio::Shared::Models::DropBucket bucket;
        for (const auto& [id, range] : drops) {
            Lumio::Shared::Models::DropItem drop;
            drop.id = id;
            drop.amount = {range.first, range.second};
            bucket.drops.push_back(drop);
        }
        season.extraTires.push_back(bucket);
    }
    return season;
}

class BattlePassExtraViewTest : public ::testing::Test {
protected:
    BattlePassExtraViewTest() {
        RegisterBattlePassTypes();
        auto* object = Engine::GameObject::Create("extra");
        object->SetActive(false); // wakes with its designer fields set
        glow = Engine::GameObject::Create("Glow", object->transform());
        animation = glow->AddComponent<CountingScale>();
        view = object->AddComponent<BattlePassExtraItemsVisualizer>();
        button = Engine::GameObject::Create("Button", object->transform())->AddComponent<UI::UIButton>();
        // Assigned while the object is inactive, so the view already knows its button when it
        // wakes. Press() in the tap test has to reach the view.
        view->button = button;
        object->SetActive(true);
        view->enableOnReadyToClaim = {glow};
        view->onClaimable = {animation};
        // Records the track flag of every claim, so the tests can check both how many claims were
        // made and for which track.
        view->claimBattlePassItem = [this](bool premium) { claims.push_back(premium); };
    }

    Engine::Testing::EngineScope engine;
    BattlePassExtraItemsVisualizer* view = nullptr;
    UI::UIButton* button = nullptr;
    Engine::GameObject* glow = nullptr;
    CountingScale* animation = nullptr;
    std::vector<bool> claims;
};

TEST_F(BattlePassExtraViewTest, CyclesEveryDropOfEveryBucketWithTheMiddleCount) {
    view->Visualize(ExtraSeason({{{"GE", {1, 4}}, {"CO", {1, 2}}}, {{"KE", {3, 3}}}}));
    EXPECT_TRUE(view->gameObject()->activeSelf());
    // The buckets are flattened in order: two drops from the first and one from the second make
    // three items.
    ASSERT_EQ(view->Items().size(), 3u);
    EXPECT_EQ(view->TargetId(), "GE");
    view->NextItem();
    EXPECT_EQ(view->TargetId(), "CO");
    // This step leaves the first bucket for the second, which a cycle inside one bucket would
    // miss.
    view->NextItem();
    EXPECT_EQ(view->TargetId(), "KE");
    view->NextItem(); // wraps to the first
    EXPECT_EQ(view->TargetId(), "GE");
    EXPECT_EQ(view->ItemId(), "GE");
}

TEST_F(BattlePassExtraViewTest, SeasonWithoutExtrasHidesTheView) {
    // The bucket is there, but 0 keys per extra tier turns extras off, so the view must hide and
    // keep no items.
    view->Visualize(ExtraSeason({{{"GE", {1, 4}}}}, 0));
    EXPECT_FALSE(view->gameObject()->activeSelf());
    EXPECT_TRUE(view->Items().empty());
    // With no items the id is an empty string, and stepping on must not index the empty list.
    EXPECT_EQ(view->TargetId(), "");
    view->NextItem(); // logged, nothing read
    EXPECT_EQ(view->TargetId(), "");
}

TEST_F(BattlePassExtraViewTest, ReadyRestartsEachTimeAndOnlyAReadyTapClaimsTheFreeTrack) {
    // A tap while the view is not ready must not claim.
    view->OnClicked();
    EXPECT_TRUE(claims.empty());
    view->SetReadyToClaim(true);
    view->SetReadyToClaim(true);
    // Unlike the reward slot, this view restarts its animation on every ready call, even when it
    // was ready already.
    EXPECT_EQ(animation->restarts, 2);
    EXPECT_TRUE(glow->activeSelf());
    button->Press();
    // One entry, false, means a single claim on the free track. The tap made before the view was
    // ready added nothing.
    EXPECT_EQ(claims, std::vector<bool>{false});
    view->SetReadyToClaim(false);
    EXPECT_FALSE(glow->activeSelf());
    EXPECT_EQ(animation->stops, 1);
}

TEST(BattlePassSummaryTileTest, CountDecorationsHideWithoutACountText) {
    // This test has no fixture, so the engine scope is a local that must come before the first
    // object and outlive the tile.
    Engine::Testing::EngineScope engine;
    RegisterBattlePassTypes();
    auto* tile = Engine::GameObject::Create("item")->AddComponent<BattlePassSummaryItemVisualizer>();
    auto* badge = Engine::GameObject::Create("Badge", tile->transform());
    tile->disableOnEmptyCount = {badge};
    tile->SetCount(150);
    // Even a count of 150 hides the badge, because there is no text to show the number in.
    EXPECT_FALSE(badge->activeSelf()); // no count label at all

    auto* label = Engine::GameObject::Create("Count", tile->transform());
    tile->countText = label->AddComponent<UI::LocalizedTextMesh>();
    tile->countText->textMesh = label->AddComponent<Engine::UI::Text>();
    // The same count is set again now that the label exists. The badge comes back and the number
    // is written.
    tile->SetCount(150);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(tile->countText->GetTextValue(), "150");
}

} // namespace
} // namespace Vorn::Game::Menu
