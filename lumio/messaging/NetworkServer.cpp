#include "lumio/messaging/NetworkServer.h"

#include "lumio/messaging/NetworkKeepAlive.h"
#include "models/utility/Logger.h"

namespace Lumio::Messaging {

using Utility::Logger;

NetworkServer::NetworkServer() : NetworkBase() {
    KeepAlive().MaxMessageCountPerPeriod = MaxMessageCountPerPeriod;
}

NetworkServer::NetworkServer(std::shared_ptr<Handler> handler,
                             std::shared_ptr<NetworkQueryOperator> queryOperator)
    : NetworkBase(std::move(handler), std::move(queryOperator)) {
    KeepAlive().MaxMessageCountPerPeriod = MaxMessageCountPerPeriod;
}

void NetworkServer::Update() {
    NetworkBase::Update();
    if (!KeepAlive().IsTablePassDue()) {
        return; // the table is copied five times a second, not on every pump
    }
    std::vector<std::shared_ptr<NetworkConnection>> table;
    {
        std::lock_guard lock(connectionsMutex_);
        table.reserve(Connections.size());
        for (const auto& [id, connection] : Connections) {
            table.push_back(connection);
        }
    }
    KeepAlive().KeepAlive(table);
}

NetworkConnection* NetworkServer::GetConnection(std::int32_t connectionId) {
    return FindConnection(connectionId).get();
}

void NetworkServer::OnMessageReceived(std::int32_t connectionId) {
    if (const auto connection = FindConnection(connectionId)) {
        connection->OnMessageReceived(Now());
    }
}

void NetworkServer::RaiseOnConnected(std::int32_t connectionId) {
    auto connection = std::make_shared<NetworkConnection>(connectionId, Now());
    {
        std::lock_guard lock(connectionsMutex_);
        if (!Connections.emplace(connectionId, connection).second) {
            Logger::Error("Connection is already exist in dictionary");
            return;
        }
    }
    OnConnected.InvokeGuarded(*connection);
}

void NetworkServer::RaiseOnDisconnected(std::int32_t connectionId) {
    std::shared_ptr<NetworkConnection> removed;
    {
        std::lock_guard lock(connectionsMutex_);
        const auto found = Connections.find(connectionId);
        if (found != Connections.end()) {
            removed = std::move(found->second);
            Connections.erase(found);
        }
    }
    if (!removed) {
        Logger::Warning("Connection is already removed");
        return;
    }
    OnDisconnected.InvokeGuarded(*removed);
}

bool NetworkServer::SendBatch(MessageBatch& batch, bool dispose, const auto& send) {
    bool sent = false;
    if (!batch.IsEmpty()) {
        sent = send(batch.Bytes());
    } else {
        Logger::Error("No batched data to send");
    }
    if (dispose) {
        batch.Dispose();
    }
    return sent;
}

bool NetworkServer::Send(MessageBatch& batch, std::int32_t connection, bool dispose) {
    return SendBatch(batch, dispose,
                     [&](std::span<const std::uint8_t> bytes) { return TransportSend(connection, bytes); });
}

bool NetworkServer::Send(MessageBatch& batch, std::span<const std::int32_t> connections, bool dispose) {
    return SendBatch(batch, dispose,
                     [&](std::span<const std::uint8_t> bytes) { return TransportSend(connections, bytes); });
}

std::shared_ptr<NetworkConnection> NetworkServer::FindConnection(std::int32_t connectionId) const {
    std::lock_guard lock(connectionsMutex_);
    const auto found = Connections.find(connectionId);
    return found == Connections.end() ? nullptr : found->second;
}

std::vector<std::int32_t> NetworkServer::ConnectionIds() const {
    std::lock_guard lock(connectionsMutex_);
    std::vector<std::int32_t> ids;
    ids.reserve(Connections.size());
    for (const auto& [id, connection] : Connections) {
        ids.push_back(id);
    }
    return ids;
}

std::size_t NetworkServer::ConnectionCount() const {
    std::lock_guard lock(connectionsMutex_);
    return Connections.size();
}

} // namespace Lumio::Messaging
