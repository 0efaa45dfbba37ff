/*
 * Makes the wheelspin components and the rig pose asset type known to the engine by requesting
 * each type's descriptor once.
 */
#include "progression/wheelspin/WheelspinRegistration.h"

#include "engine/core/AssetType.h"
#include "engine/core/ComponentType.h"
#include "foundation/gameplay/LookAtTarget.h"
#include "hero/RigPose.h"
#include "progression/wheelspin/Wheelspin3DScene.h"
#include "progression/wheelspin/Wheelspin3DSlot.h"
#include "progression/wheelspin/Wheelspin3DTrigger.h"
#include "progression/wheelspin/Wheelspin3DWheel.h"
#include "progression/wheelspin/WheelspinController.h"
#include "progression/wheelspin/WheelspinSlot.h"

namespace Vorn::Game::Menu {

void RegisterWheelspinTypes() {
    // The initialiser of a function-local static runs on the first call only, so repeated calls,
    // such as one per test fixture, cost just a check. The lambda returns a value merely to give
    // the static something to hold; the void cast below avoids an unused-variable warning.
    static const bool done = [] {
        Engine::ComponentType::Of<WheelspinSlot>();
        Engine::ComponentType::Of<WheelspinController>();
        Engine::ComponentType::Of<Wheelspin3DSlot>();
        Engine::ComponentType::Of<Wheelspin3DWheel>();
        Engine::ComponentType::Of<Wheelspin3DScene>();
        Engine::ComponentType::Of<Wheelspin3DTrigger>();
        // What the wheelspin scene's template names beside the types above.
        Engine::ComponentType::Of<Components::LookAtTarget>();
        Engine::AssetType::Of<Character::RigPose>();
        return true;
    }();
    (void)done;
}

} // namespace Vorn::Game::Menu
