// Checkpoint rewards, the finish and the ranking scores on a dedicated server.

#include "RaceWorld.h"
#include "engine/core/Testing.h"

#include <gtest/gtest.h>
#include <tuple>

namespace Vorn::Gameplay::Testing {
namespace {

using Pass = std::tuple<PlayerData*, RaceCheckpoint*, int>;

// Keeps each announced pass with its player, checkpoint and reward, so that a test can check the
// announcements apart from the scores.
class RaceScoring : public RaceWorld {
protected:
    void SetUp() override {
        RaceWorld::SetUp();
        StartHub();
        RaceModeEvents::OnPlayerReachedCheckpoint.Add(
            [this](PlayerData* player, RaceCheckpoint* checkpoint, int reward) {
                passes.emplace_back(player, checkpoint, reward);
            });
    }
    std::vector<Pass> passes;
};

TEST_F(RaceScoring, TheFirstThreeThroughACheckpointEarnItsRewardsOnce) {
    RaceCheckpoint* checkpoint = Checkpoint(1, false);
    std::vector<PlayerData*> players = Ranked(4);
    // The first player comes through twice; the fourth distinct player is past the rewards.
    for (PlayerData* player : {players[0], players[1], players[0], players[2], players[3]}) {
        checkpoint->Pass(*player);
    }
    // The repeated pass uses up no reward: the third distinct player still earns 1, although it is
    // the fourth to come through.
    EXPECT_EQ(players[0]->Score(), 3.0f);
    EXPECT_EQ(players[1]->Score(), 2.0f);
    EXPECT_EQ(players[2]->Score(), 1.0f);
    EXPECT_EQ(players[3]->Score(), 0.0f);
    // Five passes give four announcements. The repeat is silent, while the fourth player is
    // announced with a reward of 0.
    EXPECT_EQ(passes, (std::vector<Pass>{{players[0], checkpoint, 3},
                                         {players[1], checkpoint, 2},
                                         {players[2], checkpoint, 1},
                                         {players[3], checkpoint, 0}}));
    // The slots hold net ids in order of passing, and a player without a reward takes none.
    EXPECT_EQ(checkpoint->rewardedPlayers,
              (std::vector<std::uint32_t>{players[0]->netId(), players[1]->netId(), players[2]->netId()}));
}

struct FinishCase {
    // Also becomes the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    // Scales the finisher's and the runners' points alike.
    int multiplier;
    int finisher;   // index of the finishing player among four
    bool hasRecord; // whether the finisher is in the progress list
    // Expected scores in the order in which Ranked returned the players.
    std::vector<float> scores;
};

class RaceFinish : public RaceScoring, public ::testing::WithParamInterface<FinishCase> {};

// The finisher gets the number of records minus its index, times the multiplier. Each remaining
// runner gets the number of runners behind it, times the multiplier. In the case "third" the
// finisher at index 2 of 4 gets 4 - 2 = 2, and the other three get 2, 1 and 0. The reward of an
// ordinary checkpoint does not come on top.
TEST_P(RaceFinish, AFinisherScoresByItsPlaceAndTheRunnersFromLastPlace) {
    const FinishCase& row = GetParam();
    StartManager(row.multiplier);
    RaceCheckpoint* finish = Checkpoint(3, true);
    std::vector<PlayerData*> players = Ranked(4);
    if (!row.hasRecord) {
        // The record goes before the pass, so the finish finds none for this player. Erasing by
        // index relies on the list standing in the order of the returned players.
        PlayerProgress::List.erase(PlayerProgress::List.begin() + row.finisher);
    }
    finish->Pass(*players[static_cast<std::size_t>(row.finisher)]);
    std::vector<float> scores;
    for (PlayerData* player : players) {
        scores.push_back(player->Score());
    }
    EXPECT_EQ(scores, row.scores);
    // Later updates of the standing leave the finisher's score as it was fixed.
    PlayerProgress::List[0].progress = 0.0f;
    // Reversing moves the leader from index 0 to 3. Scored anew by its place it would drop from 4
    // to 1, so an unchanged score shows that it was fixed at the finish.
    std::reverse(PlayerProgress::List.begin(), PlayerProgress::List.end());
    SharedUtility::Tools::SafeInvoke(PlayerProgress::OnListUpdated);
    EXPECT_EQ(players[static_cast<std::size_t>(row.finisher)]->Score(),
              row.scores[static_cast<std::size_t>(row.finisher)]);
}

INSTANTIATE_TEST_SUITE_P(
    Places, RaceFinish,
    ::testing::Values(FinishCase{"leader", 1, 0, true, {4, 2, 1, 0}},
                      FinishCase{"leader_doubled", 2, 0, true, {8, 4, 2, 0}},
                      FinishCase{"third", 1, 2, true, {2, 1, 2, 0}},
                      // Missing from the list: index -1, so (n + 1) times the multiplier with n = 3.
                      FinishCase{"no_record", 1, 3, false, {2, 1, 0, 4}},
                      FinishCase{"no_record_tripled", 3, 3, false, {6, 3, 0, 12}}),
    [](const ::testing::TestParamInfo<FinishCase>& row) { return std::string(row.param.name); });

TEST_F(RaceScoring, PassingAnotherCheckpointLeavesTheRankingAlone) {
    StartManager();
    RaceCheckpoint* middle = Checkpoint(1, false);
    Checkpoint(2, true);
    std::vector<PlayerData*> players = Ranked(2);
    middle->Pass(*players[1]);
    // The 3 is the checkpoint's own reward. Had the ranking run as well, the leader would have 1
    // for the one runner behind it instead of 0.
    EXPECT_EQ(players[1]->Score(), 3.0f);
    EXPECT_EQ(players[0]->Score(), 0.0f);
}

TEST_F(RaceScoring, ListUpdatesScoreRunnersFromLastPlace) {
    StartManager(2);
    Checkpoint(2, true);
    std::vector<PlayerData*> players = Ranked(3);
    SharedUtility::Tools::SafeInvoke(PlayerProgress::OnListUpdated);
    // Two runners behind the leader times the multiplier of 2 gives 4, then 2, and the last gets
    // 0.
    EXPECT_EQ(players[0]->Score(), 4.0f);
    EXPECT_EQ(players[1]->Score(), 2.0f);
    EXPECT_EQ(players[2]->Score(), 0.0f);
}

TEST_F(RaceScoring, TheMatchEndsWhenTheLastHumanFinishesWhileBotsStillRun) {
    StartManager();
    RaceCheckpoint* finish = Checkpoint(3, true);
    PlayerData* first = Player("first");
    PlayerData* second = Player("second");
    PlayerData* bot = Player("bot", true);
    PlayerData* slowBot = Player("slow bot", true);
    PlayerData* ignored = Player("spectator");
    // The spectator is human but never finishes, and the match must end without it.
    ignored->SetIsIgnored(true);
    // No tracker runs here, so the records are entered by hand.
    for (PlayerData* player : {first, second, bot, slowBot}) {
        PlayerProgress::List.push_back({player, 0.5f});
    }
    std::vector<PlayerData*> stopped;
    // Notes the bots whose control is taken away, so the test can see who was stopped and when.
    RaceModeManager::DisableBotController = [&stopped](PlayerData& player) { stopped.push_back(&player); };
    manager->SetMatchStatus(MatchStatus::Active);

    finish->Pass(*bot);
    EXPECT_EQ(stopped, std::vector<PlayerData*>{bot});
    finish->Pass(*first);
    // One human is still running, so neither the bot's finish nor the first human's may end the
    // match.
    EXPECT_EQ(manager->GetMatchStatus(), MatchStatus::Active);
    finish->Pass(*second);
    EXPECT_EQ(manager->GetMatchStatus(), MatchStatus::Finished);
    // The hook ran for the bot that finished, but not for the humans, nor for the slow bot when
    // the match ended.
    EXPECT_EQ(stopped, std::vector<PlayerData*>{bot});
}

TEST_F(RaceScoring, ACourseWithoutAFinishScoresEveryoneAsARunnerAndSaysSoOnce) {
    StartManager();
    std::vector<PlayerData*> players = Ranked(3);
    Engine::Testing::LogCapture log;
    SharedUtility::Tools::SafeInvoke(PlayerProgress::OnListUpdated);
    SharedUtility::Tools::SafeInvoke(PlayerProgress::OnListUpdated);
    // After two updates the leader has 2 and not 4: an update sets the runners' scores and does
    // not add to them.
    EXPECT_EQ(players[0]->Score(), 2.0f);
    EXPECT_EQ(players[1]->Score(), 1.0f);
    EXPECT_EQ(players[2]->Score(), 0.0f);
    // Two updates but a single warning, so a faulty course does not fill the log.
    EXPECT_EQ(log.Messages(Engine::LogType::Warning),
              std::vector<std::string>{
                  "The race course has no final checkpoint: every player is scored as a runner"});
}

} // namespace
} // namespace Vorn::Gameplay::Testing
