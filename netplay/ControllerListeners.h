#pragma once
// Receivers of the authority's routed input and of controller life-cycle events. A listener that is
// also an engine object is dropped from the lists once destroyed.

#include <cstdint>

namespace Vorn::Networking {

class IPlayerData;
class InputController;

class IControllerListenerBase {
public:
    virtual ~IControllerListenerBase() = default;
};

class IControllerInputListener : public virtual IControllerListenerBase {
public:
    virtual bool IsListeningToController(std::uint8_t controllerId) = 0;
    /// Runs inside the authority's message handling; the controller holds its own copy of the input.
    virtual void OnInputReceived(InputController& input) = 0;
};

class IControllerEventsListener : public virtual IControllerListenerBase {
public:
    virtual void OnControllerCreated(std::uint8_t controllerId) = 0;
    virtual void OnControllerAssigned(IPlayerData* player) = 0;
    virtual void OnControllerUnassigned(std::uint8_t controllerId, IPlayerData* player) = 0;
    virtual void OnControllerRemoved(std::uint8_t controllerId) = 0;
};

} // namespace Vorn::Networking
