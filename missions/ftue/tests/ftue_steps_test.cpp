/*
 * Checks how the first-time steps move a stored step index: each case sets the index, the
 * finished-match count and a fabricated player, builds the steps under a manager, calls Check, and
 * reads back where the index stopped and what the step did to the scene. The index, the match
 * count, the preferred arenas and the open keyboards are static state shared by the tests, so the
 * rows and fixtures reset what they touch. Rows that rebuild the world shut the application down
 * first and then null the cached backend pointer, so that the next SetPlayer creates a new
 * manager. The claim tests go further and press a real Play button, checking that it is borrowed
 * for the tutorial and given back afterwards.
 */
#include "bots/difficulty/FTUEProgress.h"
#include "bots/difficulty/MatchEventsHistory.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TouchScreenKeyboard.h"
#include "foundation/core/GameEvents.h"
#include "menu/scenes/ShowcaseRagdollVisualizer.h"
#include "missions/ftue/FTUEChangeDisplayName.h"
#include "missions/ftue/FTUEClaimSteps.h"
#include "missions/ftue/FTUEDisableElements.h"
#include "missions/ftue/FTUEManager.h"
#include "missions/ftue/FTUEMatchSteps.h"
#include "missions/ftue/FTUEScenarioPickHero.h"
#include "missions/ftue/FTUEScenarioTutorial.h"
#include "missions/ftue/FTUEUnlockFirstHero.h"
#include "missions/ftue/FTUEUnlockUI.h"
#include "missions/ftue/FTUEUpgradeFirstCharacter.h"
#include "missions/ftue/FtueRegistration.h"
#include "missions/ftue/UITutorialManager.h"
#include "netplay/GameServerConnector.h"
#include "online/tests/ManagerFixture.h"
#include "progression/battlepass/tests/BattlePassFixture.h"
#include "progression/trophyroad/tests/TrophyRoadScreen.h"
#include "social/matchmaking/PlayButton.h"
#include "social/signin/ChangeNameButton.h"
#include "social/team/LocalTeamMemberVisualizer.h"
#include "ui/UIAutonomeElement.h"
#include "ui/UIPopUpInputFieldBase.h"
#include "ui/localization/Localization.h"

#include <gtest/gtest.h>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace Vorn::Gameplay::FTUE {
namespace {

using Lumio::Shared::Models::InventoryHero;
using Lumio::Shared::Models::UserDataModel;

/// A returning or new player's records, set straight into a backend manager that never signs in.
struct Player {
    // The tests fill this struct by position, as in {0, 20, "Named", 10}, so a field inserted in
    // the middle would silently shift the values after it.
    std::int32_t heroLevel = -1;
    std::int32_t trophies = 0;
    std::string displayName;
    // Trophy count of the highest road reward already taken: 0 means none, and 10 means the reward
    // at 10 trophies is gone.
    std::int32_t maxRewardClaimedTrophies = 0;
    // Index of the last free tier claimed, counted from 0, so -1 stands for no claim at all.
    std::int32_t claimedFreeIdx = -1;
};

// Base for the step tests: supplies the player records, the full set of steps and the cleanup
// between tests.
class FtueStepsTest : public Networking::Testing::ManagerFixture {
protected:
    FtueStepsTest() {
        Engine::PlayerPrefs::DeleteAll();
        RegisterFtueTypes();
    }
    // The application goes down first and the progress and preferences are cleared after it, so
    // anything written while objects are torn down is wiped as well.
    ~FtueStepsTest() override {
        Engine::UI::TouchScreenKeyboard::CloseAll();
        Engine::Application::Shutdown();
        FTUEProgress::Reset();
        Engine::PlayerPrefs::DeleteAll();
    }

    // Creates the manager on the first call and reuses it later, which lets a test change the
    // records halfway, for instance to play the server's answer to a claim. After an
    // Application::Shutdown the pointer has to be nulled by hand, or this would write through the
    // old manager.
    void SetPlayer(const Player& player) {
        if (lumio == nullptr) {
            lumio = Engine::GameObject::Create("Lumio")->AddComponent<Networking::LumioManager>();
        }
        auto hero = std::make_shared<InventoryHero>();
        hero->id = "h_shark";
        hero->lvl = player.heroLevel;
        hero->trophy = player.trophies;
        lumio->Inventory.Heroes.UpdateValue({hero});
        // A fresh model replaces the whole record, so whatever the Player struct doesn't cover
        // goes back to its default on every call.
        auto data = std::make_shared<UserDataModel>();
        data->displayName = player.displayName;
        data->playerInfo.trophyRoad.maxRewardClaimedTrophies = player.maxRewardClaimedTrophies;
        data->playerInfo.battlePass.claimedFreeIdx = player.claimedFreeIdx;
        lumio->User.Data.UpdateValue(data);
    }

    /// The menu's first-time steps in scene order (not number order), on one object.
    FTUEManager* MakeSteps(bool skipCompleted) {
        auto* object = Engine::GameObject::Create("FTUE");
        // The object stays inactive until the scenarios, the skip flag and the tutorial are
        // assigned, so its components become active only once the manager is fully wired.
        object->SetActive(false);
        // A braced list is evaluated from left to right, so the components are added in exactly
        // the order written here.
        std::vector<FTUEScenario*> steps{object->AddComponent<FTUEScenarioTutorial>(),
                                         object->AddComponent<FTUEScenarioPickHero>(),
                                         object->AddComponent<FTUEUnlockFirstHero>(),
                                         object->AddComponent<FTUEChangeDisplayName>(),
                                         object->AddComponent<FTUEPlayFirstMatch>(),
                                         object->AddComponent<FTUEClaimFirstTrophyRoadItem>(),
                                         object->AddComponent<FTUEPlaySecondMatch>(),
                                         object->AddComponent<FTUEClaimFirstBattlePassItem>(),
                                         object->AddComponent<FTUEUpgradeFirstCharacter>(),
                                         object->AddComponent<FTUEUnlockUI>(),
                                         object->AddComponent<FTUEPlayThirdMatch>()};
        auto* manager = object->AddComponent<FTUEManager>();
        manager->skipCompleatedSteps = skipCompleted;
        for (FTUEScenario* step : steps) {
            manager->Scenarios.emplace_back(step);
        }
        // Relies on the tutorial being the first entry of the list above; reordering the list
        // would assign another step here.
        manager->tutorialScenario = steps.front();
        object->SetActive(true);
        return manager;
    }

    static std::int32_t Stored() { return FTUEManager::Index().Value(); }

    // Not owned: the manager belongs to its game object, and the pointer is stale once the
    // application has been shut down.
    Networking::LumioManager* lumio = nullptr;
};

// With the skip on, trophies stand in for finished matches. Each row starts from a stored index,
// and one Check has to carry it as far as the trophies reach.
TEST_F(FtueStepsTest, ReturningPlayerPassesTheStepsTheTrophiesCover) {
    struct Case {
        const char* name;
        std::int32_t stored;
        std::int32_t trophies;
        std::int32_t expected;
    };
    // In the second row 36 is above 35, so step 7 passes, step 8 has no battle pass reward and is
    // passed over, and the index rests at 9. The last two rows start at 11 and pin the third
    // match's limit: 31 finishes the whole sequence, 30 stays put.
    const Case cases[] = {
        // 1 to 5 pass; the trophy road has nothing to claim, so 6 is passed over; 7 needs above 35.
        {"some trophies stop at the second match", 0, 20, 7},
        {"36 trophies pass the second match", 0, 36, 9},
        {"35 trophies do not", 0, 35, 7},
        {"31 trophies pass the third match", 11, 31, FTUEManager::FTUE_FINISHED_INDEX},
        {"30 trophies do not", 11, 30, 11},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Engine::Application::Shutdown();
        lumio = nullptr;
        Engine::Testing::LogCapture capture;
        FTUEManager::Index().SetValue(row.stored);
        // With no finished matches on record, only the trophies can carry the player past the
        // match steps.
        MatchEventsHistory::MatchesFinished.SetValue(0);
        SetPlayer({0, row.trophies, "Returning"});
        FTUEManager* manager = MakeSteps(true);
        manager->Check();
        EXPECT_EQ(Stored(), row.expected);
        // The passed-over claims assumed their progress for one check: the records are unchanged.
        const auto* data = lumio->User.Data.Value.get();
        EXPECT_EQ(data->playerInfo.trophyRoad.maxRewardClaimedTrophies, 0);
        EXPECT_EQ(data->playerInfo.battlePass.claimedFreeIdx, -1);
    }
}

// 500 trophies would clear both limits of the test above, so stopping at 2 shows that only the
// skip flag makes them count. No index is set here; the test depends on starting from clean
// progress.
TEST_F(FtueStepsTest, WithoutTheSkipANewPlayersTrophiesCountForNothing) {
    SetPlayer({0, 500, "Named"});
    MatchEventsHistory::MatchesFinished.SetValue(0);
    FTUEManager* manager = MakeSteps(false);
    manager->Check();
    EXPECT_EQ(Stored(), 2); // the hero is unlocked, the tutorial not played
}

// A claim step that finds no reward must not block the player: it logs an error, reports itself
// finished once and hands over to the next step, leaving the records alone.
TEST_F(FtueStepsTest, ClaimStepsWithNothingToClaimArePassedOverAndLogged) {
    struct Case {
        const char* name;
        std::int32_t stored;
        const char* error;
        std::int32_t next;
    };
    const Case cases[] = {
        {"trophy road", 6, "FTUE: There is no Trophy Road reward to claim", 7},
        {"battle pass with too few keys", 8, "FTUE: There is no Battle Pass reward to claim", 9},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Engine::Application::Shutdown();
        lumio = nullptr;
        Engine::Testing::LogCapture capture;
        FTUEManager::Index().SetValue(row.stored);
        MatchEventsHistory::MatchesFinished.SetValue(0);
        SetPlayer({0, 0, "Named"});
        FTUEManager* manager = MakeSteps(false);
        // What the analytics would read of the records as the passed-over step is reported.
        std::vector<std::pair<std::int32_t, std::int32_t>> seen;
        // Kept as a named object because the same action has to be passed to Remove. The lambda
        // refers to the local vector, so it must be taken off the event before the row ends.
        const Engine::Action<const std::int32_t&, const std::string&> onStep(
            [this, &seen](const std::int32_t&, const std::string&) {
                const auto& info = lumio->User.Data.Value->playerInfo;
                seen.emplace_back(info.trophyRoad.maxRewardClaimedTrophies, info.battlePass.claimedFreeIdx);
            });
        Game::GameEvents::OnFTUE_StepFinished.Add(onStep);
        manager->Check();
        Game::GameEvents::OnFTUE_StepFinished.Remove(onStep);
        EXPECT_EQ(Stored(), row.next);
        // Exactly one report means the step after the claim stayed unfinished: a match step for
        // the first row, the hero upgrade for the second. It is an assertion because the next line
        // indexes the vector.
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0], std::make_pair(0, -1)) << "the records never held the assumed progress";
        const auto errors = capture.Messages(Engine::LogType::Error);
        EXPECT_NE(std::find(errors.begin(), errors.end(), row.error), errors.end());
        EXPECT_EQ(lumio->User.Data.Value->playerInfo.battlePass.claimedFreeIdx, -1);
        EXPECT_EQ(lumio->User.Data.Value->playerInfo.trophyRoad.maxRewardClaimedTrophies, 0);
    }
}

// An unfinished match step leaves the index where it is and puts its own arena, and no other, in
// the preferred scene list.
TEST_F(FtueStepsTest, MatchStepsPrepareTheirArena) {
    struct Case {
        std::int32_t stored;
        const char* scene;
    };
    for (const Case& row : {Case{5, "Rooftop"}, Case{7, "JurassicDesert"}, Case{11, "HelipadRooftop"}}) {
        SCOPED_TRACE(row.scene);
        Engine::Application::Shutdown();
        lumio = nullptr;
        // The list is static and survives the shutdown, so without this a step that sets nothing
        // could pass or fail on the previous row's scene.
        Networking::GameServerConnector::LocalGamePreferredSceneIds.clear();
        FTUEManager::Index().SetValue(row.stored);
        MatchEventsHistory::MatchesFinished.SetValue(0);
        SetPlayer({0, 0, "Named"});
        MakeSteps(false)->Check();
        EXPECT_EQ(Stored(), row.stored);
        EXPECT_EQ(Networking::GameServerConnector::LocalGamePreferredSceneIds,
                  std::vector<std::string>{row.scene});
    }
    // The fixture's destructor doesn't touch this list, so the last arena is removed here to keep
    // it out of later tests.
    Networking::GameServerConnector::LocalGamePreferredSceneIds.clear();
}

// Adds the name dialog that step 4 helps with.
class NameHelpTest : public FtueStepsTest {
protected:
    // Returns the dialog's input field, or null when the popup didn't appear, so callers assert on
    // the result before they use it. The dark popup has to be instantiated before the dialog call,
    // as the dialog is shown in it.
    UI::UIPopUpInputFieldBase* OpenDialog() {
        MakePopups();
        const auto* dark = Engine::Resources::Load<Engine::GameObject>("Prefabs/UI/Popups/Dark");
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and can't
        // be used in a function that returns a pointer.
        EXPECT_NE(dark, nullptr);
        Engine::Instantiate(dark);
        Game::Social::ChangeNameButton::ChangeNameDialog(std::string(), std::string("What is your name?"));
        UI::UIPopup* popup = UI::UIPopup::Dark();
        EXPECT_NE(popup, nullptr);
        EXPECT_TRUE(popup != nullptr && popup->IsOpen());
        return popup != nullptr ? popup->inputField.Get() : nullptr;
    }
};

// The offer needs an empty field, a closed keyboard and 22 seconds; the last two rows each break
// one of the first two conditions.
TEST_F(NameHelpTest, AnUntouchedEmptyDialogIsOfferedANameAfter22Seconds) {
    struct Case {
        const char* name;
        const char* typed;
        bool keyboard;
        bool offered;
    };
    const Case cases[] = {
        {"untouched", "", false, true},
        {"text typed", "Al", false, false},
        {"keyboard open", "", true, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Engine::Application::Shutdown();
        // The keyboard is closed separately from the application shutdown, so that one left open
        // can't hold back the offer in a later row.
        Engine::UI::TouchScreenKeyboard::CloseAll();
        lumio = nullptr;
        FTUEManager::Index().SetValue(4);
        // The empty display name is what keeps step 4 unfinished; a named player would move past
        // it and get no help.
        SetPlayer({0, 0, ""});
        UI::UIPopUpInputFieldBase* field = OpenDialog();
        ASSERT_NE(field, nullptr);
        field->SetText(row.typed);
        if (row.keyboard) {
            Engine::UI::TouchScreenKeyboard::Open("");
        }
        MakeSteps(false)->Check();
        ASSERT_EQ(Stored(), 4);
        // The two waits straddle the limit: 21.5 s in quarter-second frames ends before 22 s, and
        // one more second reaches 22.5 s.
        StepFor(21.5f, 0.25f);
        EXPECT_EQ(field->Text(), row.typed) << "nothing before 22 s";
        StepFor(1.0f, 0.25f);
        if (row.offered) {
            EXPECT_TRUE(std::regex_match(field->Text(), std::regex("player_[0-9]{4}"))) << field->Text();
        } else {
            EXPECT_EQ(field->Text(), row.typed);
        }
    }
}

// The keyboard delays the offer without restarting the wait. After 25 s, already past the 22 s
// limit, the field is still empty, yet half a second after closing the keyboard the name is there.
TEST_F(NameHelpTest, AnOpenKeyboardOnlyHoldsTheOfferBack) {
    FTUEManager::Index().SetValue(4);
    SetPlayer({0, 0, ""});
    UI::UIPopUpInputFieldBase* field = OpenDialog();
    ASSERT_NE(field, nullptr);
    Engine::UI::TouchScreenKeyboard::Open("");
    MakeSteps(false)->Check();
    StepFor(25.0f, 0.25f);
    EXPECT_EQ(field->Text(), "");
    Engine::UI::TouchScreenKeyboard::CloseAll();
    StepFor(0.5f, 0.25f);
    EXPECT_TRUE(std::regex_match(field->Text(), std::regex("player_[0-9]{4}"))) << field->Text();
}

// Hiding an element puts a button in its place that tells the player why it is locked; elements on
// the skip list get no such button.
TEST_F(FtueStepsTest, PlaceholderOfAHiddenElementExplainsTheLock) {
    MakePopups();
    auto* canvas = Engine::GameObject::Create("Canvas");
    canvas->AddComponent<Engine::UI::Canvas>();
    auto* parent =
        Engine::UI::RectTransform::Create("Bar", canvas->GetComponent<Engine::UI::RectTransform>());
    auto* shop = Engine::UI::RectTransform::Create("Shop", parent);
    // Every value differs from its neighbours, so a placeholder that mixed up two of them would
    // fail the comparisons below.
    shop->SetAnchors({0.1f, 0.2f}, {0.3f, 0.4f});
    shop->SetPivot({0.0f, 1.0f});
    shop->SetAnchoredPosition({12.0f, -7.0f});
    shop->SetSizeDelta({90.0f, 40.0f});
    auto* news = Engine::UI::RectTransform::Create("News", parent);
    auto* lockLook = Engine::GameObject::Create("Locked", canvas->transform());
    lockLook->AddComponent<Engine::UI::RectTransform>();
    auto* disabler = Engine::GameObject::Create("Disable")->AddComponent<FTUEDisableElements>();
    disabler->disabledElementTemplate = lockLook->AddComponent<UI::UIButton>();
    // The template itself is inactive, so the placeholder made from it has to be activated
    // explicitly, which the test checks further down.
    lockLook->SetActive(false);
    disabler->skipButtonCreation = {news};

    disabler->SetActivity(shop, false);
    disabler->SetActivity(news, false);
    EXPECT_FALSE(shop->gameObject()->activeSelf());
    EXPECT_FALSE(news->gameObject()->activeSelf());
    EXPECT_EQ(disabler->PlaceholderOf(news), nullptr) << "a skipped element simply vanishes";
    UI::UIButton* placeholder = disabler->PlaceholderOf(shop);
    ASSERT_NE(placeholder, nullptr);
    EXPECT_TRUE(placeholder->gameObject()->activeSelf());
    auto* rect = placeholder->gameObject()->GetComponent<Engine::UI::RectTransform>();
    // The same parent matters as much as the copied rectangle: anchors and anchored position are
    // relative to it.
    EXPECT_EQ(rect->transform()->parent(), parent->transform());
    EXPECT_EQ(rect->anchorMin(), shop->anchorMin());
    EXPECT_EQ(rect->anchorMax(), shop->anchorMax());
    EXPECT_EQ(rect->pivot(), shop->pivot());
    EXPECT_EQ(rect->anchoredPosition(), shop->anchoredPosition());
    EXPECT_EQ(rect->sizeDelta(), shop->sizeDelta());

    placeholder->Press();
    UI::UIPopup* notice = UI::UIPopup::Notification();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->IsOpen());
    EXPECT_EQ(Title(notice), UI::Localization::Translate("#play_practice_to_unlock"));

    // Hiding an already hidden element is repeated on purpose. The pointer comparison at the end
    // shows that this made no second placeholder, and that showing the element only deactivates
    // the existing one.
    disabler->SetActivity(shop, false);
    disabler->SetActivity(shop, true);
    EXPECT_TRUE(shop->gameObject()->activeSelf());
    EXPECT_FALSE(placeholder->gameObject()->activeSelf());
    EXPECT_EQ(disabler->PlaceholderOf(shop), placeholder) << "one placeholder per element";
}

// Sets up a trophy road with one reward ready, the tutorial overlay and a Play button, everything
// the claim step connects.
class ClaimStepTest : public FtueStepsTest {
protected:
    ClaimStepTest() {
        Game::Menu::Testing::TrophyRoadScreen::RegisterTypes();
        // Filling the pointer here makes SetPlayer below write into this manager instead of
        // creating its own.
        lumio = MakeManager();
        Lumio::Shared::Models::TrophyRoad road;
        // With 20 trophies and nothing claimed, the reward at 10 is ready and the one at 50 is out
        // of reach, so there is a single card to point at.
        road.items = {{10, "CO", 100}, {50, "GE", 5}};
        Networking::Title::TrophyRoad().Value = road;
        SetPlayer({0, 20, "Named", 0});
        screen.Build();
        screen.videoPopup->Close();
        screen.Show();

        auto* layer = Engine::UI::RectTransform::Create("Highlight", nullptr);
        auto* circle = Engine::GameObject::Create("Circle", layer->transform());
        circle->AddComponent<Engine::UI::RectTransform>();
        circle->AddComponent<UI::UIButton>();
        circle->AddComponent<UI::UIAutonomeElement>()->Hide();
        auto* object = Engine::GameObject::Create("Tutorial");
        // The overlay is kept inactive until its layer is assigned, so it never becomes active
        // without one.
        object->SetActive(false);
        overlay = object->AddComponent<UITutorialManager>();
        overlay->tutorialLayer = layer;
        object->SetActive(true);

        auto* playObject = Engine::GameObject::Create("Play");
        playObject->AddComponent<Engine::UI::RectTransform>();
        playButton = playObject->AddComponent<UI::UIButton>();
        playObject->AddComponent<Game::Social::PlayButton>();
    }

    Game::Menu::Testing::TrophyRoadScreen screen;
    UITutorialManager* overlay = nullptr;
    UI::UIButton* playButton = nullptr;
};

// Follows the claim from start to end: Check aims the tutorial, Play shows it instead of
// advancing, and once the records hold the claim Play moves the index and is itself again.
TEST_F(ClaimStepTest, PlayRunsTheClaimTutorialUntilTheRewardIsClaimed) {
    Frame(0.02f); // the Play button's own handler joins its button
    // This count is the baseline: the same number at the end shows that the step neither left its
    // handler behind nor lost the original.
    ASSERT_EQ(playButton->onClickEvent.Count(), 1u);
    FTUEManager::Index().SetValue(6);
    MatchEventsHistory::MatchesFinished.SetValue(1);
    FTUEManager* manager = MakeSteps(false);
    auto* step = manager->GetScenario<FTUEClaimFirstTrophyRoadItem>();
    // The step writes its target into the second entry, so the scenario needs at least two; in
    // this test nothing else fills the list.
    step->claimTrophyRoadItemScenario.steps.resize(2);
    manager->Check();
    ASSERT_EQ(Stored(), 6);

    auto* ready = screen.road->ClaimableCard();
    ASSERT_NE(ready, nullptr);
    // Check alone has to aim the scenario at the ready card, both for where the highlight sits and
    // for which button counts as the click.
    EXPECT_EQ(step->claimTrophyRoadItemScenario.steps[1].position.Get(),
              ready->gameObject()->GetComponent<Engine::UI::RectTransform>());
    EXPECT_EQ(step->claimTrophyRoadItemScenario.steps[1].uiClickTarget.Get(), ready->button.Get());

    playButton->Press();
    EXPECT_EQ(overlay->CurrentScenario(), &step->claimTrophyRoadItemScenario) << "Play shows the claim";
    EXPECT_EQ(Stored(), 6);

    // Recording the reward at 10 as taken leaves nothing to claim, because the next one needs 50
    // trophies and the player has 20. The next press therefore finds the step finished.
    SetPlayer({0, 20, "Named", 10}); // the claim's answer
    overlay->Stop();
    playButton->Press();
    EXPECT_EQ(Stored(), 7) << "after the claim Play moves the steps on";
    EXPECT_EQ(playButton->onClickEvent.Count(), 1u) << "the button has its own handler back";
}

// The first free battle-pass reward: a season whose first tier the keys cover.
class BattlePassStepTest : public Game::Menu::Testing::BattlePassFixture {
protected:
    // This fixture has a different base from the other step tests, so it clears the preferences
    // and registers the step types itself. Season and keys are set before the screen is made, so
    // the screen is built from a state in which the first tier is already reached.
    BattlePassStepTest() {
        Engine::PlayerPrefs::DeleteAll();
        RegisterFtueTypes();
        Networking::Title::BattlePasses().UpdateValue({Season()});
        SetState(10); // the first tier needs 10 keys
        MakeScreen();

        auto* layer = Engine::UI::RectTransform::Create("Highlight", nullptr);
        auto* circle = Engine::GameObject::Create("Circle", layer->transform());
        circle->AddComponent<Engine::UI::RectTransform>();
        circle->AddComponent<UI::UIButton>();
        circle->AddComponent<UI::UIAutonomeElement>()->Hide();
        auto* object = Engine::GameObject::Create("Tutorial");
        object->SetActive(false);
        overlay = object->AddComponent<UITutorialManager>();
        overlay->tutorialLayer = layer;
        object->SetActive(true);

        auto* playObject = Engine::GameObject::Create("Play");
        playObject->AddComponent<Engine::UI::RectTransform>();
        playButton = playObject->AddComponent<UI::UIButton>();
        playObject->AddComponent<Game::Social::PlayButton>();
    }
    // Same order as in the other fixture: objects first, then the progress and preferences they
    // might have written to.
    ~BattlePassStepTest() override {
        Engine::Application::Shutdown();
        FTUEProgress::Reset();
        Engine::PlayerPrefs::DeleteAll();
    }

    UITutorialManager* overlay = nullptr;
    UI::UIButton* playButton = nullptr;
};

// The battle pass counterpart of the trophy road claim test, run with a manager that holds two
// steps instead of the full set.
TEST_F(BattlePassStepTest, PlayRunsTheClaimTutorialAtTheReadyFreeRewardUntilItIsClaimed) {
    Frame(0.02f); // the Play button's own handler joins its button
    ASSERT_EQ(playButton->onClickEvent.Count(), 1u);
    FTUEManager::Index().SetValue(8);
    auto* object = Engine::GameObject::Create("FTUE");
    object->SetActive(false);
    auto* step = object->AddComponent<FTUEClaimFirstBattlePassItem>();
    auto* unlock = object->AddComponent<FTUEUnlockUI>();
    auto* manager = object->AddComponent<FTUEManager>();
    // No step that waits for the player follows the claim here, so finishing step 8 runs straight
    // to the finished index instead of stopping at 9 as it does with the full set.
    manager->Scenarios = {Engine::Ref<FTUEScenario>(step), Engine::Ref<FTUEScenario>(unlock)};
    step->claimBattlePassItemScenario.steps.resize(2);
    object->SetActive(true);
    manager->Check();
    ASSERT_EQ(FTUEManager::Index().Value(), 8);

    Game::Menu::BattlePassItemVisualizer* ready = nullptr;
    // Takes the first free reward that is ready, the one the step is expected to point at; empty
    // slots in the list are skipped.
    for (const auto& view : module->free) {
        if (ready == nullptr && view && view->ReadyToClaim()) {
            ready = view.Get();
        }
    }
    ASSERT_NE(ready, nullptr);
    const auto& pointed = step->claimBattlePassItemScenario.steps[1];
    EXPECT_EQ(pointed.position.Get(), ready->gameObject()->GetComponent<Engine::UI::RectTransform>());
    EXPECT_EQ(pointed.uiClickTarget.Get(), ready->button.Get());

    playButton->Press();
    EXPECT_EQ(overlay->CurrentScenario(), &step->claimBattlePassItemScenario) << "Play shows the claim";
    EXPECT_EQ(FTUEManager::Index().Value(), 8);

    SetState(0, 0); // the claim's answer: the first free reward taken
    overlay->Stop();
    playButton->Press();
    EXPECT_EQ(FTUEManager::Index().Value(), FTUEManager::FTUE_FINISHED_INDEX) << "Play moves the steps on";
    EXPECT_EQ(playButton->onClickEvent.Count(), 1u) << "the button has its own handler back";
}

// Step 4 hides the figure in the team slot, while steps 5 and 7 leave it visible.
TEST_F(FtueStepsTest, TheNameStepHidesTheTeamFiguresAndTheMatchStepsLeaveThem) {
    struct Case {
        std::int32_t stored;
        bool figureVisible;
    };
    for (const Case& row : {Case{4, false}, Case{5, true}, Case{7, true}}) {
        SCOPED_TRACE(row.stored);
        Engine::Application::Shutdown();
        lumio = nullptr;
        FTUEManager::Index().SetValue(row.stored);
        MatchEventsHistory::MatchesFinished.SetValue(0);
        // Only step 4 gets an empty name, since a named player would pass it and the row would
        // then test another step.
        SetPlayer({0, 0, row.stored == 4 ? "" : "Named"});
        auto* ragdoll =
            Engine::GameObject::Create("Figure")->AddComponent<Game::Menu::ShowcaseRagdollVisualizer>();
        auto* slot =
            Engine::GameObject::Create("Slot")->AddComponent<Game::Menu::LocalTeamMemberVisualizer>();
        slot->ragdollReference = ragdoll;
        // Made visible beforehand, so a hidden figure after Check can only be the step's doing.
        ragdoll->SetVisibility(true);
        MakeSteps(false)->Check();
        ASSERT_EQ(Stored(), row.stored);
        EXPECT_EQ(ragdoll->IsVisible.Value, row.figureVisible);
        EXPECT_TRUE(ragdoll->gameObject()->activeSelf()) << "hidden by its visibility, not deactivated";
    }
}

// Samples the random names many times, as one draw would say little about the ends of the range.
TEST(SuggestedNameTest, StaysWithinFourDigits) {
    for (int i = 0; i < 2000; ++i) {
        const std::string name = FTUEChangeDisplayName::SuggestedName();
        ASSERT_TRUE(std::regex_match(name, std::regex("player_[0-9]{4}"))) << name;
        // The prefix "player_" is seven characters long, so "player_1234" leaves "1234".
        const int number = std::stoi(name.substr(7));
        // The lower bound adds to the pattern, which alone would accept a number with leading
        // zeros such as 0042. The upper bound is inclusive, so 9999 must never be offered.
        ASSERT_GE(number, 1000);
        ASSERT_LE(number, 9998);
    }
}

} // namespace
} // namespace Vorn::Gameplay::FTUE
