#pragma once
// The whole road as the game meets it: the stand-in backend in this process on a database file, a
// backend manager signing in by device id, and the popup templates so that what the player would see can
// be read back.

#include "ManagerFixture.h"
#include "backend/core/testing/BackendFixture.h"
#include "backend/server/LumioBackend.h"
#include "engine/assets/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Instantiate.h"
#include "foundation/core/GameEvents.h"
#include "foundation/assets/FoundationAssetTypes.h"
#include "lumio/schema/SignInMessages.h"
#include "ui/UIPopup.h"
#include "ui/UITypes.h"
#include "ui/localization/LocalizationTypes.h"
#include "ui/localization/LocalizedText.h"

#include <memory>
#include <string>
#include <vector>

namespace Vorn::Networking::Testing {

class EndToEndFixture : public ManagerFixture {
protected:
    EndToEndFixture() {
        Engine::RegisterEngineTypes();
        Vorn::UI::RegisterLocalizationTypes();
        SharedUtility::RegisterFoundationAssetTypes();
        Vorn::UI::RegisterUITypes();
        StartBackend(0);
        pump = [this] {
            if (backend) {
                backend->Update();
            }
        };
    }

    // The manager goes first: its last raises reach the counters below while they still exist.
    ~EndToEndFixture() override {
        Engine::Application::Shutdown();
        Vorn::Game::GameEvents::OnLumioDisconnected.Remove(countDisconnected);
        Vorn::Game::GameEvents::OnLumioReconnected.Remove(countReconnected);
    }

    /// Counts the readiness raises and the states they came in, and the lost and regained connections.
    void Count(LumioManager* manager) {
        manager->IsReady.AddListener(Engine::Action<const bool&>([this, manager](const bool& value) {
                                         statesAtReady.push_back(manager->Auth.State.Value);
                                         readyValues.push_back(value);
                                     }),
                                     ShouldRaise::False);
        Vorn::Game::GameEvents::OnLumioDisconnected.Add(countDisconnected);
        Vorn::Game::GameEvents::OnLumioReconnected.Add(countReconnected);
    }

    void StartBackend(std::uint16_t port) {
        Lumio::Backend::LumioBackendConfig config{folder.Path() + "/backend.sqlite",
                                                  Lumio::Backend::Testing::TestSettings()};
        auto created = Lumio::Backend::LumioBackend::Create(config);
        ASSERT_TRUE(created) << created.GetError().message;
        backend = std::move(created).Value();
        ASSERT_TRUE(backend->Start(port, "127.0.0.1"));
    }

    void StopBackend() { backend.reset(); }

    /// The stored connection settings name the backend (as a previous fetch left them).
    void StoreEndpoint() {
        Engine::PlayerPrefs::SetString(LumioAuth::ConnectionSettingsKey,
                                       "{\"endpoints\":[\"127.0.0.1:" + std::to_string(backend->Port()) +
                                           "\"],\"parameters\":{}}");
    }

    /// A manager whose stored log-in is the device-id one.
    LumioManager* MakeSigningInManager(const std::string& deviceId) {
        LumioManager* manager = MakeManager();
        manager->Auth.SetLogInMethod(Engine::Action<>([manager, deviceId] {
            Lumio::Shared::Queries::LogInWithDeviceIDRequest request;
            request.deviceId = deviceId;
            request.createAccount = true;
            request.dataRequest = Lumio::Shared::Queries::CombinedDataParams(true);
            manager->Client.Auth.LogIn(std::move(request));
        }));
        return manager;
    }

    bool SignedIn(const LumioManager* manager) const {
        return manager->Auth.State.Value == State::Authenticated;
    }

    void MakePopups() {
        for (const char* path : {"Prefabs/UI/Popups/Main", "Prefabs/UI/Popups/Toast",
                                 "Prefabs/UI/Popups/Notification"}) {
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

    std::unique_ptr<Lumio::Backend::LumioBackend> backend;
    std::vector<State> statesAtReady;
    std::vector<bool> readyValues;
    int disconnected = 0;
    int reconnected = 0;
    Engine::Action<> countDisconnected{[this] { ++disconnected; }};
    Engine::Action<> countReconnected{[this] { ++reconnected; }};
};

} // namespace Vorn::Networking::Testing
