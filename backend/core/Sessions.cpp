/*
 * Keeps two maps in step, sessions by connection and connections by user, so a lookup works from
 * either side. Opening goes through closing first, to clear the connection's old entries. Both
 * maps are changed before the listeners run, so one that asks who is online gets the state after
 * the change.
 */
#include "backend/core/Sessions.h"

#include "models/utility/Logger.h"

#include <exception>

namespace Lumio::Backend {

void Sessions::Open(Session session) {
    Close(session.connection);
    // The user id is copied here, before the move below takes the session's strings.
    byUser_.emplace(session.userId, session.connection);
    const std::int32_t connection = session.connection;
    const auto opened = byConnection_.emplace(connection, std::move(session)).first;
    // A listener may close or reopen this connection: it gets its own copy of the session.
    const Session copy = opened->second;
    Raise(OnOpened, copy);
}

void Sessions::Close(std::int32_t connection) {
    const auto found = byConnection_.find(connection);
    if (found == byConnection_.end()) {
        return;
    }
    const Session ended = std::move(found->second);
    byConnection_.erase(found);
    // The user's other connections stay: with 4 and 9 open, closing 4 leaves the user online on 9.
    auto [first, last] = byUser_.equal_range(ended.userId);
    for (auto it = first; it != last; ++it) {
        if (it->second == connection) {
            byUser_.erase(it);
            break;
        }
    }
    Raise(OnClosed, ended);
}

void Sessions::Raise(const std::vector<std::function<void(const Session&)>>& listeners, const Session& session) {
    for (const auto& listener : listeners) {
        try {
            listener(session);
        } catch (const std::exception& error) {
            Utility::Logger::Exception(error);
        }
    }
}

const Session* Sessions::Find(std::int32_t connection) const {
    const auto found = byConnection_.find(connection);
    return found == byConnection_.end() ? nullptr : &found->second;
}

std::vector<std::int32_t> Sessions::ConnectionsOf(const std::string& userId) const {
    std::vector<std::int32_t> connections;
    auto [first, last] = byUser_.equal_range(userId);
    for (auto it = first; it != last; ++it) {
        connections.push_back(it->second);
    }
    return connections;
}

} // namespace Lumio::Backend
