#pragma once
// What the networked character needs of the hero on its object (the hero implements it): the input
// record its modules read, the damage its status handler reports on the authority, its networked
// character (to find an aggressor's record) and its pelvis (for the steering assist).

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "netplay/InputState.h"

#include <cstdint>
#include <optional>

namespace Vorn::Networking {

class IHero;
class NetworkCharacter;

/// One hit as the hero's status handler reports it.
struct DamageReport {
    IHero* aggressor = nullptr;
    float value = 0.0f;
    std::uint8_t type = 0;
    std::uint8_t flags = 0;
};

class IHero {
public:
    virtual ~IHero() = default;
    virtual ::Vorn::Networking::Input::InputState& Input() = 0;
    /// Raised on the authority for each hit the hero takes.
    virtual Engine::Event<const DamageReport&>& OnDamageReceived() = 0;
    /// The networked character beside the hero, or null.
    virtual NetworkCharacter* Character() const = 0;
    /// World position of the pelvis of the render rig, when there is one.
    virtual std::optional<Engine::Vector3> PelvisPosition() const = 0;
};

} // namespace Vorn::Networking
