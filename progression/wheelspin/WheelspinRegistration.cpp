#include "progression/wheelspin/WheelspinRegistration.h"

#include "engine/core/ComponentType.h"
#include "progression/wheelspin/WheelspinController.h"
#include "progression/wheelspin/WheelspinSlot.h"

namespace Vorn::Game::Menu {

void RegisterWheelspinTypes() {
    static const bool done = [] {
        Engine::ComponentType::Of<WheelspinSlot>();
        Engine::ComponentType::Of<WheelspinController>();
        return true;
    }();
    (void)done;
}

} // namespace Vorn::Game::Menu
