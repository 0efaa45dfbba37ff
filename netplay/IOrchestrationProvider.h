#pragma once
// The server-orchestration service as a dedicated server sees it: it feeds the cluster's tracked values
// (allocation, assignments, its game-server record) and hears when the server is ready and when it is
// going away. The services folder installs the real one at start-up; none is installed on phones, and
// without one the dedicated-server components remove themselves.

#include <map>
#include <string>

namespace Vorn::Networking {

class ClusterManager;

/// The orchestrator's record of this game server.
struct GameServerRecord {
    std::string name;
    std::map<std::string, std::string> labels;
    std::string status;

    bool operator==(const GameServerRecord&) const = default;
};

class IOrchestrationProvider {
public:
    virtual ~IOrchestrationProvider() = default;

    /// The cluster manager has woken: from now on the provider writes its tracked values.
    virtual void Attach(ClusterManager& cluster) = 0;
    /// The cluster manager is going away: no more writes.
    virtual void Detach(ClusterManager& cluster) = 0;
    /// The server has signed in to the backend and can take a match.
    virtual void Ready() = 0;
    /// The server is stopping.
    virtual void Shutdown() = 0;

    /// The installed provider, or null (phones, tests without one). The installer keeps it alive.
    static IOrchestrationProvider* Current() { return current_; }
    static void Install(IOrchestrationProvider* provider) { current_ = provider; }

private:
    static inline IOrchestrationProvider* current_ = nullptr;
};

} // namespace Vorn::Networking
