#pragma once
// The pose replicator: sends the position, rotation and scale of a list of nodes (targets) from the
// authority to the clients that observe the object, one compact message per object, and plays them back
// on each client a little behind the authority's time.
//
// The owner sets `targets` before the object wakes (or before a later Initialize). On a pure client the
// targets' bodies become kinematic (continuous detection turned speculative) and their colliders are
// disabled, since the authority moves them. Only pure clients apply received poses; a host's objects are
// the authority's own. A body that would pass the 1000-byte message buffer is refused with a log line.

#include "engine/core/Ref.h"
#include "netplay/NetworkSerializer.h"
#include "netplay/TransformSyncProcessor.h"
#include "netplay/TransformSyncSettings.h"

#include <vector>

namespace Netcode {
class NetworkManager;
}

namespace Vorn::Networking {

class NetworkTransform : public NetworkSerializer<NetworkTransform> {
    ENGINE_TYPE("Vorn.Networking.NetworkTransform")
public:
    static constexpr int MaxBodySize = 1000;

    NetworkTransform() = default;
    /// Copies take the designer values and the targets (remapped into the copy by Instantiate).
    NetworkTransform& operator=(const NetworkTransform& other);

    CallbackMethod m_SendMethod = CallbackMethod::OnLateUpdate;
    CallbackMethod m_SynchMethod = CallbackMethod::OnUpdate;
    float m_SendInterval = 0.0f;
    bool disableColliders = true;
    bool rigidsToKinematic = true;
    std::vector<TransformSyncSettings> targets;
    bool disabledSynchronization = false;
    std::vector<TransformSyncProcessor> Processors;
    double receivedOwnerTime = -1.0;
    float timeCorrectionSpeed = 0.2f;
    float snapTimeThreshold = 1.0f;
    int receivedStatesCounter = 0;

    int ChannelId() const override { return 1; }
    CallbackMethod SendMethod() const override { return m_SendMethod; }
    void SetSendMethod(CallbackMethod method) override { m_SendMethod = method; }
    float SendInterval() const override { return m_SendInterval; }
    void SetSendInterval(float seconds) override { m_SendInterval = seconds; }
    bool SendServerTick() const override { return true; }
    bool DiscardOldMessages() const override { return true; }
    /// Messages per second a receiver counts before it trusts its time estimate.
    int SendRate() const;

    /// Tunes a pure client's bodies and colliders, and builds one processor per target.
    void Initialize();
    /// Authority: sends every listener a full state at once, so clients snap instead of interpolating.
    void SendInitial();
    /// Pure client: runs every processor's sync step.
    virtual void Synchronize();

    /// The estimate of the authority's clock now, in seconds.
    double ApproximateNetworkTimeOnOwner() const;
    void SetApproximateNetworkTimeOnOwner(double seconds);

    bool Serialize(Netcode::NetworkWriter& writer, bool initial) override;
    void Deserialize(Netcode::NetworkReader& reader, Netcode::NetworkConnection& connection) override;

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnPureClientSetUp() override { Initialize(); }

private:
    void TunePureClient();

    double ownerTime_ = 0.0;
    double ownerTimeSetAt_ = 0.0;
    bool oversizeLogged_ = false;
    Engine::Ref<Netcode::NetworkManager> manager_;
};

} // namespace Vorn::Networking
