/*
 * Passes state changes from the orchestrator to whichever cluster manager is attached, and ready
 * and shut-down requests the other way. The constructor registers a listener that leads to
 * OnState, which writes to the manager's tracked values; with no manager attached a change is only
 * logged. Attach therefore publishes the current state itself.
 */
#include "apps/vorn-server/OrchestrationBridge.h"

#include "engine/core/Log.h"
#include "netplay/ClusterManager.h"

#include <string>
#include <unistd.h>

namespace Vorn::Server {

OrchestrationBridge::OrchestrationBridge(Services::StandInOrchestrator& orchestrator)
    : orchestrator_(orchestrator) {
    orchestrator_.SetListener([this](Services::OrchestratedState state) { OnState(state); });
    Install(this);
}

OrchestrationBridge::~OrchestrationBridge() {
    // The listener captures this, so it must go before the bridge does: the orchestrator is only
    // referenced and can outlive it.
    orchestrator_.SetListener({});
    // A provider installed since then stays in place.
    if (Current() == this) {
        Install(nullptr);
    }
}

void OrchestrationBridge::Attach(Networking::ClusterManager& cluster) {
    cluster_ = &cluster;
    const Services::OrchestrationAssignment& assignment = orchestrator_.Assignment();
    cluster.GameServer.TryUpdateValue(Networking::GameServerRecord{
        "vorn-server-" + std::to_string(::getpid()), {}, std::string(ToString(orchestrator_.State()))});
    cluster.AssignedUsers.TryUpdateValue(assignment.users);
    cluster.AssignedTickets.TryUpdateValue(assignment.tickets);
    // Cast by number: both enums must give each state the same value.
    cluster.AllocationState.TryUpdateValue(
        static_cast<Lumio::Shared::Queries::AllocationState>(orchestrator_.State()));
}

void OrchestrationBridge::Detach(Networking::ClusterManager& cluster) {
    // A late call from a manager already replaced by another Attach leaves the newer one
    // connected.
    if (cluster_ == &cluster) {
        cluster_ = nullptr;
    }
}

void OrchestrationBridge::Ready() {
    orchestrator_.MarkReady();
}

void OrchestrationBridge::Shutdown() {
    orchestrator_.RequestShutdown();
}

void OrchestrationBridge::OnState(Services::OrchestratedState state) {
    Engine::Debug::Log("Allocation state " + std::string(ToString(state)));
    if (cluster_ == nullptr) {
        return;
    }
    if (cluster_->GameServer.Value) {
        Networking::GameServerRecord record = *cluster_->GameServer.Value;
        record.status = std::string(ToString(state));
        cluster_->GameServer.TryUpdateValue(std::move(record));
    }
    if (state == Services::OrchestratedState::Allocated) {
        // The assignment is there before the allocation is announced, as its listeners read it.
        cluster_->AssignedMode.TryUpdateValue(orchestrator_.Assignment().mode);
        cluster_->AssignedScene.TryUpdateValue(orchestrator_.Assignment().scene);
    }
    cluster_->AllocationState.TryUpdateValue(static_cast<Lumio::Shared::Queries::AllocationState>(state));
}

} // namespace Vorn::Server
