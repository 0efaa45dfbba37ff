#pragma once
// The one input record of a hero: move and aim in world axes and six buttons. Its drivers (the networked
// character's merge of received input, a bot) write it; the hero owns it, advances it once per frame on
// the authority and never replaces it, and its modules read it. Not copyable: buttons point back here.

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "netplay/DigitalState.h"

#include <cstdint>

namespace Vorn::Networking::Input {

class InputState {
public:
    InputState() = default;
    InputState(const InputState&) = delete;
    InputState& operator=(const InputState&) = delete;

    /// The hero's per-frame advance: Frame += 1, then every button's Refresh in declaration order.
    void Update();
    /// The hero's physics-step hook; nothing to do.
    void FixedUpdate() {}
    /// Releases every button without edges or timed releases and zeroes move and aim.
    void ResetInput();

    Engine::Vector2 move;
    Engine::Vector3 aim;
    DigitalState Jump{*this};
    DigitalState Dive{*this};
    DigitalState Lift{*this};
    DigitalState Hit{*this};
    DigitalState Super{*this};
    DigitalState Aim{*this};
    std::int32_t Frame = 0;
};

} // namespace Vorn::Networking::Input
