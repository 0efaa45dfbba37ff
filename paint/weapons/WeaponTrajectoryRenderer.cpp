/*
 * Runs the base Awake first, then either removes the renderer and stops, or calls OnCreate.
 */
#include "paint/weapons/WeaponTrajectoryRenderer.h"

#include "netcode/NetworkClient.h"

namespace Vorn::Gameplay::Weapons {

void WeaponTrajectoryRenderer::Awake() {
    WeaponController::Awake();
    if (!Netcode::NetworkClient::active()) {
        Destroy();
        return;
    }
    OnCreate();
}

} // namespace Vorn::Gameplay::Weapons
