#pragma once

// What a request handler is given besides the request: who sent it, the backend's clock, storage, and a
// place for what must happen only once the request's writes are committed (pushes to other players,
// session changes).

#include "backend/core/Content.h"
#include "backend/core/Database.h"
#include "backend/core/PlayerStore.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Lumio::Backend {

class BackendHost;

class RequestContext {
public:
    RequestContext(BackendHost& host, std::int32_t connection, std::string userId, std::int64_t nowUtcMs)
        : host_(host), connection_(connection), userId_(std::move(userId)), nowUtcMs_(nowUtcMs) {}

    BackendHost& Host() const { return host_; }
    std::int32_t Connection() const { return connection_; }
    // The signed-in sender; empty for a request that needs no sign-in and came before one.
    const std::string& UserId() const { return userId_; }
    std::int64_t NowUtcMs() const { return nowUtcMs_; }

    Database& Db() const;
    PlayerStore& Players() const;
    const Content& GetContent() const;

    // Runs after the answer is sent, only when the request's transaction committed; in order.
    void AfterCommit(std::function<void()> action) { afterCommit_.push_back(std::move(action)); }
    std::vector<std::function<void()>> TakeAfterCommit() { return std::exchange(afterCommit_, {}); }

private:
    BackendHost& host_;
    std::int32_t connection_;
    std::string userId_;
    std::int64_t nowUtcMs_;
    std::vector<std::function<void()>> afterCommit_;
};

} // namespace Lumio::Backend
