/*
 * Registers the camera component types and connects two outside callers to the live orbit
 * controller. The match rules get it through CameraOrbitHook, and the graphics settings push their
 * orbit speeds through a function stored here. Both look the controller up at call time, so
 * neither holds a pointer that a scene change could leave dangling.
 */
#include "presentation/camera/CameraRegistration.h"

#include "engine/core/ComponentType.h"
#include "foundation/storage/GraphicsSettings.h"
#include "presentation/camera/CameraOrbitController.h"
#include "presentation/camera/CameraShaker.h"
#include "presentation/camera/CameraTargetManager.h"
#include "presentation/camera/FollowHeroBone.h"
#include "presentation/camera/LocalPlayerCameraOrbitInitialization.h"
#include "presentation/camera/LocalPlayerDirectionIndicator.h"

namespace Vorn::Gameplay {

void RegisterCameraTypes() {
    Engine::ComponentType::Of<CameraShaker>();
    Engine::ComponentType::Of<CameraOrbitController>();
    Engine::ComponentType::Of<CameraTargetManager>();
    Engine::ComponentType::Of<CameraTarget>();
    Engine::ComponentType::Of<LocalPlayerCameraOrbitInitialization>();
    Engine::ComponentType::Of<LocalPlayerCameraVolumeOrbitInitialization>();
    Engine::ComponentType::Of<FollowHeroBone>();
    Engine::ComponentType::Of<Other::LocalPlayerDirectionIndicator>();
    // Both find whichever controller is live, so installing them once serves every scene.
    CameraOrbitHook::Find = []() -> ICameraOrbit* { return CameraOrbitController::Find(); };
    // Returns false when no controller is live, so the caller can tell the speeds were not taken.
    // Both speeds are written because the controller chooses between touch and mouse in its Start,
    // and they count only if written before it.
    Game::GraphicsSettings::OrbitSpeedTarget() = [](float touchSpeed, float mouseSpeed) {
        CameraOrbitController* controller = CameraOrbitController::Find();
        if (controller == nullptr) {
            return false;
        }
        controller->touchSettings.speed = touchSpeed;
        controller->mouseSettings.speed = mouseSpeed;
        return true;
    };
}

} // namespace Vorn::Gameplay
