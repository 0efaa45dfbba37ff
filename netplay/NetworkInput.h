#pragma once
// On every player object; only the local player's sends. Each frame it builds its InputMessage from
// the on-screen kit's buttons and the steering assist's directions and sends it to the authority on the
// unreliable channel when it changed, or at least every 0.7 s, and only once the player has a
// controller id. A paint weapon of the same client may write its aim data into Input before it goes.

#include "engine/core/Ref.h"
#include "engine/curves/AnimationCurve.h"
#include "foundation/core/MonoSpawnable.h"
#include "netplay/INetworkPlayer.h"
#include "netplay/InputMessage.h"

#include <cstdint>

namespace Vorn::Networking {

class NetworkSteeringAssist;

class NetworkInput : public SharedUtility::MonoSpawnable<NetworkInput> {
    ENGINE_TYPE("Vorn.Networking.NetworkInput")
public:
    /// Seconds after which unchanged input is sent again.
    static constexpr double ResendInterval = 0.7;

    /// The player record's controller id, or 0 without a player or record.
    virtual std::uint8_t ControllerId() const;
    /// Called by the player when it starts as this machine's local player.
    void OnStartLocalPlayer();
    void Setup(INetworkPlayer* player) { Player = player; }
    bool SteeringAssist() const { return steeringAssist_; }
    void SetSteeringAssist(bool on) { steeringAssist_ = on; }
    NetworkSteeringAssist* steering() const;

    /// Response of each stick axis; designer-set.
    Engine::AnimationCurve analogueEasing = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    bool enableSteeringAssist = true;
    INetworkPlayer* Player = nullptr;
    InputMessage Input;
    InputMessage LastSentInput;
    double lastSentTimestamp = 0.0;

protected:
    void Awake() override;
    void Update() override;

private:
    void SendInput();

    bool steeringAssist_ = true;
    Engine::Ref<NetworkSteeringAssist> steering_;
};

} // namespace Vorn::Networking
