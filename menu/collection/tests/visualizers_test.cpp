// The time label on the backend clock, the streak flame's setting and picture, the cards' expiry part and
// the "new" decoration.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/TaskMaster.h"
#include "menu/collection/CollectionRegistration.h"
#include "menu/collection/CurrencyVisualizer.h"
#include "menu/collection/HowToUnlockVisualizer.h"
#include "menu/collection/ItemVisualizers.h"
#include "menu/collection/NewlyUnlockedLabel.h"
#include "menu/collection/NewlyUnlockedLabelManager.h"
#include "menu/collection/TimeVisualizer.h"
#include "menu/collection/WinStreakVisualizer.h"
#include "online/LumioTime.h"
#include "online/containers/Title.h"
#include "online/tests/ScreenFixture.h"
#include "ui/UINumericalText.h"
#include "ui/localization/LocalizedTextMesh.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace Vorn::Game::Menu {
namespace {

using Lumio::Shared::Models::InventoryEmote;
using Lumio::Shared::Models::WinStreakSettings;

// Puts the UTC clock under the tests' control: the clock reads the fixture's `now` at each call,
// so changing `now` moves the time. With the server delta at zero, server time adds no offset of
// its own.
class VisualizersTest : public Networking::Testing::ScreenFixture {
protected:
    VisualizersTest() : ScreenFixture({}) {
        RegisterCollectionTypes();
        Engine::Time::SetUtcClock([this] { return now; });
        Networking::LumioTime::serverUtcDelta = 0;
    }
};

// Adds a label whose stops are counted. `stopped` goes up with each OnStopped, so a test can tell
// one stop from two or from none.
class TimeVisualizerTest : public VisualizersTest {
protected:
    TimeVisualizer* MakeLabel() {
        auto* object = Engine::GameObject::Create("Timer");
        object->AddComponent<Engine::UI::Text>();
        auto* label = object->AddComponent<TimeVisualizer>();
        label->OnStopped.Add(Engine::Action<>([this] { ++stopped; }));
        return label;
    }
    /// Advances both clocks by whole seconds, one frame each.
    void Seconds(int count) {
        // `now` is in milliseconds and Frame takes seconds, so each round moves both by one
        // second. `now` goes first, so the frame already sees the new time. Stepping second by
        // second also gives a per-second task a frame for each of its turns.
        for (int i = 0; i < count; ++i) {
            now += 1000;
            Frame(1.0f);
        }
    }
    int stopped = 0;
};

// After 45 of 90 seconds the label shows 45. The next 50 seconds run 5 past the target, which must
// end the task with a single stop. Calling StopTask on the ended label must not raise a second
// one.
TEST_F(TimeVisualizerTest, ACountDownShowsItsSecondsAtOnceAndStopsOnceAtItsTarget) {
    TimeVisualizer* label = MakeLabel();
    label->SetTimer(90).StartTask();
    // Read before a frame has run, so StartTask itself has to write the first value.
    EXPECT_EQ(label->formattedNumber.Value(), 90.0f);
    EXPECT_TRUE(label->IsStarted);
    Seconds(45);
    EXPECT_EQ(label->formattedNumber.Value(), 45.0f);
    Seconds(50);
    EXPECT_FALSE(label->IsStarted);
    EXPECT_EQ(stopped, 1);
    EXPECT_LE(label->formattedNumber.Value(), 0.0f);
    label->StopTask();
    EXPECT_EQ(stopped, 1);
}

TEST_F(TimeVisualizerTest, AStopwatchCountsUpFromItsStart) {
    TimeVisualizer* label = MakeLabel();
    // The start lies 3,600,000 ms in the past, which is 3600 seconds on the label at once. A
    // stopwatch has no target, so it is still started after the further seconds.
    label->SetStopwatchUtc(static_cast<double>(now - 3'600'000)).StartTask();
    EXPECT_EQ(label->formattedNumber.Value(), 3600.0f);
    Seconds(3);
    // Asks for one counted second out of the three that pass, so the check does not depend on the
    // exact frame in which the label refreshes.
    EXPECT_GE(label->formattedNumber.Value(), 3601.0f);
    EXPECT_TRUE(label->IsStarted);
}

TEST_F(TimeVisualizerTest, TwoStartsKeepOneTask) {
    TimeVisualizer* label = MakeLabel();
    label->SetTimer(10).StartTask();
    label->StartTask();
    // Tasks are listed under the label's instance id. That is how the test counts them, and why a
    // second StartTask can be seen to add nothing.
    const auto& tasks = SharedUtility::TaskMaster::Inst()->Listeners.Tasks;
    EXPECT_EQ(std::count_if(tasks.begin(), tasks.end(),
                            [label](const auto& task) { return task->Id == label->GetInstanceID(); }),
              1);
    label->StopTask();
    EXPECT_FALSE(SharedUtility::TaskMaster::Inst()->Listeners.Contains(label->GetInstanceID()));
    // Stopping a running countdown by hand raises OnStopped, unlike destroying its object, which
    // the next test covers.
    EXPECT_EQ(stopped, 1);
}

// The task master held the destroyed label and called into it at its next second.
TEST_F(TimeVisualizerTest, ARunningCountdownThatIsDestroyedLeavesNoTaskAndDoesNotStop) {
    TimeVisualizer* label = MakeLabel();
    label->SetTimer(10).StartTask();
    // The id is taken while the label still exists, because the label must not be used once its
    // object is destroyed.
    const auto id = label->GetInstanceID();
    Engine::Object::Destroy(label->gameObject());
    // A frame of zero length lets the destruction take effect without moving time, so the task
    // must be gone through the destruction and not because the countdown ran out.
    Frame(0.0f);
    EXPECT_FALSE(SharedUtility::TaskMaster::Inst()->Listeners.Contains(id));
    // Twelve seconds go past the ten-second target, so a task left behind would have had its
    // chance to raise a stop.
    Seconds(12);
    EXPECT_EQ(stopped, 0) << "a countdown that goes has not reached its target";
}

TEST_F(VisualizersTest, TheStreakBandChoosesItsFlameSetting) {
    WinStreakSettings low;
    low.streak = {1, 2};
    low.rewards.resize(1);
    WinStreakSettings high;
    high.streak = {3, 5};
    high.rewards.resize(1);
    // This band covers streaks 6 to 9 but has no rewards, which makes it count as no band at all.
    WinStreakSettings bare;
    bare.streak = {6, 9};
    const std::vector<WinStreakSettings> bands = {low, high, bare};
    struct Case {
        int streak;
        std::size_t settings;
        int index;
    };
    // Each case holds the streak, the number of settings and the expected index. Index 0 is the
    // plain setting, and a matching band gives its position plus one. Streak 4 lies in the second
    // band, so it gives 2, but with only two settings it is held to the last one, 1. Streak 7
    // finds the band without rewards and 12 lies past the last band, so both give 0.
    const Case cases[] = {{0, 3, 0}, {1, 3, 1}, {4, 3, 2}, {4, 2, 1}, {7, 3, 0}, {12, 3, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(WinStreakVisualizer::SettingIndex(c.streak, bands, c.settings), c.index)
            << c.streak << " with " << c.settings;
    }
    EXPECT_EQ(WinStreakVisualizer::SettingIndex(4, {}, 3), 0);
}

// The animator is given no settings, so the update has to work without one to apply. The flame is
// still switched on and off as usual.
TEST_F(VisualizersTest, ABrokenStreakHidesTheFlameAndNoSettingsApplyNothing) {
    auto* root = Engine::GameObject::Create("Streak");
    auto* streak = root->AddComponent<WinStreakVisualizer>();
    auto* flame = Engine::GameObject::Create("Flame");
    flame->AddComponent<Engine::UI::Image>();
    streak->uiSpriteAnimator = flame->AddComponent<UI::UISpriteAnimator>();
    auto* broken = Engine::GameObject::Create("Broken");
    streak->streakBroken = broken->AddComponent<Engine::UI::Image>();

    Lumio::Shared::Models::UserDataModel data;
    data.stats.winStreak.value = 4;
    streak->OnUserDataUpdated(&data);
    EXPECT_TRUE(flame->activeSelf());
    EXPECT_FALSE(broken->activeSelf());

    // The value stays at 4, so it is the status alone that swaps the flame for the broken picture.
    data.stats.winStreak.status = Lumio::Shared::Models::StreakInfo::Status::Broken;
    streak->OnUserDataUpdated(&data);
    EXPECT_FALSE(flame->activeSelf());
    EXPECT_TRUE(broken->activeSelf());
}

TEST_F(VisualizersTest, TheExpiryPartFollowsThePhonesClock) {
    auto* card = Engine::GameObject::Create("Card")->AddComponent<EmoteVisualizer>();
    auto* badge = Engine::GameObject::Create("Clock");
    card->enableOnExpire = {Engine::Ref<Engine::GameObject>(badge)};
    auto* labelObject = Engine::GameObject::Create("Left");
    labelObject->AddComponent<Engine::UI::Text>();
    auto* text = labelObject->AddComponent<UI::LocalizedTextMesh>();
    text->textMesh = labelObject->GetComponent<Engine::UI::Text>();
    auto* left = labelObject->AddComponent<UI::UINumericalText>();
    left->text = text;
    card->expireTimetamp = left;

    struct Case {
        std::int64_t expire;
        bool shown;
        float value;
        std::string text;
    };
    // An expiry of 0 means the item does not expire, so the clock stays hidden. 90,000 ms ahead
    // gives 90 seconds on the label. One millisecond in the past keeps the clock shown but writes
    // the word and leaves the number alone.
    const Case cases[] = {
        {0, false, -1.0f, ""}, {now + 90'000, true, 90.0f, ""}, {now - 1, true, -1.0f, "Expired"}};
    for (const Case& c : cases) {
        // Both are reset for each case, so a value of -1 afterwards shows that the number was not
        // written, and nothing carries over from the case before.
        left->SetValue(-1.0f);
        text->SetTextValue("");
        card->Visualize(std::make_shared<InventoryEmote>("e_panda_dance", 1));
        // The expiry is set after Visualize, so the card has to be told to read it again through
        // UpdateExpiryText.
        card->Item()->expire = c.expire;
        card->UpdateExpiryText();
        SCOPED_TRACE(c.expire);
        EXPECT_EQ(badge->activeSelf(), c.shown);
        EXPECT_EQ(left->Value(), c.value);
        // An empty text in a case means the text is not checked, not that it must be empty.
        if (!c.text.empty()) {
            EXPECT_EQ(text->GetTextValue(), c.text);
        }
    }
}

TEST_F(VisualizersTest, ANewItemsCardShowsItsDecoration) {
    auto* labels = Engine::GameObject::Create("Labels")->AddComponent<NewlyUnlockedLabelManager>();
    labels->OnSceneStart();
    labels->newlyUnlockedItems = std::vector<std::string>{"e_panda_dance"};

    auto* card = Engine::GameObject::Create("Card")->AddComponent<EmoteVisualizer>();
    auto* child = Engine::GameObject::Create("New");
    child->transform()->SetParent(card->transform());
    auto* decoration = Engine::GameObject::Create("Sparkle");
    // The label is inactive while its decoration list is filled, so its first activation already
    // finds the decoration. No item is on the card yet, so that activation must leave the
    // decoration hidden.
    child->SetActive(false);
    auto* label = child->AddComponent<NewlyUnlockedLabel>();
    label->enableOnNewlyUnlocked = {Engine::Ref<Engine::GameObject>(decoration)};
    child->SetActive(true);
    EXPECT_FALSE(decoration->activeSelf());

    card->Visualize(std::make_shared<InventoryEmote>("e_panda_dance", 1));
    EXPECT_TRUE(decoration->activeSelf());
    // The same card is used again for an item that is not in the new list, so the label has to
    // follow the card's item and not keep its first answer.
    card->Visualize(std::make_shared<InventoryEmote>("e_other", 1));
    EXPECT_FALSE(decoration->activeSelf());
    labels->OnSceneDestroy();
}

TEST_F(VisualizersTest, ABalanceChangeBeforeTheTweenerIsReadyShowsAtOnce) {
    auto* manager = MakeManager();
    auto* object = Engine::GameObject::Create("Gems");
    object->SetActive(false);
    auto* label = object->AddComponent<CurrencyVisualizer>();
    label->currency = Lumio::Shared::Models::Currency::GE;
    object->SetActive(true);
    Frame(0.02f);
    // The case only means something while the label is not initialized. If it were ready by now,
    // the check below would exercise another path, so the test ends here instead.
    ASSERT_FALSE(label->IsInitialized());
    manager->Inventory.Gems.UpdateValue(120);
    // No frame runs between the change and this check, so the balance must be written directly and
    // not tweened toward.
    EXPECT_EQ(label->Value(), 120.0f);
}

// The hero h_both is both in the pass and on the road, so its label shows which source wins.
// h_road is on the road only, and h_other is in neither and falls through to the boxes.
TEST_F(VisualizersTest, HowToUnlockNamesThePassBeforeTheRoadBeforeTheBoxes) {
    auto* manager = MakeManager();
    auto data = std::make_shared<Lumio::Shared::Models::UserDataModel>();
    data->playerInfo.battlePass.battlePassId = "bp_1";
    manager->User.Data.UpdateValue(data);
    Lumio::Shared::Models::BattlePass pass;
    pass.id = "bp_1";
    pass.tires.resize(1);
    pass.tires[0].premium.id = "h_both";
    Networking::Title::BattlePasses().UpdateValue({pass});
    Lumio::Shared::Models::TrophyRoad road;
    road.items.resize(2);
    road.items[0].id = "h_both";
    road.items[1].id = "h_road";
    road.items[1].requiredTrophies = 300;
    Networking::Title::TrophyRoad().UpdateValue(road);

    auto* object = Engine::GameObject::Create("HowTo");
    auto* how = object->AddComponent<HowToUnlockVisualizer>();
    auto* labelObject = Engine::GameObject::Create("Label");
    auto* label = labelObject->AddComponent<UI::LocalizedTextMesh>();
    label->textMesh = labelObject->AddComponent<Engine::UI::Text>();
    how->howToUnlockLabel = label;
    // Three separate sprites are made so that comparing pointers below can tell which icon was
    // chosen.
    how->battlePassIcon = std::make_shared<Engine::Sprite>();
    how->trophyRoadIcon = std::make_shared<Engine::Sprite>();
    how->chestsIcon = std::make_shared<Engine::Sprite>();
    auto* iconObject = Engine::GameObject::Create("Icon");
    how->howToUnlockIcon = iconObject->AddComponent<Engine::UI::Image>();

    struct Case {
        std::string id;
        int lvl;
        std::string label;
        std::shared_ptr<Engine::Sprite> icon;
    };
    // Level -1 stands for a hero that is still locked. The last case repeats h_road at level 0: it
    // is unlocked, so label and icon must both go, although the road still lists it.
    const Case cases[] = {{"h_both", -1, "Battle Pass reward", how->battlePassIcon},
                          {"h_road", -1, "Unlock at 300", how->trophyRoadIcon},
                          {"h_other", -1, "Find in Boxes", how->chestsIcon},
                          {"h_road", 0, "", nullptr}};
    for (const Case& c : cases) {
        Lumio::Shared::Models::InventoryHero hero(c.id);
        hero.lvl = c.lvl;
        how->UpdateUI(&hero);
        SCOPED_TRACE(c.id);
        EXPECT_EQ(labelObject->activeSelf(), !c.label.empty());
        if (!c.label.empty()) {
            EXPECT_EQ(label->GetTextValue(), c.label);
        }
        EXPECT_EQ(how->howToUnlockIcon->sprite(), c.icon);
        EXPECT_EQ(iconObject->activeSelf(), c.icon != nullptr);
    }
    // Both values are set through static functions and not through this fixture, so the test
    // clears them itself and later tests do not find its pass and road.
    Networking::Title::BattlePasses().Destroy();
    Networking::Title::TrophyRoad().Destroy();
}

} // namespace
} // namespace Vorn::Game::Menu
