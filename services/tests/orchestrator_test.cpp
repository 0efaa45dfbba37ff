#include "services/StandInOrchestrator.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Services {
namespace {

TEST(StandInOrchestratorTest, ListsAreSplitOnCommasWithBlanksDropped) {
    struct Case {
        const char* text;
        std::vector<std::string> entries;
    };
    // In " A1 , B2 ,", the last comma leaves no text behind it, which ends the loop with two
    // trimmed entries.
    const Case cases[] = {
        {"", {}}, {"A1", {"A1"}}, {"A1,B2", {"A1", "B2"}}, {" A1 , B2 ,", {"A1", "B2"}}, {",,  ,", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OrchestrationAssignment::SplitList(c.text), c.entries) << c.text;
    }
}

TEST(StandInOrchestratorTest, ReadyAllocatesOnlyWithAnAssignedModeOrScene) {
    using S = OrchestratedState;
    struct Case {
        const char* mode;
        const char* scene;
        std::vector<S> reported;
    };
    const Case cases[] = {
        {"", "", {S::Ready}},
        {"brawl", "", {S::Ready, S::Allocated}},
        {"", "Rooftop", {S::Ready, S::Allocated}},
    };
    for (const Case& c : cases) {
        // A user and a ticket are assigned in every case, yet the first stops at Ready: they don't
        // allocate the server.
        StandInOrchestrator orchestrator({{"P1"}, {"T1"}, c.mode, c.scene});
        std::vector<S> reported;
        orchestrator.SetListener([&](S state) { reported.push_back(state); });
        // Scheduled is where the server starts, not a change, so no expected list contains it.
        EXPECT_EQ(orchestrator.State(), S::Scheduled);
        orchestrator.MarkReady();
        orchestrator.MarkReady(); // a second sign-in changes nothing
        EXPECT_EQ(reported, c.reported) << c.mode << "/" << c.scene;
        EXPECT_EQ(orchestrator.State(), c.reported.back());
    }
}

TEST(StandInOrchestratorTest, ShutdownIsReportedOnceAndEndsReadiness) {
    StandInOrchestrator orchestrator({});
    std::vector<OrchestratedState> reported;
    orchestrator.SetListener([&](OrchestratedState state) { reported.push_back(state); });
    orchestrator.RequestShutdown();
    orchestrator.RequestShutdown();
    // Shutdown is final, as MarkReady acts from Scheduled alone.
    orchestrator.MarkReady();
    EXPECT_EQ(reported, std::vector<OrchestratedState>{OrchestratedState::Shutdown});
}

} // namespace
} // namespace Services
