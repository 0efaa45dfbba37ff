#pragma once
// One end of a link between the server and a client.
//
// On the server there is one connection per client (NetworkConnectionToClient, id from 1; the host's
// own client has id 0); on a client, the one connection to the server. A connection carries its ready
// flag (only ready connections are sent object state and may send commands), the local time of its last
// received message, and its player object. Connections are owned by their server or client; hold them by
// id across frames.

#include "engine/core/Ref.h"
#include "netcode/MessagePool.h"
#include "netcode/NetworkMessage.h"
#include "netcode/NetworkWriterPool.h"

#include <cstdint>
#include <span>
#include <string>
#include <unordered_set>

namespace Netcode {

class NetworkIdentity;

class NetworkConnection {
public:
    virtual ~NetworkConnection() = default;
    NetworkConnection(const NetworkConnection&) = delete;
    NetworkConnection& operator=(const NetworkConnection&) = delete;

    int connectionId() const { return connectionId_; }
    bool isReady() const { return isReady_; }
    void SetReady(bool ready) { isReady_ = ready; }
    /// Local network time (seconds) of the last message received on this connection.
    double lastMessageTime() const { return lastMessageTime_; }
    void SetLastMessageTime(double time) { lastMessageTime_ = time; }
    /// The player object; null when none (or destroyed).
    NetworkIdentity* identity() const;
    void SetIdentity(NetworkIdentity* identity);
    virtual std::string address() const { return {}; }
    /// A host's own link, inside one process.
    virtual bool IsLocal() const { return false; }

    /// Sends one encoded frame (or several, back to back) on a channel.
    virtual bool SendBytes(std::span<const std::uint8_t> bytes, int channel) = 0;
    /// Closes the connection; the side that owns it raises its disconnect event.
    virtual void Disconnect() = 0;

    template <Message T>
    bool Send(const T& message, int channel = 0) {
        auto writer = NetworkWriterPool::Get();
        PackMessage(message, *writer);
        return SendBytes(writer->ToSpan(), channel);
    }
    /// Sends a pooled message; with `dispose` it goes back to its pool after the send.
    template <Message T>
    bool Send(T* message, bool dispose, int channel = 0) {
        const bool sent = message != nullptr && Send(*message, channel);
        if (dispose) {
            MessagePool<T>::Release(message);
        }
        return sent;
    }

protected:
    explicit NetworkConnection(int connectionId) : connectionId_(connectionId) {}

private:
    int connectionId_;
    bool isReady_ = false;
    double lastMessageTime_ = 0.0;
    Engine::Ref<NetworkIdentity> identity_;
};

} // namespace Netcode
