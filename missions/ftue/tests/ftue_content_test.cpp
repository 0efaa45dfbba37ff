#include "apps/common/GameTypes.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Find.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Testing.h"
#include "missions/ftue/FTUEDisableElements.h"
#include "missions/ftue/FTUEManager.h"
#include "missions/ftue/FTUEMatchSteps.h"
#include "missions/ftue/FTUEScenarioTutorial.h"
#include "missions/ftue/UITutorialManager.h"
#include "presentation/effects/EffectTypes.h"
#include "social/matchmaking/PlayButton.h"

#include <gtest/gtest.h>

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
    Engine::Application::Step(0.02f);
    ASSERT_EQ(Engine::SceneManager::GetActiveScene().name(), "MainMenu");

    FTUEManager* manager = FTUEManager::Inst();
    ASSERT_NE(manager, nullptr);
    std::vector<std::int32_t> numbers;
    for (const auto& step : manager->Scenarios) {
        ASSERT_TRUE(step);
        EXPECT_EQ(step->manager.Get(), manager);
        numbers.push_back(step->Index());
    }
    EXPECT_EQ(numbers, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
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
    EXPECT_EQ(first->playFirstMatchScnario.steps[0].uiClickTarget.Get(),
              play->gameObject()->GetComponent<UI::UIButton>());

    UITutorialManager* overlay = UITutorialManager::Inst();
    ASSERT_NE(overlay, nullptr);
    EXPECT_NE(overlay->tutorialLayer.Get(), nullptr);
    EXPECT_FALSE(overlay->IsPlaying());
    for (const std::string& error : log.Messages(Engine::LogType::Error)) {
        EXPECT_EQ(error.find("FTUE"), std::string::npos) << error;
    }
}

} // namespace
} // namespace Vorn::Gameplay::FTUE
