#pragma once
// The scene's owner of the weapons' message handlers, for as long as it lives: on the authority it
// applies each client's SetWeaponState to that client's own weapon, matched by the sending connection
// and through the paint weapon's request guards. Main thread, inside the network receive.

#include "foundation/core/MonoSingleton.h"
#include "paint/weapons/SetWeaponState.h"

namespace Netcode {
class NetworkConnectionToClient;
}

namespace Vorn::Gameplay::Weapons {

class WeaponMessagesManager : public SharedUtility::MonoSingleton<WeaponMessagesManager> {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponMessagesManager")
public:
    WeaponMessagesManager() = default;
    /// A copy registers its own handlers.
    WeaponMessagesManager& operator=(const WeaponMessagesManager& other);

    /// States other than Idle, Active and Swim are dropped and logged with the connection; a sender
    /// owning no weapon changes nothing.
    void OnSetWeaponState(Netcode::NetworkConnectionToClient& connection, SetWeaponState& message);

protected:
    void OnAwake() override;
    /// The handlers stay while another instance is bound.
    void OnDestroy() override;

private:
    bool handlerRegistered_ = false;
};

} // namespace Vorn::Gameplay::Weapons
