#include "presentation/sound/SoundRegistration.h"

#include "engine/core/ComponentType.h"
#include "presentation/sound/NetworkedSFX.h"

namespace Vorn::Gameplay::Sound {

void RegisterMatchSoundTypes() {
    Engine::ComponentType::Of<NetworkedSFX>();
}

} // namespace Vorn::Gameplay::Sound
