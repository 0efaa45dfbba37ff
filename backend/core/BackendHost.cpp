#include "backend/core/BackendHost.h"

#include "models/utility/Time.h"

namespace Lumio::Backend {

BackendHost::BackendHost(Database& db, Content content, BackendSettings settings, UtcClock utcNow)
    : db_(db), content_(std::move(content)), settings_(std::move(settings)),
      utcNow_(utcNow ? std::move(utcNow) : UtcClock([] { return Utility::Time::UtcNow(); })), players_(db_),
      replies_(db_, settings_.replayWindowMs), group_(db_), idSource_(std::random_device{}()) {
    server_.OnDisconnected.Add(
        Messaging::Listener<void(Messaging::NetworkConnection&)>::Bind<&BackendHost::OnDisconnected>(this));
}

bool BackendHost::Start(std::uint16_t port, const std::string& bindAddress) {
    return server_.Start(port, bindAddress);
}

std::string BackendHost::NewId() {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::uint64_t value = idSource_();
    std::string id(16, '0');
    for (char& digit : id) {
        digit = kDigits[value & 0xF];
        value >>= 4;
    }
    return id;
}

void BackendHost::RunAfterCommit(std::vector<std::function<void()>>& actions) {
    for (auto& action : actions) {
        try {
            action();
        } catch (const std::exception& error) {
            Utility::Logger::Exception(error);
        }
    }
}

bool BackendHost::DropsBeforeAnswer(std::uint16_t requestTypeId, std::int32_t connection) {
    if (dropBeforeAnswer_ != requestTypeId) {
        return false;
    }
    dropBeforeAnswer_.reset();
    server_.TransportDisconnect(connection);
    return true;
}

void BackendHost::OnDisconnected(Messaging::NetworkConnection& connection) {
    // What the session's end does (leaving groups) is written and sent on its own, after the requests
    // before it.
    group_.Finish();
    gameServers_.erase(connection.ConnectionId);
    sessions_.Close(connection.ConnectionId);
}

Database& RequestContext::Db() const {
    return host_.Db();
}

PlayerStore& RequestContext::Players() const {
    return host_.Players();
}

const Content& RequestContext::GetContent() const {
    return host_.GetContent();
}

} // namespace Lumio::Backend
