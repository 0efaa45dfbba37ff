#include "foundation/core/FoundationCoreTypes.h"

#include "engine/core/ComponentType.h"
#include "foundation/core/DontDestroyOnLoad.h"
#include "foundation/core/SceneCallbacks.h"
#include "foundation/core/StaticCoroutine.h"
#include "foundation/core/TaskMaster.h"

namespace SharedUtility {

void RegisterFoundationCoreTypes() {
    Engine::ComponentType::Of<DontDestroyOnLoad>();
    Engine::ComponentType::Of<StaticCoroutine>();
    Engine::ComponentType::Of<TaskMaster>();
    Engine::ComponentType::Of<Vorn::Components::SceneCallbacks>();
}

} // namespace SharedUtility
