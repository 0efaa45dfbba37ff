/*
 * Binds a controller to a player record and empties the stored input when a different player is
 * bound or the binding ends, so the next player does not start with the last one's buttons held.
 */
#include "netplay/InputController.h"

#include "engine/core/Time.h"

namespace Vorn::Networking {

void InputController::Assign(IPlayerData* player) {
    if (player == Player()) {
        return;
    }
    player_ = player;
    // The Ref reads as null once the object is destroyed. The flag is needed because a record that
    // is no engine object leaves the Ref null too.
    auto* object = dynamic_cast<Engine::Object*>(player);
    playerIsObject_ = object != nullptr;
    playerLife_ = object;
    if (player != nullptr) {
        player->SetControllerId(ControllerId);
    }
    Store(InputMessage::Empty);
}

void InputController::Unassign() {
    if (IPlayerData* player = Player(); player != nullptr && player->ControllerId() == ControllerId) {
        player->SetControllerId(0);
    }
    player_ = nullptr;
    playerLife_ = nullptr;
    playerIsObject_ = false;
    Store(InputMessage::Empty);
}

void InputController::Store(const InputMessage& message) {
    message.CopyTo(Message);
    Timestamp = Engine::Time::time();
}

IPlayerData* InputController::Player() const {
    if (playerIsObject_ && !playerLife_) {
        return nullptr;
    }
    return player_;
}

} // namespace Vorn::Networking
