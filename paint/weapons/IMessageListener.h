#pragma once
// One receiver of a weapon message type, registered in a WeaponMessageListenerContainer.

namespace Vorn::Gameplay::Weapons {

template <class T>
class IMessageListener {
public:
    virtual ~IMessageListener() = default;
    virtual void OnMessage(T& message) = 0;
};

} // namespace Vorn::Gameplay::Weapons
