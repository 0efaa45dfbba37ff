#include "presentation/particles/ParticlesRegistration.h"

#include "engine/core/ComponentType.h"
#include "presentation/particles/GameplayParticles.h"
#include "presentation/particles/NetworkedVFX.h"
#include "presentation/particles/PlayerParticles.h"

namespace Vorn::Gameplay::Other {

void RegisterParticleTypes() {
    Engine::ComponentType::Of<GameplayParticles>();
    Engine::ComponentType::Of<PlayerParticles>();
    Engine::ComponentType::Of<NetworkedVFX>();
}

} // namespace Vorn::Gameplay::Other
