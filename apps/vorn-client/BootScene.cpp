#include "apps/vorn-client/BootScene.h"

#include "engine/assets/Resources.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "foundation/core/DontDestroyOnLoad.h"
#include "foundation/core/TaskMaster.h"
#include "foundation/storage/LocalData.h"
#include "missions/MissionManager.h"
#include "online/AddressablesManager.h"
#include "online/LumioLinker.h"
#include "online/LumioManager.h"
#include "online/RemoteActionsManager.h"
#include "online/UserBanTracker.h"
#include "services/Analytics.h"
#include "services/CrashReports.h"
#include "social/signin/LoadingTips.h"
#include "social/signin/LogInDialog.h"
#include "telemetry/ads/AdManager.h"
#include "telemetry/ads/AdServiceConsentManager.h"
#include "telemetry/analytics/AnalyticsServiceConsent.h"
#include "telemetry/analytics/AnalyticsServiceManager.h"
#include "telemetry/analytics/AnalyticsTracker.h"
#include "telemetry/analytics/CrashReportManager.h"
#include "telemetry/analytics/LumioAnalytics.h"
#include "telemetry/analytics/LumioAnalyticsEngineLog.h"
#include "telemetry/analytics/LumioAttribution.h"
#include "ui/UILoadingWindow.h"
#include "ui/UISceneLoader.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace Vorn::Client {

namespace {

// Reports once a second that the frame loop is alive.
class Heartbeat : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Client.Heartbeat")
protected:
    void Start() override {
        SharedUtility::TaskMaster::Inst()->Actions.AddRepeating(
            [] { Engine::Debug::Log("frame " + std::to_string(Engine::Time::frameCount())); }, 1.0f,
            std::numeric_limits<std::int32_t>::max(), 1.0f);
    }
};

} // namespace

void RegisterBootScene() {
    // The phone build's name of the platform: the backend tells clients apart by it.
    Game::LocalData::Sources().platform = "android";
    Engine::SceneManager::AddToBuild("Boot", [](Engine::Scene) {
        auto* persistence = Engine::GameObject::Create("Persistence");
        // Held inactive until its templates are named: the root makes them when it wakes.
        persistence->SetActive(false);
        auto* root = persistence->AddComponent<SharedUtility::DontDestroyOnLoad>();
        // The leaderboard client posts from the arena as well as from the menu, so it outlives both; the
        // texts of both are looked up in the one localisation.
        for (const char* prefab : {"Prefabs/Leaderboards/LeaderboardClient", "Prefabs/UI/Localization"}) {
            if (auto* made = Engine::Resources::Load<Engine::GameObject>(prefab)) {
                root->prefabs.emplace_back(made);
            }
        }
        persistence->SetActive(true);
        // Under the persistence root, so it survives scene loads and a sign-out's reload takes it along.
        if (!Networking::LumioManager::HasInstanceCheck()) {
            auto* lumio = Engine::GameObject::Create("Lumio", persistence->transform());
            lumio->AddComponent<Networking::LumioManager>();
            lumio->AddComponent<Networking::UserBanTracker>();
            lumio->AddComponent<Networking::LumioLinker>();
            auto* actions = lumio->AddComponent<Networking::RemoteActionsManager>();
            actions->recorderTemplate =
                Engine::Resources::Load<Engine::GameObject>("Prefabs/Online/GameplayRecorder");
            // No analytics service runs on this platform: the events are recorded and logged.
            Networking::RemoteActionsManager::SetAnalytics(std::make_shared<Services::RecordingAnalytics>());
            lumio->AddComponent<Networking::AddressablesManager>();
            // Consent first: every collector reads its answer before it sends. The platform's form is asked
            // (its stand-in here); the backend's events follow it from the first one.
            Engine::GameObject::Create("Consent", persistence->transform())
                ->AddComponent<SDK::AdServiceConsentManager>();
            auto* analytics = Engine::GameObject::Create("Analytics", persistence->transform());
            analytics->AddComponent<Analytics::LumioAnalytics>();
            analytics->AddComponent<Analytics::AnalyticsServiceConsent>();
            analytics->AddComponent<Analytics::AnalyticsTracker>();
            analytics->AddComponent<Analytics::LumioAnalyticsEngineLog>();
            analytics->AddComponent<Analytics::LumioAttribution>();
            // No crash-report service runs here either: the reports are recorded.
            Analytics::CrashReportManager::SetService(std::make_shared<Services::RecordingCrashReports>());
            analytics->AddComponent<Analytics::AnalyticsServiceManager>();
            analytics->AddComponent<Analytics::CrashReportManager>();
            // Adverts after consent: the service waits for its answer before the platform starts.
            Engine::GameObject::Create("Ads", persistence->transform())->AddComponent<SDK::AdManager>();
            // After the backend manager, whose readiness it waits for; it counts in the menu and in matches.
            Engine::GameObject::Create("Missions", persistence->transform())
                ->AddComponent<Gameplay::Missions::MissionManager>();
            // The sign-in screen, under the persistence root like the manager whose reconnects it signs in.
            auto* signIn = Engine::GameObject::Create("LogIn", persistence->transform());
            signIn->AddComponent<Game::Social::LogInDialog>();
            signIn->AddComponent<Game::Social::LoadingTips>();
            // This scene is built in code and draws no buttons to tap: the guest route is taken at once
            // (it still prefers a Facebook or Play Games sign-in).
            Game::Social::LogInDialog::SetLogInMethod();
        }
        // The scene loader and its loading window outlive every scene: the menu's connector loads the arena
        // of a local match through them, and a load without a window never starts.
        if (Engine::GameObject::Find("Loader") == nullptr) {
            auto* loader = Engine::GameObject::Create("Loader");
            loader->AddComponent<UI::UISceneLoader>();
            Engine::Object::DontDestroyOnLoad(loader);
        }
        if (Engine::GameObject::Find("Window") == nullptr) {
            auto* window = Engine::GameObject::Create("Window");
            window->AddComponent<UI::UILoadingWindow>();
            Engine::Object::DontDestroyOnLoad(window);
        }
        Engine::GameObject::Create("Heartbeat")->AddComponent<Heartbeat>();
    });
}

} // namespace Vorn::Client
