#pragma once
// The player's wheel as the user data holds it. Main thread.

#include "models/WheelspinDrop.h"
#include "online/LumioManager.h"

namespace Vorn::Game::Menu {

/// Null before the user data arrives or without a backend manager.
inline const Lumio::Shared::Models::WheelspinDrop* PlayerWheelspinDrop() {
    if (!Networking::LumioManager::HasInstanceCheck()) {
        return nullptr;
    }
    const auto& data = Networking::LumioManager::Inst()->User.Data.Value;
    return data ? &data->wheelspin : nullptr;
}

} // namespace Vorn::Game::Menu
