/*
 * Supplies a settable player record and a listener that stores what it hears, so that routing can
 * be checked by controller id. Ids reach a record through Make or SetControllerId, and an
 * InputProbe built with the same id gathers the matching messages. Both keep their state in public
 * fields that a test sets or reads directly.
 */
#pragma once
// Fakes of the player record and of an input listener for the input routing tests.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "netplay/ControllerListeners.h"
#include "netplay/IPlayerData.h"
#include "netplay/InputController.h"
#include "netplay/InputMessage.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vorn::Networking::Testing {

class FakePlayerData : public Engine::Behaviour, public IPlayerData {
public:
    // The record is a component of a new game object, which owns it, so a caller must not delete
    // the pointer. The two arguments are stored after AddComponent has returned.
    static FakePlayerData* Make(bool bot = false, std::uint8_t id = 0) {
        auto* record = Engine::GameObject::Create("Player")->AddComponent<FakePlayerData>();
        record->bot = bot;
        record->controllerId = id;
        return record;
    }
    std::uint8_t ControllerId() const override { return controllerId; }
    void SetControllerId(std::uint8_t id) override { controllerId = id; }
    bool IsBot() const override { return bot; }
    std::string PlayerID() const override { return playerId; }
    std::uint32_t NetworkId() const override { return netId; }
    std::uint8_t TeamID() const override { return teamId; }
    std::uint16_t Hitpoints() const override { return hitpoints; }
    INetworkPlayer* NetPlayer() const override { return nullptr; }
    void SetIsConnected(bool value) override { connected = value; }
    void SetCharacterDestroyTimestamp(float time) override { characterDestroyedAt = time; }
    // Destroys the whole game object and this component with it; the pointer from Make must not be
    // used afterwards.
    void NetworkDestroy() override { Engine::Object::Destroy(gameObject()); }

    std::uint8_t controllerId = 0;
    bool bot = false;
    std::string playerId;
    std::uint32_t netId = 0;
    std::uint8_t teamId = 0;
    std::uint16_t hitpoints = 0;
    bool connected = false;
    // Negative until a timestamp is stored, which tells an untouched record from one stamped at 0.
    float characterDestroyedAt = -1.0f;
};

/// Records the input received for one controller id.
class InputProbe : public IControllerInputListener {
public:
    explicit InputProbe(std::uint8_t controller) : id(controller) {}
    bool IsListeningToController(std::uint8_t controllerId) override { return controllerId == id; }
    void OnInputReceived(InputController& input) override {
        // Each call stores its own message object, so the entries form a history in order of
        // arrival and do not refer to the controller's Message.
        InputMessage copy;
        input.Message.CopyTo(copy);
        received.push_back(copy);
    }

    std::uint8_t id;
    std::vector<InputMessage> received;
};

} // namespace Vorn::Networking::Testing
