#pragma once
// Hands the orchestration stand-in's assignment and state changes to the cluster manager's tracked
// values, and its ready and shut-down calls back to the stand-in. Installed for the whole run; main
// thread.

#include "netplay/IOrchestrationProvider.h"
#include "services/StandInOrchestrator.h"

namespace Vorn::Server {

class OrchestrationBridge : public Networking::IOrchestrationProvider {
public:
    explicit OrchestrationBridge(Services::StandInOrchestrator& orchestrator);
    ~OrchestrationBridge() override;
    OrchestrationBridge(const OrchestrationBridge&) = delete;
    OrchestrationBridge& operator=(const OrchestrationBridge&) = delete;

    void Attach(Networking::ClusterManager& cluster) override;
    void Detach(Networking::ClusterManager& cluster) override;
    void Ready() override;
    void Shutdown() override;

    bool Attached() const { return cluster_ != nullptr; }

private:
    void OnState(Services::OrchestratedState state);

    Services::StandInOrchestrator& orchestrator_;
    Networking::ClusterManager* cluster_ = nullptr;
};

} // namespace Vorn::Server
