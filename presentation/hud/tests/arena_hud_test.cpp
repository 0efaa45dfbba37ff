// Every arena and the practice room place the match HUD: its root is wired to its seven modules, the
// in-match HUD to its own, the touch controls to their kit, and the places the modules bind are found
// under their names.

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "engine/input/ButtonFill.h"
#include "engine/input/Joystick.h"
#include "engine/input/TouchButton.h"
#include "match/modes/tests/ModeTestWorld.h"
#include "netplay/GameServerConnector.h"
#include "presentation/hud/DigitalSuperpowerButton.h"
#include "presentation/hud/ExtendedUINotification.h"
#include "presentation/hud/FinalResultUI.h"
#include "presentation/hud/GameUI.h"
#include "presentation/hud/GameplayCountdownTimerUI.h"
#include "presentation/hud/GameplayTextNotificationsUI.h"
#include "presentation/hud/GameplayTimerUI.h"
#include "presentation/hud/GameplayUI.h"
#include "presentation/hud/ModeIntroUI.h"
#include "presentation/hud/PlayerVisualizerUI.h"
#include "presentation/hud/ScoreVisualizerUIBase.h"
#include "presentation/hud/TeamIntroUI.h"
#include "presentation/hud/UIInputController.h"
#include "presentation/hud/UIPaintWeaponState.h"
#include "ui/UIElementBase.h"
#include "ui/UINumericalTextTweener.h"
#include "ui/UISceneLoader.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Hud {
namespace {

/// The first object of this name at or below `root`, depth first.
Engine::GameObject* FindNamed(Engine::Transform* root, const std::string& name) {
    // The root is compared before its children, so a parent wins over a descendant of the same
    // name.
    if (root->gameObject()->name() == name) {
        return root->gameObject();
    }
    for (int i = 0; i < root->childCount(); ++i) {
        // A branch without a match returns null, which sends the search on to the next sibling.
        if (Engine::GameObject* found = FindNamed(root->GetChild(i), name)) {
            return found;
        }
    }
    return nullptr;
}

// The parameter is the scene name. ArenaExit derives from this fixture so that it can be given a
// scene list of its own.
class ArenaHud : public Testing::ModeMatchWorld, public ::testing::WithParamInterface<const char*> {};
// The match scenes a match-end screen leaves through the match connector; the practice room has an exit
// of its own.
class ArenaExit : public ArenaHud {};

TEST_P(ArenaHud, TheRootAndItsModulesAreWired) {
    LoadArena(GetParam());
    Step();
    // Checked before Inst() is used, so a scene without the HUD stops here with a clear failure.
    ASSERT_TRUE(GameUI::HasInstanceCheck());
    GameUI* ui = GameUI::Inst();
    ASSERT_NE(ui->modeIntroUI.Get(), nullptr);
    ASSERT_NE(ui->teamIntroUI.Get(), nullptr);
    ASSERT_NE(ui->gameplayUI.Get(), nullptr);
    // Manager() is null until SetUp has run, so this equality shows both that the module was set
    // up and that this very root did it.
    EXPECT_EQ(ui->modeIntroUI->Manager(), ui);
    EXPECT_EQ(ui->gameplayUI->Manager(), ui);
    // Seen through their common base, modules of different classes can share one loop. The label
    // tells which one failed.
    const std::vector<std::pair<const char*, UIModule<GameUI>*>> placed{
        {"final result", ui->finalResultUI.Get()},
        {"reward result", ui->rewardResultUI.Get()},
        {"race list", ui->playerProgressUI.Get()},
        {"controls", ui->inputController.Get()}};
    for (const auto& [name, module] : placed) {
        ASSERT_NE(module, nullptr) << name;
        EXPECT_EQ(module->Manager(), ui) << name;
    }
    EXPECT_NE(ui->finalResultUI->ScreenElement(), nullptr);
    EXPECT_NE(ui->rewardResultUI->ScreenElement(), nullptr);
    // The team intro's twelve free player cards a side, each with its picture, name, level and trophies.
    for (const auto* list : {&ui->teamIntroUI->localPlayers, &ui->teamIntroUI->opponentPlayers}) {
        // Asserted for each side in turn, so a wrong count on the first list ends the test before
        // the second is looked at.
        ASSERT_EQ(list->size(), 12u);
        for (const auto& card : *list) {
            ASSERT_NE(card.Get(), nullptr);
            EXPECT_FALSE(card->gameObject()->activeSelf());
            // The four references are tested as one condition, so a failure names the card but not
            // which of its parts is unset.
            EXPECT_TRUE(card->avatarImage && card->nameText && card->levelText && card->trophiesText)
                << card->gameObject()->name();
        }
    }
    // The scene's one result screen is the HUD's.
    EXPECT_EQ(Engine::FindObjectsOfType<FinalResultUI>(true).size(), 1u);
    GameplayUI* hud = ui->gameplayUI.Get();
    // The loop holds pointers to the reference fields themselves, hence the second step through
    // Get().
    for (const auto* element : {&hud->uiElement, &hud->uiControllerElement, &hud->uiReviveElement}) {
        EXPECT_NE(element->Get(), nullptr);
    }
    ASSERT_NE(hud->textNotifications.Get(), nullptr);
    // This module nests one level deeper: its manager is the in-match HUD, not the root.
    EXPECT_EQ(hud->textNotifications->Manager(), hud);
    EXPECT_NE(hud->textNotifications->middleNotification.Get(), nullptr);
    EXPECT_NE(hud->timerUI.Get(), nullptr);
    EXPECT_NE(hud->countdownTimerUI.Get(), nullptr);
    EXPECT_FALSE(hud->scoreVisualizers.empty());
    // Searched at any depth below the HUD root, so these objects may be moved within it, but
    // renaming one fails the test.
    for (const char* name : {"top_text", "top_notification", "middle_notification", "hourglass", "timer",
                             "timer_txt", "score_value", "crown_ico", "slider_fill", "target_score", "ping",
                             "ping_fill", "ping_bg", "basic", "detailed", "controls", "revive"}) {
        EXPECT_NE(FindNamed(ui->transform(), name), nullptr) << name;
    }

    // The controls sit under the element the in-match HUD shows and hides, each on its named child.
    auto* controls = dynamic_cast<UIInputController*>(ui->inputController.Get());
    // The cast reaches the fields of the concrete controller; it yields null, and stops the test,
    // if the scene placed another kind of module.
    ASSERT_NE(controls, nullptr);
    EXPECT_EQ(controls->uiElement.Get(), hud->uiControllerElement.Get());
    Engine::Transform* holder = controls->transform();
    // One label serves three checks: the object's name, the button's input name and the failure
    // message. An entry therefore passes only if the scene uses the same word for both names.
    const std::vector<std::pair<const char*, Engine::TouchButton*>> buttons{
        {"lift", controls->lift.Get()},
        {"jump", controls->jump.Get()},
        {"hit", controls->hit.Get()},
        {"dive", controls->dive.Get()},
        {"super", controls->superButton.Get()}};
    for (const auto& [name, button] : buttons) {
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->gameObject()->name(), name);
        EXPECT_EQ(button->buttonName(), name);
        // Unlike the name searches, this demands a direct child of the controls' holder.
        EXPECT_EQ(button->transform()->parent(), holder) << name;
    }
    EXPECT_TRUE(controls->lift->toggle());
    ASSERT_NE(controls->aimJoystick.Get(), nullptr);
    EXPECT_EQ(controls->aimJoystick->horizontalAxisName(), "aim_horizontal");
    EXPECT_NE(controls->hitPower.Get(), nullptr);
    EXPECT_NE(controls->paintWeaponStateButton.Get(), nullptr);
    // Searched from the controls' own object, so an object of the same name elsewhere in the HUD
    // does not count.
    for (const char* name : {"move", "aim", "super_ico", "ready", "energy_fill", "paint_weapon_state"}) {
        EXPECT_NE(FindNamed(holder, name), nullptr) << name;
    }
}

TEST_P(ArenaExit, LeavingGoesThroughTheArenasMatchConnectorToTheMainMenu) {
    LoadArena(GetParam());
    Step();
    ASSERT_TRUE(GameUI::HasInstanceCheck());
    ASSERT_TRUE(Networking::GameServerConnector::HasInstanceCheck()) << "every match scene carries its own";
    std::vector<std::string> loading;
    // Kept in a variable because the same action is needed again to unsubscribe.
    const Engine::Action<std::string> heard([&loading](std::string scene) { loading.push_back(scene); });
    UI::UISceneLoader::OnSceneLoading += heard;
    // The capture starts after the arena has loaded, so only errors logged while leaving are
    // counted.
    Engine::Testing::LogCapture log;
    GameUI::Inst()->ExitRoom();
    Step();
    // The event is static and the listener refers to a local vector, so it must be removed before
    // the test returns.
    UI::UISceneLoader::OnSceneLoading -= heard;
    // Comparing the whole list also catches a second load or a stop at another scene on the way.
    EXPECT_EQ(loading, std::vector<std::string>{"MainMenu"});
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
}

TEST_P(ArenaExit, LeavingWithoutAMatchConnectorIsLoggedAndStaysInTheScene) {
    LoadArena(GetParam());
    Step();
    ASSERT_TRUE(GameUI::HasInstanceCheck());
    ASSERT_TRUE(Networking::GameServerConnector::HasInstanceCheck());
    // Destroyed at once and not at the end of the frame, so the connector is already gone when
    // ExitRoom looks for it.
    Engine::Object::DestroyImmediate(Networking::GameServerConnector::Inst()->gameObject());
    Engine::Testing::LogCapture log;
    GameUI::Inst()->ExitRoom();
    Step();
    // The whole list is compared: the message has to appear exactly once and with no other error
    // beside it.
    EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{"GameServerConnector is null"});
    // The HUD root still being there is the sign that the scene was not left.
    EXPECT_TRUE(GameUI::HasInstanceCheck());
}

// This list and the next differ only by PracticeRoom, so a new match scene belongs in both.
INSTANTIATE_TEST_SUITE_P(Arenas, ArenaHud,
                         ::testing::Values("BrawlArena", "ChickenArena", "ConcretePark", "CrownArena",
                                           "FootballArena", "HelipadRooftop", "JurassicDesert", "PaintPark",
                                           "PracticeRoom", "RaceCourse", "Rooftop", "SpaceStation",
                                           "TurbinePlant"));
INSTANTIATE_TEST_SUITE_P(Arenas, ArenaExit,
                         ::testing::Values("BrawlArena", "ChickenArena", "ConcretePark", "CrownArena",
                                           "FootballArena", "HelipadRooftop", "JurassicDesert", "PaintPark",
                                           "RaceCourse", "Rooftop", "SpaceStation", "TurbinePlant"));

} // namespace
} // namespace Vorn::Gameplay::Hud
