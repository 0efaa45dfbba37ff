#include "bots/difficulty/FTUEProgress.h"
#include "bots/difficulty/MatchEventsHistory.h"
#include "engine/core/Time.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TouchScreenKeyboard.h"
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
#include "netplay/GameServerConnector.h"
#include "online/tests/ManagerFixture.h"
#include "social/signin/ChangeNameButton.h"
#include "ui/UIPopUpInputFieldBase.h"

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
    std::int32_t heroLevel = -1;
    std::int32_t trophies = 0;
    std::string displayName;
    std::int32_t maxRewardClaimedTrophies = 0;
    std::int32_t claimedFreeIdx = -1;
};

class FtueStepsTest : public Networking::Testing::ManagerFixture {
protected:
    FtueStepsTest() {
        Engine::PlayerPrefs::DeleteAll();
        RegisterFtueTypes();
    }
    ~FtueStepsTest() override {
        Engine::UI::TouchScreenKeyboard::CloseAll();
        Engine::Application::Shutdown();
        FTUEProgress::Reset();
        Engine::PlayerPrefs::DeleteAll();
    }

    void SetPlayer(const Player& player) {
        if (lumio == nullptr) {
            lumio = Engine::GameObject::Create("Lumio")->AddComponent<Networking::LumioManager>();
        }
        auto hero = std::make_shared<InventoryHero>();
        hero->id = "h_shark";
        hero->lvl = player.heroLevel;
        hero->trophy = player.trophies;
        lumio->Inventory.Heroes.UpdateValue({hero});
        auto data = std::make_shared<UserDataModel>();
        data->displayName = player.displayName;
        data->playerInfo.trophyRoad.maxRewardClaimedTrophies = player.maxRewardClaimedTrophies;
        data->playerInfo.battlePass.claimedFreeIdx = player.claimedFreeIdx;
        lumio->User.Data.UpdateValue(data);
    }

    /// The menu's first-time steps in scene order (not number order), on one object.
    FTUEManager* MakeSteps(bool skipCompleted) {
        auto* object = Engine::GameObject::Create("FTUE");
        object->SetActive(false);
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
        manager->tutorialScenario = steps.front();
        object->SetActive(true);
        return manager;
    }

    static std::int32_t Stored() { return FTUEManager::Index().Value(); }

    Networking::LumioManager* lumio = nullptr;
};

TEST_F(FtueStepsTest, ReturningPlayerPassesTheStepsTheTrophiesCover) {
    struct Case {
        const char* name;
        std::int32_t stored;
        std::int32_t trophies;
        std::int32_t expected;
    };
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

TEST_F(FtueStepsTest, WithoutTheSkipANewPlayersTrophiesCountForNothing) {
    SetPlayer({0, 500, "Named"});
    MatchEventsHistory::MatchesFinished.SetValue(0);
    FTUEManager* manager = MakeSteps(false);
    manager->Check();
    EXPECT_EQ(Stored(), 2); // the hero is unlocked, the tutorial not played
}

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
        manager->Check();
        EXPECT_EQ(Stored(), row.next);
        const auto errors = capture.Messages(Engine::LogType::Error);
        EXPECT_NE(std::find(errors.begin(), errors.end(), row.error), errors.end());
        EXPECT_EQ(lumio->User.Data.Value->playerInfo.battlePass.claimedFreeIdx, -1);
        EXPECT_EQ(lumio->User.Data.Value->playerInfo.trophyRoad.maxRewardClaimedTrophies, 0);
    }
}

TEST_F(FtueStepsTest, MatchStepsPrepareTheirArena) {
    struct Case {
        std::int32_t stored;
        const char* scene;
    };
    for (const Case& row : {Case{5, "Rooftop"}, Case{7, "JurassicDesert"}, Case{11, "HelipadRooftop"}}) {
        SCOPED_TRACE(row.scene);
        Engine::Application::Shutdown();
        lumio = nullptr;
        Networking::GameServerConnector::LocalGamePreferredSceneIds.clear();
        FTUEManager::Index().SetValue(row.stored);
        MatchEventsHistory::MatchesFinished.SetValue(0);
        SetPlayer({0, 0, "Named"});
        MakeSteps(false)->Check();
        EXPECT_EQ(Stored(), row.stored);
        EXPECT_EQ(Networking::GameServerConnector::LocalGamePreferredSceneIds,
                  std::vector<std::string>{row.scene});
    }
    Networking::GameServerConnector::LocalGamePreferredSceneIds.clear();
}

class NameHelpTest : public FtueStepsTest {
protected:
    UI::UIPopUpInputFieldBase* OpenDialog() {
        MakePopups();
        const auto* dark = Engine::Resources::Load<Engine::GameObject>("Prefabs/UI/Popups/Dark");
        EXPECT_NE(dark, nullptr);
        Engine::Instantiate(dark);
        Game::Social::ChangeNameButton::ChangeNameDialog(std::string(), std::string("What is your name?"));
        UI::UIPopup* popup = UI::UIPopup::Dark();
        EXPECT_NE(popup, nullptr);
        EXPECT_TRUE(popup != nullptr && popup->IsOpen());
        return popup != nullptr ? popup->inputField.Get() : nullptr;
    }
};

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
        Engine::UI::TouchScreenKeyboard::CloseAll();
        lumio = nullptr;
        FTUEManager::Index().SetValue(4);
        SetPlayer({0, 0, ""});
        UI::UIPopUpInputFieldBase* field = OpenDialog();
        ASSERT_NE(field, nullptr);
        field->SetText(row.typed);
        if (row.keyboard) {
            Engine::UI::TouchScreenKeyboard::Open("");
        }
        MakeSteps(false)->Check();
        ASSERT_EQ(Stored(), 4);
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

TEST(SuggestedNameTest, StaysWithinFourDigits) {
    for (int i = 0; i < 2000; ++i) {
        const std::string name = FTUEChangeDisplayName::SuggestedName();
        ASSERT_TRUE(std::regex_match(name, std::regex("player_[0-9]{4}"))) << name;
        const int number = std::stoi(name.substr(7));
        ASSERT_GE(number, 1000);
        ASSERT_LE(number, 9998);
    }
}

} // namespace
} // namespace Vorn::Gameplay::FTUE
