#pragma once
// A fresh engine, key-value store and web layer per test, a backend manager on an object, frame stepping
// that gives the network threads real time between frames, and the popups read back.

#include "engine/assets/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Testing.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/tests/TempFolder.h"
#include "engine/web/Web.h"
#include "foundation/assets/FoundationAssetTypes.h"
#include "foundation/storage/LocalData.h"
#include "models/GD.h"
#include "models/SharedCatalog.h"
#include "models/utility/RandomGenerator.h"
#include "online/LumioManager.h"
#include "online/LumioTime.h"
#include "online/containers/ServerClock.h"
#include "online/containers/Title.h"
#include "ui/UIPopup.h"
#include "ui/UIPopupButton.h"
#include "ui/UITypes.h"
#include "ui/localization/LocalizationTypes.h"
#include "ui/localization/LocalizedText.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace Vorn::Networking::Testing {

class ManagerFixture : public ::testing::Test {
protected:
    using State = LumioAuth::AuthState;

    ManagerFixture() {
        Engine::Application::SetPersistentDataPath(folder.Path());
        Vorn::Game::LocalData::ResetCache();
        // The engine's scope reseeds its own generator; the backend framework's is seeded here alike.
        Lumio::Utility::RandomGenerator::Reset(0);
    }
    // A signed-in manager leaves process-wide state behind: the catalog, title data and backend clock.
    ~ManagerFixture() override {
        Engine::Application::Shutdown();
        Engine::Web::Reset();
        Vorn::Game::LocalData::ResetCache();
        Title::Destroy();
        Lumio::Shared::Models::SharedCatalog::Reset();
        Lumio::Shared::Models::GD::IDs::ResetCatalogValues();
        LumioTime::serverUtcDelta = 0;
        ServerClock::SetSource({});
        Lumio::Utility::RandomGenerator::Reset(0);
    }

    /// A manager on a new object, its sign-in states recorded from here on.
    LumioManager* MakeManager() {
        auto* manager = Engine::GameObject::Create("Lumio")->AddComponent<LumioManager>();
        manager->Auth.State.AddListener(
            Engine::Action<const State&>([this](const State& s) { states.push_back(s); }),
            ShouldRaise::False);
        return manager;
    }

    /// Frames of `delta` with a short real sleep between them until `done` holds or `realLimit` passes
    /// (three times as long under CI=true).
    bool StepUntil(const std::function<bool()>& done, float delta = 0.02f,
                   std::chrono::milliseconds realLimit = std::chrono::seconds(5)) {
        const auto deadline =
            std::chrono::steady_clock::now() + Engine::Testing::RealTimeAllowance(realLimit);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            Frame(delta);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    /// Frames of `delta` until `seconds` of engine time have passed.
    void StepFor(float seconds, float delta = 0.1f) {
        for (float passed = 0; passed < seconds - 1e-4f; passed += delta) {
            Frame(delta);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    /// The popup templates and the authored localisation, so that what the player would see can be read.
    void MakePopups() {
        Engine::RegisterEngineTypes();
        Vorn::UI::RegisterLocalizationTypes();
        SharedUtility::RegisterFoundationAssetTypes();
        Vorn::UI::RegisterUITypes();
        // The authored localisation, so that keys translate as in the game.
        Engine::Instantiate(Engine::Resources::Load<Engine::GameObject>("Prefabs/UI/Localization"));
        for (const char* path :
             {"Prefabs/UI/Popups/Main", "Prefabs/UI/Popups/Toast", "Prefabs/UI/Popups/Notification"}) {
            const auto* prefab = Engine::Resources::Load<Engine::GameObject>(path);
            ASSERT_NE(prefab, nullptr) << path;
            Engine::Instantiate(prefab);
        }
    }

    /// The keys or texts of the lines a popup shows.
    static std::vector<std::string> Lines(const Vorn::UI::UIPopup* popup) {
        std::vector<std::string> lines;
        for (const auto& spawned : popup->spawnedObjects) {
            if (auto* text = dynamic_cast<Vorn::UI::LocalizedText*>(spawned.Get())) {
                lines.push_back(text->DictKey().empty() ? text->GetTextValue() : text->DictKey());
            }
        }
        return lines;
    }

    /// The labels of the buttons a popup shows.
    static std::vector<std::string> Buttons(const Vorn::UI::UIPopup* popup) {
        std::vector<std::string> labels;
        for (const auto& spawned : popup->spawnedObjects) {
            if (auto* button = dynamic_cast<Vorn::UI::UIPopupButton*>(spawned.Get());
                button && button->labelText) {
                labels.push_back(button->labelText->GetTextValue());
            }
        }
        return labels;
    }

    static std::string Title(const Vorn::UI::UIPopup* popup) {
        return popup->titleText ? popup->titleText->GetTextValue() : std::string();
    }

    /// One frame, after what `pump` does (a backend in the same process).
    void Frame(float delta) {
        if (pump) {
            pump();
        }
        Engine::Application::Step(delta);
    }

    std::function<void()> pump;
    Engine::Testing::TempFolder folder;
    Engine::Testing::EngineScope engine;
    Engine::Testing::LogCapture log;
    std::vector<State> states;
};

} // namespace Vorn::Networking::Testing
