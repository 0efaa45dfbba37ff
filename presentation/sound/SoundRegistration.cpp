#include "presentation/sound/SoundRegistration.h"

#include "engine/core/ComponentType.h"
#include "presentation/sound/GameplaySfxManager.h"
#include "presentation/sound/NetworkedSFX.h"

namespace Vorn::Gameplay::Sound {

void RegisterMatchSoundTypes() {
    Engine::ComponentType::Of<NetworkedSFX>();
    Engine::ComponentType::Of<GameplaySfxManager>();
}

} // namespace Vorn::Gameplay::Sound
