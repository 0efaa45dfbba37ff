/*
 * Registers the match's sound components by asking ComponentType for each one; the results are
 * dropped because the calls are made for their effect.
 */
#include "presentation/sound/SoundRegistration.h"

#include "engine/core/ComponentType.h"
#include "presentation/sound/GameplaySfxManager.h"
#include "presentation/sound/NetworkedSFX.h"
#include "presentation/sound/ObjectSounds.h"

namespace Vorn::Gameplay::Sound {

void RegisterMatchSoundTypes() {
    Engine::ComponentType::Of<NetworkedSFX>();
    Engine::ComponentType::Of<GameplaySfxManager>();
    Engine::ComponentType::Of<DynamicObjectSFX>();
    Engine::ComponentType::Of<PathFollowerSFX>();
    Engine::ComponentType::Of<PlayerSFX>();
}

} // namespace Vorn::Gameplay::Sound
