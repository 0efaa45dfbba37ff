// The menu shell: module order, readiness one frame after the backend, and what a reload or an early
// destruction raises.
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "foundation/storage/LocalData.h"
#include "menu/MenuManager.h"
#include "menu/SettingsManager.h"
#include "online/LumioManager.h"
#include "online/MenuPresence.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace Vorn::Game::Menu {
namespace {

using Networking::LumioManager;
using Networking::ShouldRaise;

// The settings module with its screen left out: only its set-up and tear-down are seen.
class RecordingModule : public SettingsManager {
    ENGINE_TYPE("Tests.RecordingModule")
public:
    // Has to be set before the object becomes active, since both overrides use it without a null
    // check.
    std::vector<std::string>* log = nullptr;

protected:
    // Neither override calls the base class, so the settings module's own work, with controls this
    // test does not provide, is not run.
    void OnInitialize() override { log->push_back("init"); }
    void Destroy() override { log->push_back("destroy"); }
};

class MenuManagerTest : public ::testing::Test {
protected:
    // The data path is set and the LocalData cache dropped before the first component is made, so
    // what is stored goes to this test's own folder.
    MenuManagerTest() {
        std::filesystem::create_directories(folder);
        Engine::Application::SetPersistentDataPath(folder.string());
        Vorn::Game::LocalData::ResetCache();
        // A backend manager that never signs in: its readiness is set by hand.
        backend = Engine::GameObject::Create("Lumio")->AddComponent<LumioManager>();
        backend->SetEnabled(false);
        // ShouldRaise::False keeps the current value out of the record: raised holds the changes
        // that follow, in order.
        MenuManager::IsReady().AddListener(
            Engine::Action<const bool&>([this](const bool& ready) { raised.push_back(ready); }),
            ShouldRaise::False);
    }
    ~MenuManagerTest() override {
        // Shutdown comes first, while the listener's target still exists. The static value
        // outlives the fixture, so the listener that captured this has to be cleared before the
        // members go.
        Engine::Application::Shutdown();
        MenuManager::IsReady().OnValueUpdated.Clear();
        Vorn::Game::LocalData::ResetCache();
        std::filesystem::remove_all(folder);
    }

    // The object is put together while inactive, so the menu has its module, and the module its
    // log, before activation runs the set-up. On return "init" is already logged.
    MenuManager* MakeMenu() {
        auto* object = Engine::GameObject::Create("Menu");
        object->SetActive(false);
        auto* menu = object->AddComponent<MenuManager>();
        auto* module = object->AddComponent<RecordingModule>();
        module->log = &modules;
        menu->settingsManager = module;
        object->SetActive(true);
        return menu;
    }
    static void Step() { Engine::Application::Step(0.02f); }

    // Declared first, so the engine is up before the constructor body creates objects and is taken
    // down after the other members.
    Engine::Testing::EngineScope engine;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vorn-menu-manager-" + std::to_string(::getpid()));
    LumioManager* backend = nullptr;
    std::vector<bool> raised;
    std::vector<std::string> modules;
};

TEST_F(MenuManagerTest, ReadinessRisesInTheSecondFrameWhenTheBackendWasReadyBefore) {
    backend->IsReady.UpdateValue(true);
    MenuManager* menu = MakeMenu();
    EXPECT_EQ(modules, std::vector<std::string>{"init"});
    EXPECT_TRUE(Networking::MenuPresence::MenuManagerExists);
    EXPECT_FALSE(Networking::IMatchMenu::Get().MenuReady());
    // The first step notices that the backend is ready; the menu's own value rises in the second.
    Step();
    EXPECT_FALSE(MenuManager::IsReady().Value);
    Step();
    EXPECT_TRUE(MenuManager::IsReady().Value);
    EXPECT_TRUE(Networking::IMatchMenu::Get().MenuReady());
    EXPECT_EQ(raised, std::vector<bool>{true});

    // A listener bound after readiness hears it at once.
    int late = 0;
    // The value is true and a bool's default is false, so the new listener is called during
    // AddListener and late becomes 1 without a step.
    MenuManager::IsReady().AddListener(
        Engine::Action<const bool&>([&late](const bool& ready) { late += ready; }),
        ShouldRaise::IfNonDefaultValue);
    EXPECT_EQ(late, 1);

    // DestroyImmediate tears the menu down within the call, so the checks need no step in between.
    Engine::Object::DestroyImmediate(menu->gameObject());
    EXPECT_EQ(modules, (std::vector<std::string>{"init", "destroy"}));
    EXPECT_FALSE(MenuManager::IsReady().Value);
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Networking::MenuPresence::MenuManagerExists);
}

TEST_F(MenuManagerTest, AReloadDropsReadinessBeforeTheNewSceneRisesAgain) {
    backend->IsReady.UpdateValue(true);
    MenuManager* first = MakeMenu();
    Step();
    Step();
    ASSERT_TRUE(MenuManager::IsReady().Value);
    Engine::Object::DestroyImmediate(first->gameObject());
    MakeMenu();
    EXPECT_FALSE(MenuManager::IsReady().Value);
    Step();
    Step();
    EXPECT_TRUE(MenuManager::IsReady().Value);
    // The false in the middle comes from destroying the first menu. Without it the second menu
    // would start out ready and its rise would be no change to listeners.
    EXPECT_EQ(raised, (std::vector<bool>{true, false, true}));
}

TEST_F(MenuManagerTest, WaitsForTheBackendAndAnEarlyDestructionRaisesNothing) {
    MenuManager* menu = MakeMenu();
    // Two steps are enough with a ready backend, so five without a result show that the menu waits
    // for the backend and not for a number of frames.
    for (int i = 0; i < 5; ++i) {
        Step();
    }
    EXPECT_FALSE(MenuManager::IsReady().Value);
    backend->IsReady.UpdateValue(true);
    Step(); // seen
    EXPECT_FALSE(MenuManager::IsReady().Value);
    // Destroyed between noticing the backend and raising readiness. The value was still false, so
    // there is no drop to announce either.
    Engine::Object::DestroyImmediate(menu->gameObject());
    EXPECT_TRUE(raised.empty());
}

TEST_F(MenuManagerTest, ExpiredItemsAreRemovedWhenTheMenuIsCreated) {
    // An expire of 1 lies in the past and is cleared while MakeMenu activates the menu; Find still
    // returns the entry, now with 0. An expire of 0 does not count as past.
    backend->Inventory.Emotes.FindOrAdd("e_expired")->expire = 1;
    backend->Inventory.Emotes.FindOrAdd("e_kept")->expire = 0;
    MakeMenu();
    EXPECT_EQ(backend->Inventory.Emotes.Find("e_expired")->expire, 0);
    EXPECT_NE(backend->Inventory.Emotes.Find("e_kept"), nullptr);
}

} // namespace
} // namespace Vorn::Game::Menu
