// The match's backend reporter on this device: where it removes itself, when it reports the start, and
// that no report leaves without a match id. Reports that reach the backend are tested with the arena.

#include "StateMachineWorld.h"
#include "engine/core/Testing.h"
#include "foundation/core/GameEvents.h"
#include "foundation/storage/LocalData.h"
#include "foundation/tools/ToolsInvoke.h"
#include "match/MatchBackendManager.h"
#include "match/MatchResultMessage.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

// Checks when the match backend reporter removes itself and when it tries to report, reading both
// from its captured error lines. No test here gets a report out, so the line logged at the point
// where a report stops shows that it was attempted, and an empty list shows that it was not. The
// order in which the reporter, the mode and the host connection come to be is what most tests
// vary.
class PracticeMode : public ModeManagerBase {
    ENGINE_TYPE("Tests.PracticeMode")
public:
    // Set in the constructor, so an instance already carries the practice mode before its status
    // first changes.
    PracticeMode() { m_GameplayMode = GameplayMode::Practice; }
};

class BackendReportTest : public Testing::StateMachineTest {
protected:
    void SetUp() override {
        StateMachineTest::SetUp();
        // The match id is static and outlives a test. Clearing it on both sides keeps the id one
        // test sets from changing the errors another expects.
        Game::LocalData::MatchID.reset();
    }
    void TearDown() override {
        Game::LocalData::MatchID.reset();
        StateMachineTest::TearDown();
    }
    MatchBackendManager* Reporter() {
        return Engine::GameObject::Create("reporter")->AddComponent<MatchBackendManager>();
    }
    std::vector<std::string> Errors() const { return log.Messages(Engine::LogType::Error); }

    // A fixture member is built before SetUp runs, so lines logged during set-up are captured too.
    Engine::Testing::LogCapture log;
};

TEST_F(BackendReportTest, AHeadlessServerDropsTheReporter) {
    Engine::Application::SetCommandLine({"-batchmode"});
    ASSERT_TRUE(a.ConnectHost(server));
    Engine::Ref<MatchBackendManager> reporter(Reporter());
    Step();
    EXPECT_FALSE(reporter);
    // With the reporter gone, going active does not even log the missing match id.
    StartManager()->SetStatus(MatchStatus::Active);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(BackendReportTest, APracticeMatchNeverReports) {
    ASSERT_TRUE(a.ConnectHost(server));
    Spawn<PracticeMode>(Template<PracticeMode>("practice"))->SetStatus(MatchStatus::Active);
    // Drops what spawning the mode may have logged, so the comparison below sees the reporter's
    // line alone.
    log.Clear();
    Engine::Ref<MatchBackendManager> reporter(Reporter());
    Step();
    EXPECT_FALSE(reporter);
    EXPECT_EQ(Errors(),
              std::vector<std::string>{"MatchBackendManager was created for GameplayMode.Practice"});
}

TEST_F(BackendReportTest, WithoutAMatchIdNothingIsReported) {
    ASSERT_TRUE(a.ConnectHost(server));
    Reporter();
    StartManager()->SetStatus(MatchStatus::Active);
    MatchResultMessage result;
    SharedUtility::Tools::SafeInvoke(Game::GameEvents::OnMatchResultReceived, result);
    // One line for the start of the match and one for the result: each attempt checks the id on
    // its own.
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Match ID is Unassigned", "Match ID is Unassigned"}));
}

TEST_F(BackendReportTest, AReporterMadeDuringActiveReportsTheStartAtOnce) {
    ASSERT_TRUE(a.ConnectHost(server));
    StartManager()->SetStatus(MatchStatus::Active);
    EXPECT_TRUE(Errors().empty());
    Reporter();
    // There is no step between making the reporter and this check, so the attempt happens while
    // the component is being added.
    EXPECT_EQ(Errors(), std::vector<std::string>{"Match ID is Unassigned"});
}

TEST_F(BackendReportTest, OnlyActiveOnAMachineWithAClientStartsAReport) {
    Reporter();
    StartManager();
    // A dedicated server without a client of its own.
    manager->SetStatus(MatchStatus::Active);
    EXPECT_TRUE(Errors().empty());
    ASSERT_TRUE(a.ConnectHost(server));
    for (MatchStatus status : {MatchStatus::Preparation, MatchStatus::Finished}) {
        manager->SetStatus(status);
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_F(BackendReportTest, WithAMatchIdButNoBackendManagerTheReportIsDropped) {
    ASSERT_TRUE(a.ConnectHost(server));
    Game::LocalData::MatchID = "L.ABCDE";
    Reporter();
    StartManager()->SetStatus(MatchStatus::Active);
    // With an id set, the attempt passes the id check and stops at the next one.
    EXPECT_EQ(Errors(), std::vector<std::string>{"MatchBackendManager: no backend manager to report to"});
}

} // namespace
} // namespace Vorn::Gameplay
