// The authored menu scene: it reads with the game's types, and its hub is wired to its screens.
#include "engine/assets/EngineTypes.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Testing.h"
#include "foundation/assets/FoundationAssetTypes.h"
#include "menu/MenuManager.h"
#include "menu/MenuNavigation.h"
#include "menu/MenuRegistration.h"
#include "menu/SpriteProvider.h"
#include "menu/VideoClipProvider.h"
#include "ui/UITypes.h"
#include "ui/localization/LocalizationTypes.h"
#include "ui/sound/SoundTypesRegistration.h"

#include <gtest/gtest.h>

namespace Vorn::Game::Menu {
namespace {

TEST(MenuSceneTest, TheMainMenuSceneLoadsWithItsShellHubAndProviders) {
    Engine::Testing::EngineScope engine;
    Engine::Testing::LogCapture log;
    Engine::RegisterEngineTypes();
    SharedUtility::RegisterFoundationAssetTypes();
    UI::RegisterLocalizationTypes();
    UI::RegisterUITypes();
    UI::RegisterSoundTypes();
    RegisterMenuTypes();
    Engine::SceneFiles::AddScene("MainMenu", "assets/Scenes/Menu/MainMenu.json");
    Engine::SceneManager::LoadScene("MainMenu");
    Engine::Application::Step(0.02f);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "MainMenu");
    ASSERT_TRUE(MenuManager::HasInstanceCheck());
    ASSERT_TRUE(MenuNavigation::HasInstanceCheck());
    const MenuNavigation* navigation = MenuNavigation::Inst();
    EXPECT_NE(navigation->raycaster.Get(), nullptr);
    ASSERT_NE(navigation->arenaUI.Get(), nullptr);
    EXPECT_NE(navigation->processingUI.Get(), nullptr);
    EXPECT_TRUE(navigation->arenaUI->IsVisible());
    EXPECT_FALSE(navigation->raycaster->enabled()); // no backend: the menu never becomes ready
    EXPECT_TRUE(SpriteProvider::HasInstanceCheck());
    EXPECT_TRUE(VideoClipProvider::HasInstanceCheck());
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
}

} // namespace
} // namespace Vorn::Game::Menu
