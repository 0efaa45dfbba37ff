/*
 * Checks the shipped scene files against what the first-time steps need from them, using the real
 * assets rather than built fixtures. Each test registers the game types, loads a scene by name,
 * runs one frame and then inspects the live objects. The first two examine the menu scene: the
 * wiring of the steps, and the taps that open the claim screens. The last goes through the three
 * guided arenas and checks their spawn points and the paths between the teams. File paths are
 * relative, so the tests must run from the folder that holds the assets.
 */
#include "apps/common/GameTypes.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Find.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Testing.h"
#include "engine/navigation/NavMesh.h"
#include "match/GameplaySettings.h"
#include "match/SceneData.h"
#include "menu/MenuNavigation.h"
#include "menu/collection/HeroDescriptionUI.h"
#include "missions/ftue/FTUEClaimSteps.h"
#include "missions/ftue/FTUEDisableElements.h"
#include "missions/ftue/FTUEManager.h"
#include "missions/ftue/FTUEMatchSteps.h"
#include "missions/ftue/FTUEScenarioTutorial.h"
#include "missions/ftue/FTUEUpgradeFirstCharacter.h"
#include "missions/ftue/UITutorialManager.h"
#include "netplay/NetworkSpawnPoint.h"
#include "presentation/effects/EffectTypes.h"
#include "progression/battlepass/BattlePassManager.h"
#include "progression/battlepass/BattlePassNextItemSlider.h"
#include "progression/trophyroad/TrophyRoadManager.h"
#include "progression/trophyroad/TrophyRoadNextItemSlider.h"
#include "social/matchmaking/PlayButton.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>

namespace Vorn::Gameplay::FTUE {
namespace {

// The first-time steps as the menu scene carries them: every step once, in number order whatever the
// scene's order, and the overlay hidden until a guided tap is shown.
TEST(FtueContentTest, TheMenuSceneCarriesTheElevenStepsAndTheOverlay) {
    Engine::Testing::EngineScope engine;
    Engine::Testing::LogCapture log;
    Gameplay::RegisterEffectTypes();
    Apps::RegisterGameTypes();
    Engine::SceneFiles::AddScene("MainMenu", "assets/Scenes/Menu/MainMenu.json");
    Engine::SceneManager::LoadScene("MainMenu");
    // One frame runs before anything is looked up, and the assertion after it stops the test if
    // the menu is not the active scene by then.
    Engine::Application::Step(0.02f);
    ASSERT_EQ(Engine::SceneManager::GetActiveScene().name(), "MainMenu");

    FTUEManager* manager = FTUEManager::Inst();
    ASSERT_NE(manager, nullptr);
    std::vector<std::int32_t> numbers;
    for (const auto& step : manager->Scenarios) {
        ASSERT_TRUE(step);
        // Each step's link back to its manager is set in the scene too, so it is compared with the
        // instance found above.
        EXPECT_EQ(step->manager.Get(), manager);
        numbers.push_back(step->Index());
    }
    // The numbers were collected in the manager's own order, so comparing the whole list catches a
    // gap, a duplicate and a wrong order alike: 1, 2, 2, 4 fails just as 2, 1, 3 does.
    EXPECT_EQ(numbers, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    // The cast gives null both for an empty reference and for a scenario of another type, so the
    // one assertion below covers both.
    auto* tutorial = dynamic_cast<FTUEScenarioTutorial*>(manager->tutorialScenario.Get());
    ASSERT_NE(tutorial, nullptr);
    EXPECT_FALSE(tutorial->disableUI.empty());
    ASSERT_NE(manager->disableElements.Get(), nullptr);
    EXPECT_NE(manager->disableElements->disabledElementTemplate.Get(), nullptr);

    auto* first = manager->GetScenario<FTUEPlayFirstMatch>();
    ASSERT_NE(first, nullptr);
    ASSERT_FALSE(first->playFirstMatchScnario.steps.empty());
    const auto* play = Engine::FindObjectOfType<Game::Social::PlayButton>();
    ASSERT_NE(play, nullptr);
    // Pointers are compared, so the guided tap must press the very button component on the Play
    // object, not another one that leads to a match.
    EXPECT_EQ(first->playFirstMatchScnario.steps[0].uiClickTarget.Get(),
              play->gameObject()->GetComponent<UI::UIButton>());

    // After the hero's card the guided upgrade taps the details' upgrade button.
    auto* upgrade = manager->GetScenario<FTUEUpgradeFirstCharacter>();
    ASSERT_NE(upgrade, nullptr);
    // The exact count makes index 2 valid below and also the last stop, the one that presses the
    // upgrade.
    ASSERT_EQ(upgrade->scenario.steps.size(), 3u);
    const auto* details = Engine::FindObjectOfType<Game::Menu::HeroDescriptionUI>(true);
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(upgrade->scenario.steps[2].uiClickTarget.Get(), details->upgradeButton.Get());
    // A step's highlight position and its click target are separate settings. Checking both makes
    // sure the player sees the highlight on the same control that the tap presses.
    EXPECT_EQ(upgrade->scenario.steps[2].position.Get(),
              details->upgradeButton->gameObject()->GetComponent<Engine::UI::RectTransform>());

    UITutorialManager* overlay = UITutorialManager::Inst();
    ASSERT_NE(overlay, nullptr);
    EXPECT_NE(overlay->tutorialLayer.Get(), nullptr);
    EXPECT_FALSE(overlay->IsPlaying());
    // Only errors that mention FTUE fail the test; other errors logged while the scene loads are
    // let through.
    for (const std::string& error : log.Messages(Engine::LogType::Error)) {
        EXPECT_EQ(error.find("FTUE"), std::string::npos) << error;
    }
}

// The guided claims start on the arena: their first stop is the arena's trophy-road, resp. battle-pass
// bar, and its tap presses the bar's button, which opens the screen where the reward card waits.
TEST(FtueContentTest, TheClaimsFirstStopsTapTheArenasBarsWhichOpenTheirScreens) {
    Engine::Testing::EngineScope engine;
    Engine::Testing::LogCapture log;
    Gameplay::RegisterEffectTypes();
    Apps::RegisterGameTypes();
    Engine::SceneFiles::AddScene("MainMenu", "assets/Scenes/Menu/MainMenu.json");
    Engine::SceneManager::LoadScene("MainMenu");
    Engine::Application::Step(0.02f);
    ASSERT_EQ(Engine::SceneManager::GetActiveScene().name(), "MainMenu");
    FTUEManager* manager = FTUEManager::Inst();
    ASSERT_NE(manager, nullptr);
    UI::UIElement* arena = Game::Menu::MenuNavigation::Inst()->arenaUI.Get();
    ASSERT_NE(arena, nullptr);
    auto* roadBar = Engine::FindObjectOfType<Game::Menu::TrophyRoadNextItemSlider>(true);
    auto* passBar = Engine::FindObjectOfType<Game::Menu::BattlePassNextItemSlider>(true);
    ASSERT_NE(roadBar, nullptr);
    ASSERT_NE(passBar, nullptr);
    Game::Menu::TrophyRoadManager* road = Game::Menu::TrophyRoadManager::Current();
    Game::Menu::BattlePassManager* pass = Game::Menu::BattlePassManager::FromMenu();
    // Both screens are checked here because the table below takes their pointers and the loop uses
    // them without another check.
    ASSERT_TRUE(road != nullptr && road->uiElement);
    ASSERT_TRUE(pass != nullptr && pass->uiElement);

    // Holds plain pointers into the loaded scene, which stays loaded for the whole test.
    struct Case {
        const char* name;
        const TutorialScenario* scenario;
        Engine::Component* bar;
        UI::UIElementBase* screen;
    };
    const Case cases[] = {
        {"trophy road", &manager->GetScenario<FTUEClaimFirstTrophyRoadItem>()->claimTrophyRoadItemScenario,
         roadBar, road->uiElement.Get()},
        {"battle pass", &manager->GetScenario<FTUEClaimFirstBattlePassItem>()->claimBattlePassItemScenario,
         passBar, pass->uiElement.Get()},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Only the first stop is examined, but a claim needs at least one more after it, on the
        // screen that the first tap opens.
        ASSERT_GE(row.scenario->steps.size(), 2u);
        const UITutorialStep& first = row.scenario->steps[0];
        EXPECT_TRUE(row.bar->transform()->IsChildOf(arena->transform())) << "the bar is on the arena screen";
        EXPECT_EQ(first.position.Get(), row.bar->gameObject()->GetComponent<Engine::UI::RectTransform>());
        EXPECT_EQ(first.callback, StepCallback::UIClick);
        ASSERT_NE(first.uiClickTarget.Get(), nullptr);
        EXPECT_EQ(first.uiClickTarget.Get(), row.bar->gameObject()->GetComponent<UI::UIButton>());
        // Without this check, a screen that was already open would pass the visibility test below
        // even if the press did nothing.
        ASSERT_FALSE(row.screen->IsVisible());
        // Called directly, without playing the overlay: the UIClick callback leads to the target's
        // press, and the frame after it lets the screen open.
        first.OnFinished();
        Engine::Application::Step(0.02f);
        EXPECT_TRUE(row.screen->IsVisible()) << "the bar's tap opens the screen";
        // Closes the screen again so that the trophy road is not left open while the battle pass
        // row runs.
        row.screen->Hide();
        Engine::Application::Step(0.02f);
    }
}

// The arenas of the three guided local matches: built brawl arenas whose spawn rows stand on walkable,
// baked ground, every spawn point of one team reaching every one of the other by the bots' nav mesh.
TEST(FtueContentTest, TheGuidedMatchesArenasAreBrawlArenasBotsCanCross) {
    std::ifstream buildFile("assets/Scenes/build.json");
    // A file that cannot be read or has no "scenes" entry makes the JSON library throw, which
    // fails the test before an arena is loaded.
    const auto built = nlohmann::json::parse(buildFile).at("scenes").get<std::vector<std::string>>();
    // A failed ASSERT inside the loop leaves the whole test, so later arenas are then not checked;
    // a failed EXPECT lets the loop go on.
    for (const std::string arena : {"Rooftop", "JurassicDesert", "HelipadRooftop"}) {
        SCOPED_TRACE(arena);
        // Built anew for each arena, so type registration and scene loading are repeated inside
        // the loop.
        Engine::Testing::EngineScope engine;
        Engine::Testing::LogCapture log;
        Gameplay::RegisterEffectTypes();
        Apps::RegisterGameTypes();
        EXPECT_NE(std::find(built.begin(), built.end(), arena), built.end()) << "in the build list";
        Engine::SceneFiles::AddScene(arena, "assets/Scenes/" + arena + ".json");
        Engine::SceneManager::LoadScene(arena);
        Engine::Application::Step(0.02f);
        ASSERT_EQ(Engine::SceneManager::GetActiveScene().name(), arena);

        SceneData* scene = SceneData::Inst();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->Id(), arena);
        const SceneSettings* settings = scene->Settings();
        ASSERT_NE(settings, nullptr);
        EXPECT_NE(std::find(settings->supportedModes.begin(), settings->supportedModes.end(), "brawl"),
                  settings->supportedModes.end());

        std::map<int, std::vector<Engine::Vector3>> rows;
        for (const auto* point : Engine::FindObjectsOfType<Networking::NetworkSpawnPoint>()) {
            const Engine::Vector3 at = point->transform()->position();
            // A point that serves several teams is entered in each of their rows. Three points for
            // teams 0 and 1 plus three for teams 0 and 2 would give team 0 six entries and fail
            // the count below.
            for (int team : point->applicableIds) {
                rows[team].push_back(at);
            }
            // One box containing the point is enough; with no boxes at all, every point fails.
            const bool walkable = std::any_of(settings->walkable.begin(), settings->walkable.end(),
                                              [&](const Engine::Bounds& b) { return b.Contains(at); });
            EXPECT_TRUE(walkable) << at.x << " " << at.z;
            Engine::NavMeshHit hit;
            // Separate from the box check, because the boxes come from the scene's settings and
            // the mesh is baked: a point can pass one and fail the other. The mesh must lie within
            // 0.5 units of the point; the hit itself is not used.
            EXPECT_TRUE(Engine::NavMesh::SamplePosition(at, hit, 0.5f, Engine::NavMesh::AllAreas))
                << at.x << " " << at.z << " off the nav mesh";
        }
        // Team 0 is the players not yet sorted into teams.
        ASSERT_EQ(rows[0].size(), 3u);
        ASSERT_EQ(rows[1].size(), 3u);
        ASSERT_EQ(rows[2].size(), 3u);
        // With three points a side this asks for nine paths per arena, each from team 1 to team 2;
        // the way back is not computed.
        for (const Engine::Vector3& from : rows[1]) {
            for (const Engine::Vector3& to : rows[2]) {
                Engine::NavMeshPath path;
                Engine::NavMesh::CalculatePath(from, to, Engine::NavMesh::AllAreas, path);
                // Only a complete path counts, so a route that stops short of the other team's
                // point fails.
                EXPECT_EQ(path.status, Engine::NavMeshPathStatus::PathComplete)
                    << from.x << " " << from.z << " to " << to.x << " " << to.z;
            }
        }
    }
}

} // namespace
} // namespace Vorn::Gameplay::FTUE
