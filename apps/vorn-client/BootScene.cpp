#include "apps/vorn-client/BootScene.h"

#include "engine/assets/Resources.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "foundation/core/DontDestroyOnLoad.h"
#include "foundation/core/TaskMaster.h"
#include "lumio/schema/SignInMessages.h"
#include "online/AddressablesManager.h"
#include "online/LumioLinker.h"
#include "online/LumioManager.h"
#include "online/RemoteActionsManager.h"
#include "online/UserBanTracker.h"
#include "services/Analytics.h"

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

void LogInWithDeviceId(const std::string& deviceId) {
    Networking::LumioManager* manager = Networking::LumioManager::Inst();
    if (manager == nullptr) {
        return;
    }
    Lumio::Shared::Queries::LogInWithDeviceIDRequest request;
    request.type = Lumio::Shared::Queries::DeviceType::Android;
    request.deviceId = deviceId;
    request.createAccount = true;
    request.dataRequest = Lumio::Shared::Queries::CombinedDataParams(true);
    request.playerVariables = Lumio::Messaging::OrderedMap<std::string, std::string>{
        {"platform", "linux"}, {"version", "0.1"}, {"language", "en"}};
    manager->Client.Auth.LogIn(std::move(request));
}

} // namespace

void RegisterBootScene(std::string deviceId) {
    Engine::SceneManager::AddToBuild("Boot", [deviceId](Engine::Scene) {
        auto* persistence = Engine::GameObject::Create("Persistence");
        persistence->AddComponent<SharedUtility::DontDestroyOnLoad>();
        // Under the persistence root, so it survives scene loads and a sign-out's reload takes it along.
        if (!Networking::LumioManager::HasInstanceCheck()) {
            auto* lumio = Engine::GameObject::Create("Lumio", persistence->transform());
            auto* manager = lumio->AddComponent<Networking::LumioManager>();
            lumio->AddComponent<Networking::UserBanTracker>();
            manager->Auth.SetLogInMethod(Engine::Action<>([deviceId] { LogInWithDeviceId(deviceId); }));
            lumio->AddComponent<Networking::LumioLinker>();
            auto* actions = lumio->AddComponent<Networking::RemoteActionsManager>();
            actions->recorderTemplate =
                Engine::Resources::Load<Engine::GameObject>("Prefabs/Online/GameplayRecorder");
            // No analytics service runs on this platform: the events are recorded and logged.
            Networking::RemoteActionsManager::SetAnalytics(std::make_shared<Services::RecordingAnalytics>());
            lumio->AddComponent<Networking::AddressablesManager>();
        }
        Engine::GameObject::Create("Heartbeat")->AddComponent<Heartbeat>();
    });
}

} // namespace Vorn::Client
