#pragma once
// The scene's owner of the weapons' message handlers, for as long as it lives: on the authority it
// applies each client's SetWeaponState to that client's own weapon, matched by the sending connection
// and through the paint weapon's request guards; on clients it hands each weapon's shooting status to the
// components registered under the weapon hero's controller id. Main thread, inside the network receive.

#include "foundation/core/MonoSingleton.h"
#include "paint/weapons/AssaultWeaponStatusMessage.h"
#include "paint/weapons/SetWeaponState.h"
#include "paint/weapons/WeaponMessageListenerContainer.h"

#include <cstdint>

namespace Netcode {
class NetworkClient;
class NetworkConnection;
class NetworkConnectionToClient;
} // namespace Netcode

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
    /// A status for a controller id nobody registered is dropped.
    /// Takes the status messages of this process's client, once; a client started after the arena (a
    /// phone that hosts) is taken by the first status component that gets ready.
    void EnsureClientHandler();
    void OnAssaultWeaponStatusMessage(Netcode::NetworkConnection& connection,
                                      AssaultWeaponStatusMessage& message);

    WeaponMessageListenerContainer<std::uint8_t, AssaultWeaponStatusMessage> AssaultWeaponStatusMessages;

protected:
    void OnAwake() override;
    /// The handlers stay while another instance is bound.
    void OnDestroy() override;

private:
    bool handlerRegistered_ = false;
    bool clientHandlerRegistered_ = false;
    /// The client the handler was registered with; compared only, never followed.
    const Netcode::NetworkClient* handlerClient_ = nullptr;
};

} // namespace Vorn::Gameplay::Weapons
