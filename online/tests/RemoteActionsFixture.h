#pragma once
// A backend manager and a remote-actions manager on objects, the popup templates, a device clock the test
// moves, and the analytics stand-in. Remote settings are raised by the tests themselves.

#include "ManagerFixture.h"
#include "engine/assets/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "foundation/assets/FoundationAssetTypes.h"
#include "models/RemoteSettings.h"
#include "online/LumioTime.h"
#include "online/MenuPresence.h"
#include "online/RemoteActionsManager.h"
#include "online/RewardDescription.h"
#include "services/Analytics.h"
#include "ui/UIPopup.h"
#include "ui/UITypes.h"
#include "ui/localization/LocalizationTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vorn::Networking::Testing {

class RemoteActionsFixture : public ManagerFixture {
protected:
    RemoteActionsFixture() {
        Engine::RegisterEngineTypes();
        Vorn::UI::RegisterLocalizationTypes();
        SharedUtility::RegisterFoundationAssetTypes();
        Vorn::UI::RegisterUITypes();
        Engine::Time::SetUtcClock([this] { return now; });
        LumioTime::serverUtcDelta = 0;
        for (const char* path : {"Prefabs/UI/Popups/Main", "Prefabs/UI/Popups/Toast"}) {
            Engine::Instantiate(Engine::Resources::Load<Engine::GameObject>(path));
        }
        manager = MakeManager();
        RemoteActionsManager::SetAnalytics(analytics);
        actions = MakeActionsManager();
    }
    ~RemoteActionsFixture() override {
        Engine::Application::Shutdown();
        RemoteActionsManager::SetAnalytics(nullptr);
        Game::RewardDescription::SetHandoff({});
        MenuPresence::MenuManagerExists = false;
    }

    static RemoteActionsManager* MakeActionsManager() {
        return Engine::GameObject::Create("RemoteActions")->AddComponent<RemoteActionsManager>();
    }

    /// The remote settings arrive with these action texts (and settings).
    std::shared_ptr<Lumio::Shared::Models::RemoteSettings>
    Deliver(std::vector<std::string> texts, std::map<std::string, std::string> settings = {}) {
        auto record = std::make_shared<Lumio::Shared::Models::RemoteSettings>();
        record->actions = std::move(texts);
        record->settings = std::move(settings);
        manager->User.RemoteSettings.UpdateValue(record);
        return record;
    }

    static void Frame() { Engine::Application::Step(0.02f); }

    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const auto& event : analytics->events) {
            names.push_back(event.name);
        }
        return names;
    }

    std::int64_t now = 1'800'000'000'000;
    std::shared_ptr<Services::RecordingAnalytics> analytics =
        std::make_shared<Services::RecordingAnalytics>();
    LumioManager* manager = nullptr;
    RemoteActionsManager* actions = nullptr;
};

} // namespace Vorn::Networking::Testing
