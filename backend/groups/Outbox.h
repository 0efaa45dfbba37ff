#pragma once

// Pushes gathered while a request changes groups, sent only once its writes are committed (or at once
// by whoever runs outside a request and has committed itself).

#include "backend/core/BackendHost.h"
#include "backend/core/RequestContext.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Lumio::Backend::Groups {

class Outbox {
public:
    // To every connection the user is signed in on, except `exceptConnection`.
    template <Messaging::MessageType T>
    void ToUser(std::string userId, T message, std::int32_t exceptConnection = -1) {
        sends_.push_back(
            [userId = std::move(userId), message = std::move(message), exceptConnection](BackendHost& host) {
                for (const std::int32_t connection : host.GetSessions().ConnectionsOf(userId)) {
                    if (connection != exceptConnection) {
                        host.SendToConnection(connection, message);
                    }
                }
            });
    }

    template <Messaging::MessageType T>
    void ToUsers(const std::vector<std::string>& userIds, const T& message,
                 std::int32_t exceptConnection = -1) {
        for (const std::string& userId : userIds) {
            ToUser(userId, message, exceptConnection);
        }
    }

    // Hands the pushes to the request: they go out after its answer, when it committed.
    void SendAfterCommit(RequestContext& context) {
        if (sends_.empty()) {
            return;
        }
        context.AfterCommit([sends = std::move(sends_), &host = context.Host()] {
            for (const auto& send : sends) {
                send(host);
            }
        });
        sends_.clear();
    }

    void SendNow(BackendHost& host) {
        for (const auto& send : std::exchange(sends_, {})) {
            send(host);
        }
    }

private:
    std::vector<std::function<void(BackendHost&)>> sends_;
};

} // namespace Lumio::Backend::Groups
