#pragma once
// On the authority, for human players: the buttons as weapon state requests. Lift puts the weapon away,
// Dive goes into paint and back out, Hit leaves swimming. One rule a frame, the first that matches; a
// refused request is not retried. Bots and clients lose the component. Main thread.

#include "paint/weapons/WeaponController.h"

#include <cstdint>

namespace Vorn::Networking::Input {
class InputState;
}

namespace Vorn::Gameplay::Weapons {

class WeaponStateChangeAssist : public WeaponController {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponStateChangeAssist")
public:
    /// The state the buttons just pressed ask for in `state`, or none (false).
    static bool Request(std::uint16_t state, const Networking::Input::InputState& input,
                        std::uint16_t& wanted);

    void OnReady() override;
    void OnUpdate() override;

protected:
    void Awake() override;
};

} // namespace Vorn::Gameplay::Weapons
