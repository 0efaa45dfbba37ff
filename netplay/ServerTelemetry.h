#pragma once
// Streams the authority's frame rates and per-second traffic to the developer connections every
// m_sendRate seconds on the unreliable channel; on a client with ReceiveServerTelemetry, Message holds the
// last figures received. A client asks to be a developer connection when it connects, or at start when
// it is already connected (a scene loaded after the connection was made).

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "netplay/FPSTracker.h"
#include "netplay/MessageListeners.h"
#include "netplay/TelemtryMessage.h"

namespace Netcode {
class NetworkManager;
}

namespace Vorn::Networking {

class ServerTelemetry : public Engine::Behaviour, public IClientListener<TelemtryMessage> {
    ENGINE_TYPE("Vorn.Networking.ServerTelemetry")
public:
    float m_sendRate = 0.1f;
    bool m_receiveServerTelemetry = false;

    bool ReceiveServerTelemetry() const { return m_receiveServerTelemetry; }
    void SetReceiveServerTelemetry(bool value);

    /// Sent on the authority; the last one received on a client.
    TelemtryMessage Message;
    /// Whether Message holds figures received from the authority (not just its reset values).
    bool HasReceived() const { return received_; }

    void OnClientReceive(Netcode::NetworkConnection& connection, TelemtryMessage& message) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnClientConnectedEvent();

    Engine::Ref<FPSTracker> fpsTracker;
    Engine::Ref<Netcode::NetworkManager> manager_;
    float lastSentTimestamp = 0.0f;
    bool received_ = false;
};

} // namespace Vorn::Networking
