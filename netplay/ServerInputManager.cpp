/*
 * Keeps the authority's table of controllers and tells two listener lists about it: one hears
 * input, the other hears controllers being created, assigned, unassigned and removed. Client input
 * runs from the handler installed by Init through HandleClientInput and UpdateClientInput into the
 * controller's store, and then to the listeners by RaiseOnInputReceived. Update feeds empty input
 * along the same last step for controllers gone silent. Listeners are called in the middle of
 * these operations and may change the tables, so pointers and indexes are looked up again after a
 * callback.
 */
#include "netplay/ServerInputManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "netcode/NetworkServer.h"
#include "netplay/Log.h"

#include <algorithm>
#include <string>

namespace Vorn::Networking {

void ServerInputManager::Init() {
    if (isInitialized_) {
        return;
    }
    // Without an active server isInitialized_ stays false, so a later call can still succeed.
    Netcode::NetworkServer* server = Netcode::NetworkServer::Active();
    if (server == nullptr) {
        Engine::Debug::LogWarning("Should be initialized on Server only!");
        return;
    }
    if (!instance_) {
        auto* object = Engine::GameObject::Create("ServerInputManager");
        Engine::Object::DontDestroyOnLoad(object);
        instance_ = object->AddComponent<ServerInputManager>();
    }
    server->RegisterHandler<InputMessage>(
        [](Netcode::NetworkConnectionToClient& connection, InputMessage& message) {
            HandleClientInput(connection, message);
        });
    isInitialized_ = true;
}

// The cross-cast finds out whether the listener is also an engine object, whose destruction the
// Ref can notice. A listener that is not one counts as alive until unregistered, so it must call
// Unregister before it goes away.
ServerInputManager::Listener ServerInputManager::Entry(IControllerListenerBase* listener) {
    auto* object = dynamic_cast<Engine::Object*>(listener);
    return Listener{listener, Engine::Ref<Engine::Object>(object), object != nullptr};
}

void ServerInputManager::Register(IControllerListenerBase* listener) {
    const auto contains = [&](const std::vector<Listener>& list) {
        return std::any_of(list.begin(), list.end(),
                           [&](const Listener& e) { return e.listener == listener; });
    };
    // A listener of both kinds enters the input list on its first call and the events list on its
    // second; a third call changes nothing.
    if (dynamic_cast<IControllerInputListener*>(listener) != nullptr && !contains(controllerListeners_)) {
        controllerListeners_.push_back(Entry(listener));
    } else if (dynamic_cast<IControllerEventsListener*>(listener) != nullptr && !contains(eventListeners_)) {
        eventListeners_.push_back(Entry(listener));
    }
}

void ServerInputManager::Unregister(IControllerListenerBase* listener) {
    const auto drop = [&](std::vector<Listener>& list) {
        std::erase_if(list, [&](const Listener& e) { return e.listener == listener; });
    };
    if (dynamic_cast<IControllerInputListener*>(listener) != nullptr) {
        drop(controllerListeners_);
    } else if (dynamic_cast<IControllerEventsListener*>(listener) != nullptr) {
        drop(eventListeners_);
    }
}

// Going backwards, entries appended by a callback wait for the next notification, and erasing the
// current entry moves only those already visited. If a callback at index 2 cuts a list of three
// down to one, index 1 is skipped and index 0 is still called.
template <class T, class F>
void ServerInputManager::Notify(std::vector<Listener>& list, F&& call) {
    for (std::size_t i = list.size(); i-- > 0;) {
        if (i >= list.size()) {
            continue; // a callback shortened the list
        }
        if (!list[i].Alive()) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (auto* listener = dynamic_cast<T*>(list[i].listener)) {
            // The callback gets the listener itself, not the list entry, so a Register inside it
            // may reallocate the vector.
            call(*listener);
        }
    }
}

// The pointer stays valid while other controllers come and go, since the map owns each through a
// unique_ptr; RemoveController of this id or Clear ends it.
InputController* ServerInputManager::Controller(std::uint8_t controllerId) {
    const auto found = controllers_.find(controllerId);
    return found == controllers_.end() ? nullptr : found->second.get();
}

bool ServerInputManager::IsControllerAvailable(std::uint8_t controllerId) {
    // Id 0 stands for no controller. An id that was never created is as available as one whose
    // controller has no player.
    if (controllerId == 0) {
        return false;
    }
    const InputController* controller = Controller(controllerId);
    return controller == nullptr || controller->Player() == nullptr;
}

bool ServerInputManager::IsControllerAssigned(IPlayerData* player) {
    if (player == nullptr) {
        return false;
    }
    const std::uint8_t id = player->ControllerId();
    // Passing this check proves that the controller exists and has a player, so the lookup below
    // needs no null test.
    if (id == 0 || IsControllerAvailable(id)) {
        return false;
    }
    // Both sides must agree: the record may carry an id whose controller is held by someone else.
    return Controller(id)->Player() == player;
}

void ServerInputManager::CreateController(std::uint8_t controllerId) {
    if (Controller(controllerId) != nullptr) {
        return;
    }
    controllers_.emplace(controllerId, std::make_unique<InputController>(controllerId));
    Notify<IControllerEventsListener>(eventListeners_, [&](auto& l) { l.OnControllerCreated(controllerId); });
}

void ServerInputManager::AssignController(IPlayerData* player) {
    if (Netcode::NetworkServer::Active() == nullptr) {
        Engine::Debug::LogError("RequestController should be called on server only");
        return;
    }
    if (player == nullptr) {
        return;
    }
    if (IsControllerAssigned(player)) {
        Engine::Debug::LogWarning("RequestedPlayer already has an AssignedController");
        return;
    }
    // A player keeps a free id it already carries.
    std::uint8_t id = IsControllerAvailable(player->ControllerId()) ? player->ControllerId() : 0;
    // Runs only when the carried id was 0 or taken, and stops at the lowest free one: with 1 and 2
    // held and 3 released, it picks 3.
    for (int candidate = 1; id == 0 && candidate <= 254; ++candidate) {
        if (IsControllerAvailable(static_cast<std::uint8_t>(candidate))) {
            id = static_cast<std::uint8_t>(candidate);
        }
    }
    if (id == 0) {
        Engine::Debug::LogError("No Controller IDs are available, out of range");
        return;
    }
    // Does nothing when the id's controller was left behind by an earlier player; that controller
    // is reused and no created event is raised.
    CreateController(id);
    InputController* controller = Controller(id);
    controller->Assign(player);
    if (player->IsBot()) {
        // Exempts the controller from the silence check in Update.
        controller->skipReset = true;
    }
    Notify<IControllerEventsListener>(eventListeners_, [&](auto& l) { l.OnControllerAssigned(player); });
}

void ServerInputManager::UnassignController(std::uint8_t controllerId) {
    InputController* controller = Controller(controllerId);
    if (controller == nullptr || controller->Player() == nullptr) {
        return;
    }
    // Read before Unassign, because the listeners are still told which player it was.
    IPlayerData* player = controller->Player();
    controller->Unassign();
    Notify<IControllerEventsListener>(eventListeners_,
                                      [&](auto& l) { l.OnControllerUnassigned(controllerId, player); });
}

// When the record's id leads to no held controller, the id is just set to 0. A controller held by
// another player is left alone.
void ServerInputManager::UnassignPlayer(IPlayerData* player) {
    InputController* controller = player != nullptr ? Controller(player->ControllerId()) : nullptr;
    if (controller == nullptr || controller->Player() == nullptr) {
        if (player != nullptr) {
            player->SetControllerId(0);
        }
        return;
    }
    if (controller->Player() == player) {
        UnassignController(controller->ControllerId);
    }
}

void ServerInputManager::RemoveController(std::uint8_t controllerId) {
    InputController* controller = Controller(controllerId);
    if (controller == nullptr) {
        return;
    }
    // Refused only while the player's record still carries this id, so UnassignController or
    // UnassignPlayer normally comes first.
    if (IPlayerData* player = controller->Player();
        player != nullptr && player->ControllerId() == controllerId) {
        Engine::Debug::LogError("Unable to remove controller that has assigned Player!");
        return;
    }
    controllers_.erase(controllerId);
    Notify<IControllerEventsListener>(eventListeners_, [&](auto& l) { l.OnControllerRemoved(controllerId); });
}

void ServerInputManager::HandleClientInput(Netcode::NetworkConnectionToClient& connection,
                                           const InputMessage& message) {
    // Only the sender's own player: nothing in the message names a controller.
    Netcode::NetworkIdentity* playerObject = connection.identity();
    // An empty PlayerDataOf would throw when called, so input is dropped until it is installed.
    if (!connection.isReady() || playerObject == nullptr || !PlayerDataOf) {
        return;
    }
    IPlayerData* player = PlayerDataOf(*playerObject);
    if (player == nullptr) {
        return;
    }
    UpdateClientInput(player->ControllerId(), message);
}

void ServerInputManager::UpdateClientInput(std::uint8_t controllerId, const InputMessage& message) {
    InputController* controller = controllerId != 0 ? Controller(controllerId) : nullptr;
    if (controller == nullptr) {
        Log::Warning("Unknown player Controller ID! " + std::to_string(controllerId));
        return;
    }
    // Stored before the listeners are told, since they receive the controller and read the input
    // from it.
    controller->Store(message);
    RaiseOnInputReceived(controllerId);
}

void ServerInputManager::RaiseOnInputReceived(std::uint8_t controllerId) {
    Notify<IControllerInputListener>(controllerListeners_, [&](IControllerInputListener& listener) {
        if (!listener.IsListeningToController(controllerId)) {
            return;
        }
        // Looked up for each listener, as an earlier one may have removed the controller.
        if (InputController* controller = Controller(controllerId)) {
            listener.OnInputReceived(*controller);
        }
    });
}

void ServerInputManager::Update() {
    const float now = Engine::Time::time();
    std::vector<std::uint8_t> silent;
    for (const auto& [id, controller] : controllers_) {
        // Strictly longer than the limit: with a Timestamp of 10.0, a reading of 11.0 is still in
        // time and 11.5 is silent.
        if (!controller->skipReset && now - controller->Timestamp > ResetControllerMessageTimout) {
            silent.push_back(id);
        }
    }
    // Listeners may add or remove controllers, so the ids are taken first.
    for (const std::uint8_t id : silent) {
        // An id taken above may be gone by now, removed by a listener of an earlier one.
        if (InputController* controller = Controller(id)) {
            controller->Store(InputMessage::Empty);
            RaiseOnInputReceived(id);
        }
    }
}

// Raises no events, and leaves PlayerDataOf installed for the next start.
void ServerInputManager::Clear() {
    controllers_.clear();
    controllerListeners_.clear();
    eventListeners_.clear();
    isInitialized_ = false;
}

void ServerInputManager::OnDestroy() {
    // A duplicate component destroyed while the singleton lives must not wipe the shared state.
    if (instance_.Get() == this || !instance_) {
        instance_ = nullptr;
        Clear();
    }
}

} // namespace Vorn::Networking
