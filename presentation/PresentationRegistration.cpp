/*
 * Registers the presentation's component and asset types by calling each area's own registration
 * function, with the whole sequence run once per process.
 */
#include "presentation/PresentationRegistration.h"

#include "bots/difficulty/DifficultyRegistration.h"
#include "engine/core/AssetType.h"
#include "engine/core/ComponentType.h"
#include "presentation/HeadlessSpriteList.h"
#include "presentation/camera/CameraRegistration.h"
#include "presentation/particles/ParticlesRegistration.h"
#include "presentation/team/TeamTypes.h"

namespace Vorn::Gameplay {

void RegisterPresentationTypes() {
    // The static's initializer runs on the first call only, so any later call returns without
    // registering again.
    static const bool done = [] {
        // The arenas hold the adaptive difficulty's objects beside the result screen.
        RegisterDifficultyTypes();
        RegisterTeamGraphicsTypes();
        Other::RegisterParticleTypes();
        RegisterCameraTypes();
        Engine::AssetType::Of<HeadlessSpriteList>();
        return true;
    }();
    (void)done;
}

} // namespace Vorn::Gameplay
