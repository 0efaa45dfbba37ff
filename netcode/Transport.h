#pragma once
// The UDP transport on ENet: channel 0 reliable and ordered, channel 1 unreliable (unsequenced).
//
// One Transport is either a listening server (connection ids from 1) or a client with one connection
// (id 0). Poll delivers connect, data and disconnect events on the caller's thread; data is valid only
// during the callback. Outgoing packets pass through the link simulator when it is on. Counters keep
// totals; NetworkStatistics turns them into per-second figures.

#include "engine/core/Delegate.h"
#include "netcode/LinkSimulation.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;
typedef struct _ENetPacket ENetPacket;

namespace Netcode {

enum class TransportEventType { Connected, Data, Disconnected };

struct TransportEvent {
    TransportEventType type = TransportEventType::Data;
    int connectionId = 0;
    int channel = 0;
    std::span<const std::uint8_t> data;
};

/// Where a client's transport connects: the server's address and port (empty and 0 when unknown).
struct TransportEndpoint {
    std::string address;
    std::uint16_t port = 0;
};

struct TransportCounters {
    std::uint64_t packetsSent = 0;
    std::uint64_t bytesSent = 0;
    std::uint64_t packetsReceived = 0;
    std::uint64_t bytesReceived = 0;
};

class Transport {
public:
    static constexpr int ReliableChannel = 0;
    static constexpr int UnreliableChannel = 1;
    static constexpr int ChannelCount = 2;
    /// Seconds a stopped transport waits for its last packets beyond the simulated delay.
    static constexpr double CloseGrace = 2.0;

    Transport();
    ~Transport();
    Transport(const Transport&) = delete;
    Transport& operator=(const Transport&) = delete;

    /// Listens on all interfaces; port 0 takes a free port (see LocalPort). Logs and returns false on
    /// failure.
    bool Listen(std::uint16_t port, std::size_t maxConnections);
    /// Starts connecting to a server; the Connected event follows in Poll.
    bool Connect(const std::string& address, std::uint16_t port);
    /// Closes every connection as Disconnect does, then the host. While packets are still held or
    /// unacknowledged (a last reason), the host stays open, reporting nothing, and the frame's network
    /// update closes it once they are through, or CloseGrace after the last held one fell due. A peer that
    /// got its close with data ENet had not yet handed over would drop that data, hence the wait.
    void Stop();
    /// Whether the transport listens or connects; false from Stop on, also while it winds down.
    bool IsActive() const { return host_ != nullptr && !stopping_; }
    /// Whether a stopped transport still waits for its last packets to get through.
    bool IsStopping() const { return stopping_; }
    std::uint16_t LocalPort() const { return localPort_; }

    /// Queues bytes on a channel; false for an unknown connection or channel.
    bool Send(int connectionId, int channel, std::span<const std::uint8_t> bytes);
    /// Queues the same bytes for several connections as one packet ENet shares between them (a copy each
    /// while the link simulator is on); false when any of them was not sent.
    bool Send(std::span<const int> connectionIds, int channel, std::span<const std::uint8_t> bytes);
    /// Closes a connection after what is queued for it has gone out, also what the link simulator still
    /// holds for it; no Disconnected event follows for it.
    void Disconnect(int connectionId);
    /// The peer's address as text, or empty.
    std::string Address(int connectionId) const;
    /// A client's server as it connects or is connected; empty and 0 on a server or a stopped transport.
    TransportEndpoint ServerEndpoint() const;
    /// What the transport is and does, for people reading a status line: "ENet server on port 7777",
    /// "ENet client to 127.0.0.1:7777" or "ENet (inactive)".
    std::string ToString() const;

    /// Delivers what arrived. Held packets leave at the flush only, where this side's sends leave.
    void Poll(const Engine::Action<const TransportEvent&>& handler);
    /// Sends what the simulator holds that is due, then everything ENet has queued.
    void Flush();

    LinkSimulation& Simulation() { return simulation_; }
    /// The clock of the simulator, seconds; the library's local clock.
    void SetClock(Engine::Func<double> clock) { clock_ = std::move(clock); }
    void SetMaximumPacketSize(std::size_t bytes);
    std::size_t MaximumPacketSize() const { return maximumPacketSize_; }
    const TransportCounters& Counters() const { return counters_; }

private:
    struct Held {
        double due;
        int connectionId;
        int channel;
        ENetPacket* packet;
    };

    std::vector<std::pair<int, ENetPeer*>>::const_iterator FindPeer(int connectionId) const;
    ENetPeer* PeerOf(int connectionId) const;
    void ApplyPacketLimit();
    int Register(ENetPeer* peer);
    void Forget(ENetPeer* peer);
    bool SendNow(ENetPeer* peer, int channel, ENetPacket* packet);
    bool CanSend(int channel, std::span<const std::uint8_t> bytes) const;
    double Now() const;
    double NextRandom();
    void SendHeld();
    void ReleaseDue();
    void CloseDrained();
    void Service(const Engine::Action<const TransportEvent&>* handler);
    bool Settled() const;
    void Linger();
    void Close();

    ENetHost* host_ = nullptr;
    bool client_ = false;
    std::uint16_t localPort_ = 0;
    int nextConnectionId_ = 1;
    /// Open connections by id, sorted: a search here is on every send.
    std::vector<std::pair<int, ENetPeer*>> peers_;
    std::vector<ENetPeer*> closing_;
    /// Closed connections whose simulated packets are still on their way.
    std::unordered_map<int, ENetPeer*> draining_;
    LinkSimulation simulation_;
    std::uint64_t randomState_ = 0;
    std::vector<Held> held_;
    std::unordered_map<int, double> lastReliableDue_;
    Engine::Func<double> clock_;
    std::size_t maximumPacketSize_ = 64 * 1024;
    TransportCounters counters_;
    int polling_ = 0;
    bool stopRequested_ = false;
    bool stopping_ = false;
    double stopDeadline_ = 0.0;
};

} // namespace Netcode
