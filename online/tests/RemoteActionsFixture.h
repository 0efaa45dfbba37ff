#pragma once
// A backend manager and a remote-actions manager on objects, the popup templates, a device clock the test
// moves, and the analytics stand-in. Remote settings are raised by the tests themselves.

#include "ScreenFixture.h"
#include "models/RemoteSettings.h"
#include "online/LumioTime.h"
#include "online/MenuPresence.h"
#include "online/RemoteActionsManager.h"
#include "online/RewardDescription.h"
#include "services/Analytics.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vorn::Networking::Testing {

class RemoteActionsFixture : public ScreenFixture {
protected:
    RemoteActionsFixture() : ScreenFixture({"Prefabs/UI/Popups/Main", "Prefabs/UI/Popups/Toast"}) {
        LumioTime::serverUtcDelta = 0;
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

    std::shared_ptr<Services::RecordingAnalytics> analytics =
        std::make_shared<Services::RecordingAnalytics>();
    LumioManager* manager = nullptr;
    RemoteActionsManager* actions = nullptr;
};

} // namespace Vorn::Networking::Testing
