#include "foundation/storage/StorageTypes.h"

#include "engine/core/ComponentType.h"
#include "foundation/storage/GameSettings.h"
#include "foundation/storage/GameSettingsIgnoreObject.h"

namespace Vorn::Game {

void RegisterStorageTypes() {
    Engine::ComponentType::Of<GameSettings>();
    Engine::ComponentType::Of<GameSettingsIgnoreObject>();
}

} // namespace Vorn::Game
