#pragma once
// On the authority: binds every player record to a controller, hands out controller ids 1 to 254,
// routes each client's InputMessage to the controller of that connection's own player, resets
// controllers that fall silent (except bots'), and tells the listeners.
//
// A singleton that makes its own object on Init and survives scene loads; all state is class-wide and
// cleared when that object is destroyed, so the next authority start begins afresh. The networked
// player installs PlayerDataOf, which maps a connection's player object to its record. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "netcode/NetworkConnectionToClient.h"
#include "netcode/NetworkIdentity.h"
#include "netplay/ControllerListeners.h"
#include "netplay/IPlayerData.h"
#include "netplay/InputController.h"
#include "netplay/InputMessage.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Vorn::Networking {

class ServerInputManager : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Networking.ServerInputManager")
public:
    static constexpr float ResetControllerMessageTimout = 1.0f;

    /// On the authority: makes the singleton and installs the InputMessage handler; once.
    static void Init();
    static bool IsInitialized() { return isInitialized_; }
    static ServerInputManager* Instance() { return instance_.Get(); }

    /// Adds to the input list when an input listener, else to the events list; one list per call.
    static void Register(IControllerListenerBase* listener);
    static void Unregister(IControllerListenerBase* listener);

    static void AssignController(IPlayerData* player);
    static void UnassignController(std::uint8_t controllerId);
    static void UnassignPlayer(IPlayerData* player);
    static void RemoveController(std::uint8_t controllerId);
    static void CreateController(std::uint8_t controllerId);
    static bool IsControllerAvailable(std::uint8_t controllerId);
    static bool IsControllerAssigned(IPlayerData* player);

    static void HandleClientInput(Netcode::NetworkConnectionToClient& connection,
                                  const InputMessage& message);
    static void UpdateClientInput(std::uint8_t controllerId, const InputMessage& message);
    static void RaiseOnInputReceived(std::uint8_t controllerId);

    /// The controllers by id; others on the authority read their stored input.
    static const std::map<std::uint8_t, std::unique_ptr<InputController>>& Controllers() {
        return controllers_;
    }
    static InputController* Controller(std::uint8_t controllerId);

    /// The record of a connection's player object, or null (installed by the networked player).
    static inline std::function<IPlayerData*(Netcode::NetworkIdentity&)> PlayerDataOf;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct Listener {
        IControllerListenerBase* listener = nullptr;
        Engine::Ref<Engine::Object> life;
        bool isObject = false;
        bool Alive() const { return !isObject || static_cast<bool>(life); }
    };
    static Listener Entry(IControllerListenerBase* listener);
    /// Last to first, dropping destroyed entries; `call` may change the list.
    template <class T, class F>
    static void Notify(std::vector<Listener>& list, F&& call);
    static void Clear();

    static inline Engine::Ref<ServerInputManager> instance_;
    static inline bool isInitialized_ = false;
    static inline std::map<std::uint8_t, std::unique_ptr<InputController>> controllers_;
    static inline std::vector<Listener> controllerListeners_;
    static inline std::vector<Listener> eventListeners_;
};

} // namespace Vorn::Networking
