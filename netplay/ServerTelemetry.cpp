/*
 * Samples frame rates and traffic on the authority and sends them to the developer clients at a
 * fixed pace; on a client it stores the last sample received. Both roles share Message: Update
 * refills it before each send, and OnClientReceive overwrites it. A client gets figures only when
 * it is registered on the channel and has asked to be a developer connection.
 */
#include "netplay/ServerTelemetry.h"

#include "engine/core/Find.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkManager.h"
#include "netcode/NetworkServer.h"
#include "netplay/CommunicationChannel.h"
#include "netplay/DeveloperChannel.h"
#include "netplay/DiagnosticChannels.h"

#include <algorithm>
#include <limits>

namespace Vorn::Networking {

namespace {
// Rounded half to even, its low 8 bits.
std::uint8_t FpsByte(float fps) {
    // 59.5 and 60.5 both give 60; 300 gives 44, as only the low byte is kept.
    return static_cast<std::uint8_t>(Engine::Mathf::ToIntSaturated(Engine::Mathf::RoundHalfEven(fps)) & 0xFF);
}

// Capped at 2147483647, so a huge count cannot turn negative in the signed field.
std::int32_t Packets(std::uint64_t count) {
    return static_cast<std::int32_t>(
        std::min<std::uint64_t>(count, std::numeric_limits<std::int32_t>::max()));
}
} // namespace

void ServerTelemetry::Awake() {
    fpsTracker = Engine::FindObjectOfType<FPSTracker>();
    DiagnosticChannels::Listen();
    // Applies the starting value, which SetReceiveServerTelemetry would ignore as unchanged.
    CommunicationChannel<TelemtryMessage>::SetRegistered(this, m_receiveServerTelemetry);
}

void ServerTelemetry::Start() {
    manager_ = Netcode::NetworkManager::singleton();
    if (manager_) {
        manager_->OnClientConnected().Add(
            Engine::Action<>::Bind<&ServerTelemetry::OnClientConnectedEvent>(this));
    }
    // The arena comes after the connection: its connected event has passed already.
    if (const Netcode::NetworkClient* client = manager_ ? manager_->client() : nullptr;
        client != nullptr && client->isConnected()) {
        OnClientConnectedEvent();
    }
}

void ServerTelemetry::OnDestroy() {
    SetReceiveServerTelemetry(false);
    if (manager_) {
        manager_->OnClientConnected().Remove(
            Engine::Action<>::Bind<&ServerTelemetry::OnClientConnectedEvent>(this));
    }
}

void ServerTelemetry::SetReceiveServerTelemetry(bool value) {
    if (value == m_receiveServerTelemetry) {
        return;
    }
    m_receiveServerTelemetry = value;
    CommunicationChannel<TelemtryMessage>::SetRegistered(this, value);
}

void ServerTelemetry::OnClientConnectedEvent() {
    if (m_receiveServerTelemetry) {
        DeveloperChannel::ClientSendRegisterMessage(manager_ ? manager_->client() : nullptr);
    }
}

void ServerTelemetry::Update() {
    Netcode::NetworkServer* server = Netcode::NetworkServer::Active();
    const float now = Engine::Time::time();
    // The timestamp stands still while no developer is connected, so the first to join is served
    // at the next update once the interval has passed. At the default rate, a send at 5.0 is
    // followed by one after 5.1.
    if (server == nullptr || DeveloperChannel::DeveloperClients.empty() ||
        !(now > lastSentTimestamp + m_sendRate)) {
        return;
    }
    lastSentTimestamp = now;
    // Without a tracker the frame rates then go out as reset values, not as those of an earlier
    // sample.
    Message.Reset();
    if (fpsTracker) {
        Message.minFps = FpsByte(fpsTracker->MinFPS());
        Message.avgFps = FpsByte(fpsTracker->AverageFPS());
        Message.maxFps = FpsByte(fpsTracker->MaxFPS());
    }
    const Netcode::Traffic& traffic = server->traffic();
    Message.packetsSentPerSecond = Packets(traffic.packetsSentPerSecond);
    Message.upSpeedPerSecond = static_cast<float>(traffic.bytesSentPerSecond);
    Message.packetsReceivedPerSecond = Packets(traffic.packetsReceivedPerSecond);
    Message.downSpeedPerSecond = static_cast<float>(traffic.bytesReceivedPerSecond);
    // Each message is a full sample, so one lost on the way is made good by the next.
    CommunicationChannel<TelemtryMessage>::ServerSend(Message, DeveloperChannel::DeveloperClients, 1);
}

void ServerTelemetry::OnClientReceive(Netcode::NetworkConnection& /*connection*/, TelemtryMessage& message) {
    // Copied because Message outlives this call; received_ then stays true for the life of the
    // component, even after a disconnect.
    message.CopyTo(Message);
    received_ = true;
}

} // namespace Vorn::Networking
