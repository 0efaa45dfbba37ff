#pragma once

// The whole stand-in backend: its database, content, the server end and every service, composed once.
// Used by the lumio-backend program and by the tests that run the backend as the game meets it.

#include "backend/core/BackendHost.h"
#include "backend/core/BackendSettings.h"
#include "backend/core/Database.h"
#include "models/utility/Result.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace Lumio::Backend {

class LumioBackendServices;

struct LumioBackendConfig {
    // The SQLite file; ":memory:" for a database that lives as long as the backend.
    std::filesystem::path database;
    BackendSettings settings;
};

class LumioBackend {
public:
    // Opens the database (creating it when missing) and loads the content; an error names what failed.
    static Utility::Result<std::unique_ptr<LumioBackend>> Create(const LumioBackendConfig& config,
                                                                 BackendHost::UtcClock utcNow = {});
    ~LumioBackend();
    LumioBackend(const LumioBackend&) = delete;
    LumioBackend& operator=(const LumioBackend&) = delete;

    bool Start(std::uint16_t port, const std::string& bindAddress = "0.0.0.0") {
        return host_->Start(port, bindAddress);
    }
    std::uint16_t Port() const { return host_->Port(); }
    // One pass: connections, records and the services' timed work.
    void Update();
    // How long the program's pump sleeps when a pass left nothing waiting.
    static constexpr std::chrono::microseconds kIdleSleep{500};
    // The program's pump on the calling thread: passes until `stop` is set, sleeping kIdleSleep whenever
    // nothing waits.
    void Run(const std::atomic<bool>& stop);

    BackendHost& Host() { return *host_; }
    // Received events that the last Update left for the next (it handles at most 100): a pump goes on
    // at once instead of sleeping while some wait.
    bool HasWaitingEvents() { return host_->Server().Server().Pending() > 0; }
    LumioBackendServices& Services() { return *services_; }

private:
    LumioBackend(std::unique_ptr<Database> db, std::unique_ptr<BackendHost> host);

    std::unique_ptr<Database> db_;
    std::unique_ptr<BackendHost> host_;
    std::unique_ptr<LumioBackendServices> services_;
    static constexpr std::int64_t kPruneIntervalMs = 100;

    std::int64_t lastTickMs_ = 0;
    std::int64_t lastPruneMs_ = 0;
    bool pruneBacklog_ = false;
};

} // namespace Lumio::Backend
