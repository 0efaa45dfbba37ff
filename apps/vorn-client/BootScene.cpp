#include "apps/vorn-client/BootScene.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "foundation/core/DontDestroyOnLoad.h"
#include "foundation/core/TaskMaster.h"

#include <cstdint>
#include <limits>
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
    Engine::SceneManager::AddToBuild("Boot", [](Engine::Scene) {
        Engine::GameObject::Create("Persistence")->AddComponent<SharedUtility::DontDestroyOnLoad>();
        Engine::GameObject::Create("Heartbeat")->AddComponent<Heartbeat>();
    });
}

} // namespace Vorn::Client
