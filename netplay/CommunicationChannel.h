#pragma once
// One class-wide channel per message type T: installs the library's handler for T on the client and on
// the authority, fans each received T out to the registered listeners (last registered first; a
// listener may unregister itself meanwhile), and sends a T to the server, one connection, a set or all.
//
// The process's active server (NetworkServer::Active) and client (NetworkClient::Active) are used unless
// one is given. A message is serialized once into the channel's writer and that block goes to every
// target. Main thread only; listeners unregister themselves before they go.

#include "engine/core/Log.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkMessage.h"
#include "netcode/NetworkServer.h"
#include "netcode/NetworkWriter.h"
#include "netplay/MessageListeners.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace Vorn::Networking {

template <Netcode::Message T>
class CommunicationChannel {
public:
    static std::uint16_t MessageId() { return Netcode::MessageId<T>(); }

    /// Installs the client-side handler on the client (again on the same client does no harm).
    static void ClientListen(Netcode::NetworkClient* client = Netcode::NetworkClient::Active()) {
        if (client == nullptr) {
            return;
        }
        client->RegisterHandler<T>([](Netcode::NetworkConnection& connection, T& message) {
            ClientHandleMessage(connection, message);
        });
        isClientListening = true;
    }
    static void ServerListen(Netcode::NetworkServer* server = Netcode::NetworkServer::Active()) {
        if (server == nullptr) {
            return;
        }
        server->RegisterHandler<T>([](Netcode::NetworkConnectionToClient& connection, T& message) {
            ServerHandleMessage(connection, message);
        });
        isServerListening = true;
    }

    static void Register(IMessageListener<T>* listener) {
        if (auto* server = dynamic_cast<IServerListener<T>*>(listener)) {
            AddOnce(ServerListeners, server);
        }
        if (auto* client = dynamic_cast<IClientListener<T>*>(listener)) {
            AddOnce(ClientListeners, client);
        }
    }
    static void Unregister(IMessageListener<T>* listener) {
        std::erase(ServerListeners, dynamic_cast<IServerListener<T>*>(listener));
        std::erase(ClientListeners, dynamic_cast<IClientListener<T>*>(listener));
    }
    /// Registers or unregisters the listener.
    static void SetRegistered(IMessageListener<T>* listener, bool registered) {
        if (registered) {
            Register(listener);
        } else {
            Unregister(listener);
        }
    }

    /// To the authority over the client's connection.
    static bool ClientSend(const T& message, int channelId,
                           Netcode::NetworkClient* client = Netcode::NetworkClient::Active()) {
        if (client == nullptr || !client->isConnected() || client->connection() == nullptr) {
            Engine::Debug::LogError("Can't send as Client, NetworkClient is not active " +
                                    std::to_string(MessageId()));
            return false;
        }
        return client->connection()->SendBytes(Pack(message), channelId);
    }

    /// To every connection of the authority.
    static void ServerSend(const T& message, int channelId) {
        Netcode::NetworkServer* server = ActiveServer();
        if (server == nullptr) {
            return;
        }
        const auto bytes = Pack(message);
        for (Netcode::NetworkConnectionToClient* connection : server->Connections()) {
            connection->SendBytes(bytes, channelId);
        }
    }
    static void ServerSend(const T& message, Netcode::NetworkConnection& connection, int channelId) {
        if (ActiveServer() == nullptr) {
            return;
        }
        connection.SendBytes(Pack(message), channelId);
    }
    static void ServerSend(const T& message, std::span<Netcode::NetworkConnection* const> connections,
                           int channelId) {
        if (ActiveServer() == nullptr) {
            return;
        }
        const auto bytes = Pack(message);
        for (Netcode::NetworkConnection* connection : connections) {
            if (connection != nullptr) {
                connection->SendBytes(bytes, channelId);
            }
        }
    }
    /// To the connections with these ids that the authority still has.
    static void ServerSend(const T& message, const std::set<int>& connectionIds, int channelId) {
        Netcode::NetworkServer* server = ActiveServer();
        if (server == nullptr) {
            return;
        }
        const auto bytes = Pack(message);
        for (const int id : connectionIds) {
            if (Netcode::NetworkConnectionToClient* connection = server->Connection(id)) {
                connection->SendBytes(bytes, channelId);
            }
        }
    }

    static void ServerHandleMessage(Netcode::NetworkConnection& connection, T& message) {
        Walk(ServerListeners, [&](IServerListener<T>* l) { l->OnServerReceive(connection, message); });
    }
    static void ClientHandleMessage(Netcode::NetworkConnection& connection, T& message) {
        Walk(ClientListeners, [&](IClientListener<T>* l) { l->OnClientReceive(connection, message); });
    }

    /// Forgets every listener (tests; handlers stay with their server and client).
    static void Reset() {
        ServerListeners.clear();
        ClientListeners.clear();
        isClientListening = false;
        isServerListening = false;
    }

    static inline std::vector<IServerListener<T>*> ServerListeners;
    static inline std::vector<IClientListener<T>*> ClientListeners;
    static inline Netcode::NetworkWriter Writer;
    static inline bool isClientListening = false;
    static inline bool isServerListening = false;

private:
    static Netcode::NetworkServer* ActiveServer() {
        Netcode::NetworkServer* server = Netcode::NetworkServer::Active();
        if (server == nullptr) {
            Engine::Debug::LogError("Can't send as Server, NetworkServer is not active " +
                                    std::to_string(MessageId()));
        }
        return server;
    }
    /// The frame in the channel's writer; valid until the next send of T.
    static std::span<const std::uint8_t> Pack(const T& message) {
        Writer.Reset();
        Netcode::PackMessage(message, Writer);
        return Writer.ToSpan();
    }
    template <class L>
    static void AddOnce(std::vector<L*>& list, L* listener) {
        if (std::find(list.begin(), list.end(), listener) == list.end()) {
            list.push_back(listener);
        }
    }
    template <class L, class F>
    static void Walk(std::vector<L*>& list, F&& call) {
        for (std::size_t i = list.size(); i-- > 0;) {
            if (i < list.size()) {
                call(list[i]);
            }
        }
    }
};

} // namespace Vorn::Networking
