#pragma once
// The server-orchestration stand-in for local runs and tests: what an orchestrator would tell one game
// server process, taken from the process's settings. The server starts Scheduled with its assigned users
// and tickets; it turns Ready when it says so, and is Allocated at once after that only when a mode or
// scene was assigned (nothing else would allocate it); the stop signal turns it Shutdown. Each change is
// reported to the listener. Main thread.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Services {

/// Same values as the backend's allocation states.
enum class OrchestratedState { Scheduled = 0, Ready = 1, Allocated = 2, Shutdown = 3 };

std::string_view ToString(OrchestratedState state);

struct OrchestrationAssignment {
    std::vector<std::string> users;
    std::vector<std::string> tickets;
    std::string mode;
    std::string scene;

    /// A comma-separated list with its entries trimmed; empty entries are dropped.
    static std::vector<std::string> SplitList(std::string_view text);
};

class StandInOrchestrator {
public:
    using Listener = std::function<void(OrchestratedState state)>;

    explicit StandInOrchestrator(OrchestrationAssignment assignment);

    OrchestratedState State() const { return state_; }
    const OrchestrationAssignment& Assignment() const { return assignment_; }
    /// Raised after every change of state.
    void SetListener(Listener listener) { listener_ = std::move(listener); }

    /// The server can take a match: Ready, then Allocated when a mode or scene is assigned. Only from
    /// Scheduled; later calls change nothing.
    void MarkReady();
    /// The stop signal: Shutdown, once.
    void RequestShutdown();

private:
    void Enter(OrchestratedState state);

    OrchestrationAssignment assignment_;
    OrchestratedState state_ = OrchestratedState::Scheduled;
    Listener listener_;
};

} // namespace Services
