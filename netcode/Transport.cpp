#include "netcode/Transport.h"

#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "netcode/ProcessOrder.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <enet/enet.h>

namespace Netcode {

namespace {
// ENet's packet throttle reads a late acknowledgement as congestion and then drops unreliable packets at
// the sender; a busy frame delays every acknowledgement, so poses and shot statuses went missing on
// a perfect link. Unreliable packets are lost only where the network loses them (or the simulator).
// Set once the handshake is through: each side takes the other's throttle settings during it.
void KeepEveryUnreliablePacket(ENetPeer& peer) {
    peer.packetThrottleDeceleration = 0;
    peer.packetThrottle = ENET_PEER_PACKET_THROTTLE_SCALE;
}

// ENet's global set-up is counted so that servers and clients in one process share it.
int& EnetUsers() {
    static int users = 0;
    return users;
}

bool AcquireEnet() {
    if (EnetUsers() == 0 && enet_initialize() != 0) {
        Engine::Debug::LogError("ENet could not be initialised");
        return false;
    }
    ++EnetUsers();
    return true;
}

void ReleaseEnet() {
    if (EnetUsers() > 0 && --EnetUsers() == 0) {
        enet_deinitialize();
    }
}

int IdOf(const ENetPeer* peer) {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(peer->data));
}

// A stopped transport finishes in the frame's network update, after the server's and the client's.
constexpr int TransportLingerOrder = ClientUpdateOrder + 1;
} // namespace

Transport::Transport() = default;

void Transport::SetMaximumPacketSize(std::size_t bytes) {
    maximumPacketSize_ = bytes;
    ApplyPacketLimit();
}

void Transport::ApplyPacketLimit() {
    // ENet itself drops what is far too large; a message just over the limit still arrives, so the
    // receiver can tell its sender off and close the link.
    if (host_ != nullptr) {
        host_->maximumPacketSize = maximumPacketSize_ * 2;
    }
}

Transport::~Transport() {
    Close();
}

double Transport::Now() const {
    if (clock_) {
        return clock_();
    }
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

bool Transport::Listen(std::uint16_t port, std::size_t maxConnections) {
    Close();
    if (!AcquireEnet()) {
        return false;
    }
    ENetAddress address{};
    address.host = ENET_HOST_ANY;
    address.port = port;
    host_ = enet_host_create(&address, std::max<std::size_t>(1, maxConnections), ChannelCount, 0, 0);
    if (host_ == nullptr) {
        Engine::Debug::LogError("Server could not listen on port " + std::to_string(port));
        ReleaseEnet();
        return false;
    }
    ApplyPacketLimit();
    ENetAddress bound{};
    enet_socket_get_address(host_->socket, &bound);
    localPort_ = bound.port;
    client_ = false;
    randomState_ = simulation_.seed == 0 ? 1 : simulation_.seed;
    return true;
}

bool Transport::Connect(const std::string& address, std::uint16_t port) {
    Close();
    if (!AcquireEnet()) {
        return false;
    }
    host_ = enet_host_create(nullptr, 1, ChannelCount, 0, 0);
    if (host_ == nullptr) {
        Engine::Debug::LogError("Client could not create its socket");
        ReleaseEnet();
        return false;
    }
    ApplyPacketLimit();
    ENetAddress target{};
    const std::string name = address == "localhost" ? "127.0.0.1" : address;
    if (enet_address_set_host(&target, name.c_str()) != 0) {
        Engine::Debug::LogError("Unknown host: " + address);
        Close();
        return false;
    }
    target.port = port;
    ENetPeer* peer = enet_host_connect(host_, &target, ChannelCount, 0);
    if (peer == nullptr) {
        Engine::Debug::LogError("Client could not connect to " + address);
        Close();
        return false;
    }
    client_ = true;
    peer->data = reinterpret_cast<void*>(std::intptr_t{0});
    peers_.assign(1, {0, peer});
    randomState_ = simulation_.seed == 0 ? 1 : simulation_.seed;
    return true;
}

void Transport::SendHeld() {
    // In due order, so the reliable channel keeps its order; what has no peer left goes nowhere.
    std::stable_sort(held_.begin(), held_.end(), [](const Held& a, const Held& b) { return a.due < b.due; });
    for (auto& held : held_) {
        ENetPeer* peer = PeerOf(held.connectionId);
        if (peer == nullptr) {
            const auto draining = draining_.find(held.connectionId);
            peer = draining != draining_.end() ? draining->second : nullptr;
        }
        if (peer == nullptr) {
            enet_packet_destroy(held.packet);
        } else {
            SendNow(peer, held.channel, held.packet);
        }
    }
    held_.clear();
    lastReliableDue_.clear();
}

bool Transport::Settled() const {
    if (!held_.empty() || !draining_.empty()) {
        return false;
    }
    // A peer told to close while data ENet has sent it is unacknowledged would drop that data on its side
    // (ENet clears what it has not yet handed over when the close arrives). Acknowledged means handed over.
    for (std::size_t i = 0; i < host_->peerCount; ++i) {
        ENetPeer& peer = host_->peers[i];
        if (peer.state != ENET_PEER_STATE_CONNECTED && peer.state != ENET_PEER_STATE_DISCONNECT_LATER) {
            continue;
        }
        if (!enet_list_empty(&peer.sentReliableCommands) || !enet_list_empty(&peer.outgoingCommands)) {
            return false;
        }
    }
    return true;
}

void Transport::Stop() {
    if (host_ == nullptr || stopping_) {
        return;
    }
    if (polling_ > 0) {
        stopRequested_ = true;
        return;
    }
    stopRequested_ = false;
    enet_host_flush(host_);
    if (Settled()) {
        Close();
        return;
    }
    // Every connection closes as a close during a run does: after what is held and queued for it is
    // through. The host reports nothing more meanwhile.
    while (!peers_.empty()) {
        Disconnect(peers_.back().first);
    }
    enet_host_flush(host_);
    double lastDue = Now();
    for (const auto& held : held_) {
        lastDue = std::max(lastDue, held.due);
    }
    stopDeadline_ = lastDue + CloseGrace;
    stopping_ = true;
    localPort_ = 0;
    Engine::PlayerLoop::Add(UpdatePoint, Engine::Action<>::Bind<&Transport::Linger>(this),
                            TransportLingerOrder);
}

void Transport::Linger() {
    if (!stopping_ || host_ == nullptr) {
        return;
    }
    ReleaseDue();
    enet_host_flush(host_);
    Service(nullptr);
    if (Settled() || Now() >= stopDeadline_) {
        Close();
    }
}

void Transport::Close() {
    if (host_ == nullptr) {
        return;
    }
    if (stopping_) {
        Engine::PlayerLoop::Remove(UpdatePoint, Engine::Action<>::Bind<&Transport::Linger>(this));
        stopping_ = false;
    }
    SendHeld();
    // What is queued goes out first; then every peer, closing ones included, is told at once, since the
    // host is about to go.
    enet_host_flush(host_);
    for (auto& [id, peer] : peers_) {
        enet_peer_disconnect_now(peer, 0);
    }
    for (ENetPeer* peer : closing_) {
        enet_peer_disconnect_now(peer, 0);
    }
    for (auto& [id, peer] : draining_) {
        enet_peer_disconnect_now(peer, 0);
    }
    peers_.clear();
    closing_.clear();
    draining_.clear();
    enet_host_destroy(host_);
    host_ = nullptr;
    localPort_ = 0;
    nextConnectionId_ = 1;
    stopRequested_ = false;
    ReleaseEnet();
}

std::vector<std::pair<int, ENetPeer*>>::const_iterator Transport::FindPeer(int connectionId) const {
    const auto it = std::lower_bound(peers_.begin(), peers_.end(), connectionId,
                                     [](const auto& entry, int id) { return entry.first < id; });
    return it != peers_.end() && it->first == connectionId ? it : peers_.end();
}

ENetPeer* Transport::PeerOf(int connectionId) const {
    const auto it = FindPeer(connectionId);
    return it == peers_.end() ? nullptr : it->second;
}

int Transport::Register(ENetPeer* peer) {
    if (client_) {
        return 0;
    }
    const int id = nextConnectionId_++;
    peer->data = reinterpret_cast<void*>(static_cast<std::intptr_t>(id));
    // Ids only grow, so the table stays sorted.
    peers_.emplace_back(id, peer);
    return id;
}

void Transport::Forget(ENetPeer* peer) {
    const int id = IdOf(peer);
    const auto it = FindPeer(id);
    if (it != peers_.end() && it->second == peer) {
        peers_.erase(it);
    }
    lastReliableDue_.erase(id);
    // A forgotten peer's id is never reused, so held packets for it are dropped at send time.
    peer->data = reinterpret_cast<void*>(std::intptr_t{-1});
}

double Transport::NextRandom() {
    // xorshift64*: the simulator's own sequence, the same on every machine.
    randomState_ ^= randomState_ >> 12;
    randomState_ ^= randomState_ << 25;
    randomState_ ^= randomState_ >> 27;
    const std::uint64_t value = randomState_ * 2685821657736338717ull;
    return static_cast<double>(value >> 11) * (1.0 / 9007199254740992.0);
}

bool Transport::SendNow(ENetPeer* peer, int channel, ENetPacket* packet) {
    const std::size_t length = packet->dataLength;
    if (enet_peer_send(peer, static_cast<enet_uint8>(channel), packet) != 0) {
        enet_packet_destroy(packet);
        return false;
    }
    ++counters_.packetsSent;
    counters_.bytesSent += length;
    return true;
}

namespace {
enet_uint32 PacketFlags(int channel) {
    return channel == Transport::ReliableChannel ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNSEQUENCED;
}
} // namespace

bool Transport::CanSend(int channel, std::span<const std::uint8_t> bytes) const {
    if (host_ == nullptr || stopping_ || channel < 0 || channel >= ChannelCount) {
        return false;
    }
    if (bytes.size() > maximumPacketSize_) {
        Engine::Debug::LogError("Message of " + std::to_string(bytes.size()) +
                                " bytes is larger than the limit of " + std::to_string(maximumPacketSize_));
        return false;
    }
    return true;
}

bool Transport::Send(std::span<const int> connectionIds, int channel, std::span<const std::uint8_t> bytes) {
    if (simulation_.enabled || connectionIds.size() == 1) {
        bool all = true;
        for (const int id : connectionIds) {
            all = Send(id, channel, bytes) && all;
        }
        return all;
    }
    if (!CanSend(channel, bytes)) {
        return false;
    }
    ENetPacket* packet = nullptr;
    bool all = true;
    for (const int id : connectionIds) {
        ENetPeer* peer = PeerOf(id);
        if (peer == nullptr) {
            all = false;
            continue;
        }
        if (packet == nullptr) {
            packet = enet_packet_create(bytes.data(), bytes.size(), PacketFlags(channel));
            if (packet == nullptr) {
                return false;
            }
        }
        // ENet counts the peers holding the packet and frees it after the last is done with it.
        if (enet_peer_send(peer, static_cast<enet_uint8>(channel), packet) != 0) {
            all = false;
            continue;
        }
        ++counters_.packetsSent;
        counters_.bytesSent += bytes.size();
    }
    if (packet != nullptr && packet->referenceCount == 0) {
        enet_packet_destroy(packet);
    }
    return all;
}

bool Transport::Send(int connectionId, int channel, std::span<const std::uint8_t> bytes) {
    if (!CanSend(channel, bytes)) {
        return false;
    }
    ENetPeer* peer = PeerOf(connectionId);
    if (peer == nullptr) {
        return false;
    }
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), PacketFlags(channel));
    if (packet == nullptr) {
        return false;
    }
    if (!simulation_.enabled) {
        return SendNow(peer, channel, packet);
    }
    if (channel != ReliableChannel && simulation_.loss > 0.0 && NextRandom() < simulation_.loss) {
        enet_packet_destroy(packet);
        return true;
    }
    double due = Now() + simulation_.latency + simulation_.jitter * NextRandom();
    if (channel == ReliableChannel) {
        // Reliable packets keep their order: none leaves before the one sent ahead of it.
        auto& last = lastReliableDue_[connectionId];
        due = std::max(due, last);
        last = due;
    }
    held_.push_back(Held{due, connectionId, channel, packet});
    return true;
}

void Transport::Disconnect(int connectionId) {
    ENetPeer* peer = PeerOf(connectionId);
    if (peer == nullptr) {
        return;
    }
    const bool holding = std::any_of(held_.begin(), held_.end(),
                                     [&](const Held& held) { return held.connectionId == connectionId; });
    if (holding) {
        // The simulated link still carries packets sent before the close (a last reason): the peer takes
        // no more sends and reports nothing more, and closes once they are out.
        peers_.erase(FindPeer(connectionId));
        draining_[connectionId] = peer;
        return;
    }
    Forget(peer);
    closing_.push_back(peer);
    enet_peer_disconnect_later(peer, 0);
}

void Transport::CloseDrained() {
    for (auto it = draining_.begin(); it != draining_.end();) {
        const int id = it->first;
        const bool holding = std::any_of(held_.begin(), held_.end(),
                                         [&](const Held& held) { return held.connectionId == id; });
        if (holding) {
            ++it;
            continue;
        }
        ENetPeer* peer = it->second;
        it = draining_.erase(it);
        lastReliableDue_.erase(id);
        peer->data = reinterpret_cast<void*>(std::intptr_t{-1});
        closing_.push_back(peer);
        enet_peer_disconnect_later(peer, 0);
    }
}

void Transport::ReleaseDue() {
    if (held_.empty()) {
        return;
    }
    const double now = Now();
    // Stable: packets due at the same time leave in the order they were sent.
    std::stable_sort(held_.begin(), held_.end(), [](const Held& a, const Held& b) { return a.due < b.due; });
    std::size_t sent = 0;
    for (; sent < held_.size() && held_[sent].due <= now; ++sent) {
        ENetPeer* peer = PeerOf(held_[sent].connectionId);
        if (peer == nullptr) {
            const auto draining = draining_.find(held_[sent].connectionId);
            peer = draining != draining_.end() ? draining->second : nullptr;
        }
        if (peer == nullptr) {
            enet_packet_destroy(held_[sent].packet);
        } else {
            SendNow(peer, held_[sent].channel, held_[sent].packet);
        }
    }
    held_.erase(held_.begin(), held_.begin() + static_cast<std::ptrdiff_t>(sent));
    if (!draining_.empty()) {
        CloseDrained();
    }
}

std::string Transport::Address(int connectionId) const {
    ENetPeer* peer = PeerOf(connectionId);
    if (peer == nullptr) {
        return {};
    }
    char text[64] = {};
    if (enet_address_get_host_ip(&peer->address, text, sizeof text) != 0) {
        return {};
    }
    return text;
}

TransportEndpoint Transport::ServerEndpoint() const {
    if (!IsActive() || !client_) {
        return {};
    }
    ENetPeer* peer = PeerOf(0);
    if (peer == nullptr) {
        return {};
    }
    TransportEndpoint endpoint;
    endpoint.address = Address(0);
    endpoint.port = peer->address.port;
    return endpoint;
}

std::string Transport::ToString() const {
    if (!IsActive()) {
        return "ENet (inactive)";
    }
    if (!client_) {
        return "ENet server on port " + std::to_string(localPort_);
    }
    const TransportEndpoint endpoint = ServerEndpoint();
    return "ENet client to " + endpoint.address + ":" + std::to_string(endpoint.port);
}

void Transport::Flush() {
    if (host_ == nullptr) {
        return;
    }
    if (stopping_) {
        Linger();
        return;
    }
    ReleaseDue();
    enet_host_flush(host_);
}

void Transport::Poll(const Engine::Action<const TransportEvent&>& handler) {
    if (host_ == nullptr) {
        return;
    }
    if (stopping_) {
        Linger();
        return;
    }
    // Held packets wait for the flush: leaving here, early in the frame, they would skip the wait for the
    // send point that every other packet of this side has, and a round trip would be uneven.
    ++polling_;
    Service(&handler);
    --polling_;
    if (stopRequested_ && polling_ == 0) {
        Stop();
    }
}

void Transport::Service(const Engine::Action<const TransportEvent&>* handler) {
    ENetEvent event{};
    // Bounded, so a flood cannot hold the frame forever; what is left waits for the next poll.
    for (int budget = 10000; budget > 0 && !stopRequested_ && enet_host_service(host_, &event, 0) > 0;
         --budget) {
        switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT: {
            if (handler == nullptr) {
                // A stopped host takes no one new.
                event.peer->data = reinterpret_cast<void*>(std::intptr_t{-1});
                enet_peer_disconnect_now(event.peer, 0);
                break;
            }
            KeepEveryUnreliablePacket(*event.peer);
            const int id = Register(event.peer);
            (*handler)(TransportEvent{TransportEventType::Connected, id, 0, {}});
            break;
        }
        case ENET_EVENT_TYPE_RECEIVE: {
            const int id = IdOf(event.peer);
            ++counters_.packetsReceived;
            counters_.bytesReceived += event.packet->dataLength;
            if (handler != nullptr && id >= 0 && PeerOf(id) == event.peer) {
                (*handler)(TransportEvent{TransportEventType::Data,
                                          id,
                                          event.channelID,
                                          {event.packet->data, event.packet->dataLength}});
            }
            enet_packet_destroy(event.packet);
            break;
        }
        case ENET_EVENT_TYPE_DISCONNECT: {
            const int id = IdOf(event.peer);
            if (const auto draining = draining_.find(id);
                draining != draining_.end() && draining->second == event.peer) {
                // The other side went first: what the link still held for it is lost with it.
                draining_.erase(draining);
                std::erase_if(held_, [&](const Held& held) {
                    if (held.connectionId != id) {
                        return false;
                    }
                    enet_packet_destroy(held.packet);
                    return true;
                });
                lastReliableDue_.erase(id);
                event.peer->data = reinterpret_cast<void*>(std::intptr_t{-1});
                break;
            }
            if (id >= 0 && PeerOf(id) == event.peer) {
                Forget(event.peer);
                if (handler != nullptr) {
                    (*handler)(TransportEvent{TransportEventType::Disconnected, id, 0, {}});
                }
            }
            break;
        }
        case ENET_EVENT_TYPE_NONE:
            break;
        }
    }
}

} // namespace Netcode
