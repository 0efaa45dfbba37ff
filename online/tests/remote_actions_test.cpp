/*
 * Delivers remote action texts as the user's remote settings and checks what the actions manager
 * schedules, runs and logs. Deliver parses the texts and puts the resulting actions into
 * Scheduled; Frame then runs those that are due, and an action started by another action or by a
 * button waits for a later Frame. Effects are read from recorded analytics events, opened
 * addresses, the main popup and the log. Time is the fixture's `now`, which tests move by hand.
 * The last tests cover only the JSON form of actions and need no manager.
 */
#include "RemoteActionsFixture.h"
#include "engine/core/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/core/GameEvents.h"
#include "foundation/storage/LocalData.h"
#include "models/JsonWriter.h"
#include "online/RemoteActionJsonConverter.h"
#include "online/RemoteActionTypes.h"
#include "ui/UIPopupButton.h"
#include "ui/localization/LocalizedText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Vorn::Networking::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class RemoteActionsTest : public RemoteActionsFixture {
protected:
    // Buttons come back in the order they were spawned, and the pointers are good only while the
    // popup keeps those objects.
    static std::vector<UI::UIPopupButton*> Buttons(const UI::UIPopup* popup) {
        std::vector<UI::UIPopupButton*> buttons;
        for (const auto& spawned : popup->spawnedObjects) {
            if (auto* button = dynamic_cast<UI::UIPopupButton*>(spawned.Get())) {
                buttons.push_back(button);
            }
        }
        return buttons;
    }

    // Builds the JSON for one analytics event. A `utc` of 0 is long past and so due at once.
    // `more` is inserted as it stands, so it has to start with a comma.
    static std::string Event(const char* name, std::int64_t utc = 0, const char* more = "") {
        return std::string(R"({"Type":"LogFirebaseEvent","eventName":")") + name + R"(","utc":)" +
               std::to_string(utc) + more + "}";
    }
};

TEST_F(RemoteActionsTest, PopupWithAButtonOpensTheAddressInTheNextPass) {
    Deliver(
        {R"({"Type":"UIPopUp","titleText":"t","buttons":[{"text":"Go","action":{"Type":"OpenUrl","url":"https://example.org"}}]})",
         R"({"Type":"Teleport"})"});
    EXPECT_THAT(log.Messages(Engine::LogType::Error),
                ElementsAre("The type descriptor is not defined in Dictionary [Teleport]"));
    // The unknown type costs one log line and does not stop the popup next to it from being
    // scheduled.
    EXPECT_EQ(actions->Scheduled.size(), 1u);

    Frame();
    UI::UIPopup* popup = UI::UIPopup::Main();
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->titleText->GetTextValue(), "t");
    const auto buttons = Buttons(popup);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->labelText->GetTextValue(), "Go");
    EXPECT_TRUE(actions->Scheduled.empty());

    // The click closes the popup at once but only schedules the address, which opens in the next
    // frame.
    buttons[0]->OnClick();
    EXPECT_FALSE(popup->IsOpen()); // a button without closesPopUp closes its popup
    EXPECT_THAT(Engine::Application::openedURLs(), IsEmpty());
    Frame();
    EXPECT_THAT(Engine::Application::openedURLs(), ElementsAre("https://example.org"));
}

TEST_F(RemoteActionsTest, DueActionsRunInOneFrameEarliestFirst) {
    // Delivered out of order on purpose: 50 has to run before 100, while the third is not due for
    // another minute.
    Deliver({Event("late", 100), Event("early", 50), Event("future", now + 60'000)});
    Frame();
    EXPECT_THAT(Events(), ElementsAre("early", "late"));
    EXPECT_EQ(actions->Scheduled.size(), 1u);
    // One millisecond past the due time of the last event.
    now += 60'001;
    Frame();
    EXPECT_THAT(Events(), ElementsAre("early", "late", "future"));
}

// An action with a limit of 1 is delivered before and after a restart; the number is how often it
// runs in total.
struct LimitCase {
    const char* name;
    const char* hashId;
    int runsOverTwoDeliveries;
};

class RemoteActionLimitTest : public RemoteActionsTest, public ::testing::WithParamInterface<LimitCase> {};

// A limited action runs once per device, also across a restart; its count cannot land on another key.
TEST_P(RemoteActionLimitTest, LimitHoldsAcrossARestart) {
    // Stored so that the check at the end can show that a count kept for the hashId player_id did
    // not overwrite the player's id.
    Vorn::Game::LocalData::SetPlayerID("player-7");
    const std::string text =
        Event("limited", 0,
              (std::string(R"(,"executionCountLimit":1,"hashId":")") + GetParam().hashId + "\"").c_str());
    Deliver({text});
    Frame();
    // A restart: the pending list is forgotten, the counts stay on the phone.
    Engine::Object::DestroyImmediate(actions->gameObject());
    actions = MakeActionsManager();
    Deliver({text});
    Frame();
    EXPECT_EQ(static_cast<int>(Events().size()), GetParam().runsOverTwoDeliveries);
    // An action that has reached its limit is removed as well, not left waiting.
    EXPECT_TRUE(actions->Scheduled.empty());
    EXPECT_EQ(Vorn::Game::LocalData::PlayerID(), "player-7");
    EXPECT_THAT(log.Messages(Engine::LogType::Error), IsEmpty());
}

// A blank or empty hashId gives nothing to count under, so the limit does not hold and the action
// runs on both deliveries.
INSTANTIATE_TEST_SUITE_P(Cases, RemoteActionLimitTest,
                         ::testing::Values(LimitCase{"Hashed", "welcome_1", 1}, LimitCase{"Blank", "  ", 2},
                                           LimitCase{"Empty", "", 2},
                                           LimitCase{"OtherSettingsKey", "player_id", 1}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(RemoteActionsTest, CountsAreKeptUnderTheirOwnPrefix) {
    Deliver({Event("limited", 0, R"(,"executionCountLimit":2,"hashId":"player_id")")});
    Frame();
    // One run is counted out of the two allowed, under the hashId with ra: in front.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("ra:player_id"), 1);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("player_id"));
}

TEST_F(RemoteActionsTest, RepeatingQueuesItsActionThreeTimesAMinuteApart) {
    // A repeatCount of 2 means two runs after the first, so three in all.
    Deliver({R"({"Type":"Repeating","repeatCount":2,"intervalInMilliseconds":60000,
                 "action":{"Type":"LogFirebaseEvent","eventName":"tick"}})"});
    // One frame per second of clock for five minutes.
    std::vector<std::int64_t> times;
    for (int second = 0; second < 300; ++second) {
        const std::size_t before = analytics->events.size();
        Frame();
        if (analytics->events.size() > before) {
            times.push_back(now);
        }
        // The clock moves after the frame, so the first frame sees the starting time. It only
        // queues the inner action, which then runs a second later.
        now += 1000;
    }
    ASSERT_EQ(times.size(), 3u);
    EXPECT_EQ(times[0], 1'800'000'000'000 + 1000); // the frame after it first became due
    for (std::size_t i = 1; i < times.size(); ++i) {
        EXPECT_GE(times[i] - times[i - 1], 60'000);
        // Frames are a second apart, so a run may come up to two frames after the minute is over.
        EXPECT_LE(times[i] - times[i - 1], 62'000);
    }
    EXPECT_TRUE(actions->Scheduled.empty());
}

TEST_F(RemoteActionsTest, PopupWaitsWhileItsWindowIsOpen) {
    UI::UIPopup* popup = UI::UIPopup::Main();
    popup->Clear().SetTitleValue("busy").Open();
    Deliver({R"({"Type":"UIPopUp","titleText":"news"})"});
    Frame();
    Frame();
    EXPECT_EQ(popup->titleText->GetTextValue(), "busy");
    // A popup that cannot be shown yet stays scheduled; it is neither dropped nor written over the
    // open one.
    EXPECT_EQ(actions->Scheduled.size(), 1u);
    popup->Close();
    Frame();
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->titleText->GetTextValue(), "news");
}

TEST_F(RemoteActionsTest, CloseButtonSchedulesItsAction) {
    Deliver(
        {R"({"Type":"UIPopUp","popUpType":"Main","closeButton":{"Type":"LogFirebaseEvent","eventName":"closed"},
                 "content":[{"type":0,"value":"line"}],
                 "buttons":[{"style":"Green","text":"Stay","closesPopUp":false}]})"});
    Frame();
    UI::UIPopup* popup = UI::UIPopup::Main();
    ASSERT_TRUE(popup->IsOpen());
    const auto buttons = Buttons(popup);
    ASSERT_EQ(buttons.size(), 1u);
    buttons[0]->OnClick(); // no action, stays open
    EXPECT_TRUE(popup->IsOpen());
    popup->OnCloseClicked();
    // Closing by the close button schedules its action, so the event appears only after the next
    // frame.
    EXPECT_THAT(Events(), IsEmpty());
    Frame();
    EXPECT_THAT(Events(), ElementsAre("closed"));
}

TEST_F(RemoteActionsTest, RewardWaitsForTheMenuAndUsesTheHandoff) {
    std::vector<Game::RewardDescription> handed;
    Game::RewardDescription::SetHandoff(Game::RewardDescription::Handoff(
        [&handed](const Game::RewardDescription& d) { handed.push_back(d); }));
    Deliver(
        {R"({"Type":"RewardItemsLocally","chestId":"c_gold","items":[{"id":"CO","itemClass":"currency","amount":50}]})",
         R"({"Type":"FetchRemoteActions"})"});
    Frame();
    Frame();
    EXPECT_TRUE(handed.empty());
    // Both actions stay queued over two frames as long as no menu exists.
    EXPECT_EQ(actions->Scheduled.size(), 2u);

    // With the menu there, one frame is enough to clear both.
    MenuPresence::MenuManagerExists = true;
    Frame();
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].chestId, "c_gold");
    EXPECT_TRUE(handed[0].skipSummary);
    ASSERT_EQ(handed[0].items.size(), 1u);
    EXPECT_EQ(handed[0].items[0].amount, 50);
    EXPECT_TRUE(actions->Scheduled.empty());
}

TEST_F(RemoteActionsTest, DefaultHandoffUnlocksAppliesAndCallsBack) {
    // Already unlocked, so the reward must not announce this hero again.
    manager->Inventory.Heroes.Find("h_alien")->lvl = 2;
    std::vector<std::string> unlocked;
    const Engine::Action<std::string> onUnlocked([&unlocked](std::string id) { unlocked.push_back(id); });
    Game::GameEvents::OnHeroUnlocked += onUnlocked;
    int callbacks = 0;
    // Three items in one reward: the locked hero goes to level 0, the coins reach 50, and the
    // callback runs once for the whole reward, not once for each item.
    Game::RewardDescription::Create({{"h_panda", "hero", 1}, {"h_alien", "hero", 1}, {"CO", "currency", 50}})
        .SetCallback(Engine::Action<>([&callbacks] { ++callbacks; }))
        .Reward();
    // The listener captures a local, so it is taken off the static event before the test ends.
    Game::GameEvents::OnHeroUnlocked -= onUnlocked;
    EXPECT_THAT(unlocked, ElementsAre("h_panda"));
    EXPECT_EQ(manager->Inventory.Heroes.Find("h_panda")->lvl, 0);
    EXPECT_EQ(manager->Inventory.Coins.Value, 50);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(RemoteActionsTest, QuitEndsTheApplication) {
    Deliver({R"({"Type":"ApplicationQuit","utc":0})"});
    // Delivery alone does not quit; the action has to be run by a frame.
    EXPECT_FALSE(Engine::Application::isQuitting());
    Frame();
    EXPECT_TRUE(Engine::Application::isQuitting());
}

TEST_F(RemoteActionsTest, TheSameRecordRaisedTwiceSchedulesOnce) {
    auto record = Deliver({Event("once")});
    // The first delivery moved the actions out of the record, so raising the same record again
    // finds it empty and adds nothing.
    manager->User.RemoteSettings.UpdateValue(record);
    Frame();
    EXPECT_THAT(Events(), ElementsAre("once"));
    EXPECT_TRUE(record->actions.empty());
}

TEST_F(RemoteActionsTest, OnlySecureAddressesOpen) {
    // The javascript text uses a raw string with its own delimiter, because it contains a bracket
    // followed by a quote, which would end a plain one.
    Deliver({R"({"Type":"OpenUrl","url":"http://example.org"})",
             R"({"Type":"OpenUrl","url":"file:///etc/passwd"})",
             R"j({"Type":"OpenUrl","url":"javascript:alert(1)"})j",
             R"({"Type":"OpenUrl","url":"https://example.org/ok"})"});
    Frame();
    EXPECT_THAT(Engine::Application::openedURLs(), ElementsAre("https://example.org/ok"));
    // One warning for each of the three refused addresses.
    EXPECT_EQ(log.Messages(Engine::LogType::Warning).size(), 3u);
}

TEST_F(RemoteActionsTest, BrokenTextsAreSkippedAndTheRestScheduled) {
    Deliver({"", "not json", R"({"eventName":"no type"})", R"({"Type":"LogFirebaseEvent","utc":"soon"})",
             R"({"Type":"Array","array":[{"Type":"Nope"},{"Type":"LogFirebaseEvent","eventName":"inner"}]})",
             R"({"Type":"LogFirebaseEvent"})", Event("fine")});
    const auto errors = log.Messages(Engine::LogType::Error);
    // Five of the seven texts log an error on delivery: the empty one, the invalid JSON, the
    // missing type, the bad time and the unknown type inside the array. The event without a name
    // is accepted and fails only when it runs.
    ASSERT_EQ(errors.size(), 5u);
    EXPECT_EQ(errors[0], "Action is null");
    EXPECT_EQ(errors[4], "The type descriptor is not defined in Dictionary [Nope]");
    Frame();
    // The first frame runs the named event and unpacks the array; the second runs the array's
    // inner event, which is why it comes last.
    Frame();
    EXPECT_THAT(Events(), ElementsAre("fine", "inner"));
    EXPECT_EQ(log.Messages(Engine::LogType::Error).back(), "Event name is null");
}

TEST_F(RemoteActionsTest, RecorderIsMadeOnceWhenTheSettingAsks) {
    actions->recorderTemplate =
        Engine::Resources::Load<Engine::GameObject>("Prefabs/Online/GameplayRecorder");
    ASSERT_TRUE(actions->recorderTemplate);
    // The setting is text and not a JSON boolean; the value false must not start the recorder.
    Deliver({}, {{"record_gameplay", "false"}});
    EXPECT_FALSE(actions->isRecording);
    Deliver({}, {{"record_gameplay", "true"}});
    Deliver({}, {{"record_gameplay", "true"}});
    EXPECT_TRUE(actions->isRecording);
    // The setting arrived as true twice, yet there is a single recorder, placed under the manager.
    ASSERT_EQ(actions->transform()->childCount(), 1);
    EXPECT_EQ(actions->transform()->GetChild(0)->gameObject()->name(), "GameplayRecorder");
}

// Written by the game, "Type" comes first at every depth, and what is written reads back the same.
TEST(RemoteActionJsonTest, TypeIsWrittenFirstAndReadsBack) {
    // The type stands after other fields at both levels, so the reader has to find it wherever it
    // is.
    const char* text =
        R"({"utc":5,"Type":"Repeating","repeatCount":1,"action":{"url":"https://a.b","Type":"OpenUrl"}})";
    RemoteActionPtr action;
    ASSERT_TRUE(Lumio::Utility::JsonReader::ParseInto(text, action));
    const std::string written = Lumio::Utility::JsonWriter::Dump(Lumio::Utility::JsonWriter::Write(action));
    // Fields missing from the input are written with their defaults, such as an empty hashId and
    // an interval of 0.
    EXPECT_EQ(written,
              R"({"Type":"Repeating","hashId":"","executionCountLimit":0,"utc":5,"repeatCount":1,)"
              R"("intervalInMilliseconds":0,"action":{"Type":"OpenUrl","hashId":"","executionCountLimit":0,)"
              R"("utc":0,"url":"https://a.b"}})");
    RemoteActionPtr again;
    ASSERT_TRUE(Lumio::Utility::JsonReader::ParseInto(written, again));
    // Compared as text, so a lost field or a changed order would show.
    EXPECT_EQ(Lumio::Utility::JsonWriter::Dump(Lumio::Utility::JsonWriter::Write(again)), written);
    EXPECT_EQ(Lumio::Utility::JsonWriter::Dump(Lumio::Utility::JsonWriter::Write(RemoteActionPtr())), "null");
}

TEST(RemoteActionJsonTest, PopupButtonsDefaultToClosing) {
    RemoteActionPtr action;
    ASSERT_TRUE(Lumio::Utility::JsonReader::ParseInto(
        R"({"Type":"UIPopUp","buttons":[{"text":"a"},{"text":"b","closesPopUp":false,"style":"Red"}]})",
        action));
    // Points into the object owned by `action`, which has to outlive it.
    const auto* popup = dynamic_cast<UIPopUpAction*>(action.get());
    ASSERT_NE(popup, nullptr);
    // The text names no window, so the main one is used.
    EXPECT_EQ(popup->popUpType, UI::PopUpType::Main);
    ASSERT_EQ(popup->buttons.size(), 2u);
    // A button closes its popup unless the text says otherwise.
    EXPECT_TRUE(popup->buttons[0].closesPopUp);
    EXPECT_FALSE(popup->buttons[1].closesPopUp);
    EXPECT_EQ(popup->buttons[1].style, UI::ButtonStyle::Red);
}

} // namespace
} // namespace Vorn::Networking::Testing
