#include "apps/vorn-server/OrchestrationBridge.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "netplay/ClusterManager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Server {
namespace {

using Lumio::Shared::Queries::AllocationState;

// Every allocation change as the cluster's listeners see it, with the assignment they could read then.
struct Seen {
    AllocationState state;
    std::string mode;
    std::string scene;
    bool operator==(const Seen&) const = default;
};

TEST(OrchestrationBridgeTest, TheClusterHoldsTheAssignmentAndFollowsTheStandInsStates) {
    struct Case {
        const char* mode;
        const char* scene;
        std::vector<Seen> seen;
    };
    // With no mode the cluster goes from Ready straight to Shutdown; with "brawl" an Allocated
    // step comes between. That entry already carries mode and scene, so both have to be in place
    // before the state change is announced.
    const Case cases[] = {
        {"", "", {{AllocationState::Ready, "", ""}, {AllocationState::Shutdown, "", ""}}},
        {"brawl",
         "Rooftop",
         {{AllocationState::Ready, "", ""},
          {AllocationState::Allocated, "brawl", "Rooftop"},
          {AllocationState::Shutdown, "brawl", "Rooftop"}}},
    };
    for (const Case& c : cases) {
        Engine::Testing::EngineScope engine;
        Services::StandInOrchestrator orchestrator({{"P1", "P2"}, {"T1"}, c.mode, c.scene});
        OrchestrationBridge bridge(orchestrator);
        auto* cluster = Engine::GameObject::Create("Cluster")->AddComponent<Networking::ClusterManager>();
        ASSERT_TRUE(bridge.Attached());
        EXPECT_EQ(cluster->AssignedUsers.Value, (std::vector<std::string>{"P1", "P2"}));
        EXPECT_EQ(cluster->AssignedTickets.Value, std::vector<std::string>{"T1"});
        EXPECT_EQ(cluster->AllocationState.Value, AllocationState::Scheduled);
        ASSERT_TRUE(cluster->GameServer.Value.has_value());
        EXPECT_EQ(cluster->GameServer.Value->status, "Scheduled");

        std::vector<Seen> seen;
        // Added after the Scheduled check, so the record starts with Ready.
        cluster->AllocationState.OnUpdated.Add([&](AllocationState state, AllocationState) {
            seen.push_back({state, cluster->AssignedMode.Value, cluster->AssignedScene.Value});
        });
        cluster->SetReady();
        // The repeated call must announce nothing: the first row makes three calls yet expects two
        // entries.
        cluster->SetReady();
        cluster->Shutdown();
        EXPECT_EQ(seen, c.seen) << c.mode;
        EXPECT_EQ(cluster->GameServer.Value->status, "Shutdown");
    }
    // Checked outside the loop because each bridge is destroyed at the end of its iteration.
    EXPECT_EQ(Networking::IOrchestrationProvider::Current(), nullptr) << "each bridge uninstalls itself";
}

} // namespace
} // namespace Vorn::Server
