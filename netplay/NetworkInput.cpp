/*
 * Each frame the local player's buttons and steering directions are gathered into one reused
 * message, which is compared with a copy of the last one sent to decide whether it goes out.
 * Update holds the conditions for sending, and SendInput relies on them.
 */
#include "netplay/NetworkInput.h"

#include "engine/core/GameObject.h"
#include "engine/input/VirtualInput.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkTime.h"
#include "netplay/NetworkSteeringAssist.h"

#include <utility>

namespace Vorn::Networking {

std::uint8_t NetworkInput::ControllerId() const {
    const IPlayerData* data = Player != nullptr ? Player->Data() : nullptr;
    return data != nullptr ? data->ControllerId() : 0;
}

void NetworkInput::Awake() {
    MonoSpawnable::Awake();
    // The designer's value is only the starting one; later changes go through SetSteeringAssist.
    steeringAssist_ = enableSteeringAssist;
}

NetworkSteeringAssist* NetworkInput::steering() const {
    return steering_.Get();
}

void NetworkInput::OnStartLocalPlayer() {
    // Only the local player gets this component, so steering() finds none on other players'
    // objects.
    steering_ = gameObject()->AddComponent<NetworkSteeringAssist>();
}

void NetworkInput::Update() {
    // Nothing goes before the authority's controller id has reached this client.
    if (Netcode::NetworkClient::Active() != nullptr && Player != nullptr && Player->isLocalPlayer() &&
        ControllerId() != 0) {
        SendInput();
    }
}

void NetworkInput::SendInput() {
    NetworkSteeringAssist* assist = steering_.Get();
    if (assist != nullptr) {
        // Runs before the assist's directions are read below.
        assist->UpdateInput();
    }
    const std::pair<PackedInput, const char*> buttons[] = {{PackedInput::Jump, "jump"},
                                                           {PackedInput::Dive, "dive"},
                                                           {PackedInput::Lift, "lift"},
                                                           {PackedInput::Hit, "hit"},
                                                           {PackedInput::Super, "super"}};
    for (const auto& [flag, name] : buttons) {
        // Input keeps its flags between frames, so a released button must be written as false too.
        Input.SetFlag(flag, Engine::VirtualInput::GetButton(name));
    }
    const Engine::Vector3 direction = assist != nullptr ? assist->direction : Engine::Vector3();
    Input.move = {direction.x, direction.z};
    if (Engine::VirtualInput::GetButton("aim")) {
        const Engine::Vector3 aim = assist != nullptr ? assist->aimDirection : Engine::Vector3();
        Input.SetFlag(PackedInput::AimByteXZ, true);
        Input.aim = {aim.x, 0.0f, aim.z};
    } else {
        // Only the flag is cleared; Input.aim keeps its last value.
        Input.SetFlag(PackedInput::AimByteXZ, false);
    }
    const double now = Netcode::NetworkTime::LocalTime();
    // Both conditions must hold to stay silent: unchanged input sent at 10.0 is held back at 10.5
    // and sent again at 10.8, while a change goes out at once.
    if (Input.IsEqualTo(LastSentInput) && now - lastSentTimestamp < ResendInterval) {
        return;
    }
    Input.CopyTo(LastSentInput);
    lastSentTimestamp = now;
    // Active() is not tested here because Update has already done so.
    Netcode::NetworkClient::Active()->Send(Input, 1);
}

} // namespace Vorn::Networking
