#pragma once
// Receivers of a message type on a channel: on the authority, on the client, or both.

namespace Netcode {
class NetworkConnection;
}

namespace Vorn::Networking {

template <class T>
class IMessageListener {
public:
    virtual ~IMessageListener() = default;
};

template <class T>
class IServerListener : public virtual IMessageListener<T> {
public:
    /// Runs in the server's receive, on the main thread; the message is reused after the call.
    virtual void OnServerReceive(Netcode::NetworkConnection& connection, T& message) = 0;
};

template <class T>
class IClientListener : public virtual IMessageListener<T> {
public:
    /// Runs in the client's receive, on the main thread; the message is reused after the call.
    virtual void OnClientReceive(Netcode::NetworkConnection& connection, T& message) = 0;
};

} // namespace Vorn::Networking
