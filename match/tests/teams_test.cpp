// Teams: forming teams at match start, the registry following each record's team id, team scores
// spread over the members, and team ids seen from the local player.

#include "MatchWorld.h"
#include "engine/core/Application.h"
#include "match/GameModeSettings.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

class TeamsTest : public Testing::MatchWorld {
protected:
    /// Records in order: one per entry, its ticket the entry ("" for a single player).
    std::vector<PlayerData*> Players(const std::vector<std::string>& tickets) {
        std::vector<PlayerData*> players;
        for (const std::string& ticket : tickets) {
            players.push_back(Ticketed(ticket));
        }
        return players;
    }
    static std::vector<int> TeamIds(const std::vector<PlayerData*>& players) {
        std::vector<int> ids;
        for (const PlayerData* player : players) {
            ids.push_back(player->TeamID());
        }
        return ids;
    }
    GameModeSettings settings;
};

TEST_F(TeamsTest, SortKeepsTicketGroupsTogetherAndFillsTheSmallestTeam) {
    struct Case {
        const char* name;
        std::vector<std::string> tickets;
        std::vector<int> teams;
    };
    const std::vector<Case> cases{
        {"four singles alternate", {"", "", "", ""}, {1, 2, 1, 2}},
        {"a group of three fills team 1", {"g", "g", "g", "", "", ""}, {1, 1, 1, 2, 2, 2}},
        {"two pairs and two singles", {"x", "x", "y", "y", "", ""}, {1, 1, 2, 2, 1, 2}},
        {"five singles end 3 and 2", {"", "", "", "", ""}, {1, 2, 1, 2, 1}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Reset();
        std::vector<PlayerData*> players = Players(row.tickets);
        Teams::Sort(players, settings, false);
        EXPECT_EQ(TeamIds(players), row.teams);
    }
}

TEST_F(TeamsTest, AGroupTooLargeForATeamIsSplit) {
    // Three members fill one team and the fourth is placed like a single player; evening out the
    // sizes then moves one more.
    std::vector<PlayerData*> players = Players({"g", "g", "g", "g"});
    Teams::Sort(players, settings, true);
    EXPECT_EQ(TeamIds(players), (std::vector<int>{1, 1, 1, 2}));
    Reset();
    players = Players({"g", "g", "g", "g"});
    Teams::Sort(players, settings, false);
    EXPECT_EQ(Teams::GetTeam(1)->Players.size(), 2u);
    EXPECT_EQ(Teams::GetTeam(2)->Players.size(), 2u);
}

TEST_F(TeamsTest, APlayerNoTeamCanTakeIsDestroyed) {
    std::vector<PlayerData*> players = Players({"", "", "", "", "", "", ""});
    Teams::Sort(players, settings, false);
    int placed = 0;
    int dropped = 0;
    for (PlayerData* player : players) {
        if (player->gameObject()->IsDestroyRequested()) {
            ++dropped;
            EXPECT_EQ(player->TeamID(), 0);
        } else {
            ++placed;
        }
    }
    EXPECT_EQ(placed, 6);
    EXPECT_EQ(dropped, 1);
    EXPECT_TRUE(players.back()->gameObject()->IsDestroyRequested());
}

TEST_F(TeamsTest, TooFewPlayersWriteNoTeam) {
    std::vector<PlayerData*> players = Players({""});
    Teams::Sort(players, settings, false);
    EXPECT_EQ(players[0]->TeamID(), 0);
}

TEST_F(TeamsTest, TheRegistryFollowsTheRecordsTeamId) {
    PlayerData* record = Record();
    std::vector<std::uint8_t> raised;
    ModeEventsBase::OnPlayerTeamChanged.Add([&](PlayerData*, std::uint8_t team) { raised.push_back(team); });

    record->SetTeamID(1);
    record->SetTeamID(2);
    EXPECT_TRUE(Teams::GetTeam(1)->Players.empty());
    EXPECT_EQ(Teams::GetTeam(2)->Players, std::vector<PlayerData*>{record});

    // The same id raises nothing and puts a missing entry back.
    Teams::GetTeam(2)->Players.clear();
    record->SetTeamID(2);
    EXPECT_EQ(Teams::GetTeam(2)->Players, std::vector<PlayerData*>{record});

    record->SetTeamID(0);
    EXPECT_TRUE(Teams::GetTeam(2)->Players.empty());
    EXPECT_EQ(raised, (std::vector<std::uint8_t>{1, 2, 0}));
    // The registry keeps its teams sorted by id.
    Teams::GetTeam(5);
    Teams::GetTeam(3);
    std::vector<int> ids;
    for (const Team* team : Teams::List()) {
        ids.push_back(team->Id);
    }
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 5}));
}

TEST_F(TeamsTest, NoTeamOutlivesTheEnginesShutdown) {
    // A record a team holds under another id than its own is not taken off at its destruction: the next
    // match (the next test) would read it freed, unless the teams go with the engine.
    PlayerData* record = Record();
    record->SetTeamID(1);
    Teams::GetTeam(2)->Players.push_back(record);
    Engine::Application::Shutdown();
    EXPECT_TRUE(Teams::List().empty());
    EXPECT_TRUE(Teams::Dict().empty());
}

TEST_F(TeamsTest, AnIgnoredRecordJoinsNoTeamList) {
    PlayerData* clone = Record();
    clone->SetIsIgnored(true);
    int raised = 0;
    ModeEventsBase::OnPlayerTeamChanged.Add([&](PlayerData*, std::uint8_t) { ++raised; });
    clone->SetTeamID(1);
    EXPECT_EQ(clone->TeamID(), 1);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(Teams::GetTeam(1)->Players.empty());
    EXPECT_TRUE(PlayerData::Created.empty());

    PlayerData* later = Record();
    later->SetTeamID(1);
    later->SetIsIgnored(true);
    EXPECT_TRUE(PlayerData::Created.empty());
    EXPECT_EQ(Teams::GetTeam(1)->Players, std::vector<PlayerData*>{later});
}

TEST_F(TeamsTest, TeamScoresAreSpreadOverTheMembers) {
    Team* team = Teams::GetTeam(1);
    PlayerData* first = Record();
    PlayerData* second = Record();
    first->SetTeamID(1);
    second->SetTeamID(1);
    first->SetScore(3.0f);

    EXPECT_FALSE(team->RemoveFromTotalScore(4.0f, 0.0f));
    EXPECT_FLOAT_EQ(first->Score(), 0.0f);
    EXPECT_FLOAT_EQ(second->Score(), 0.0f);

    PlayerData* third = Record();
    third->SetTeamID(1);
    EXPECT_TRUE(team->AddToTotalScore(-3.0f));
    for (PlayerData* player : {first, second, third}) {
        EXPECT_FLOAT_EQ(player->Score(), 1.0f);
    }
    EXPECT_FALSE(Teams::GetTeam(4)->AddToTotalScore(2.0f));
    EXPECT_TRUE(team->RemoveFromTotalScore(1.5f, 0.0f));
    EXPECT_FLOAT_EQ(team->GetTotalScore(), 1.5f);
}

TEST_F(TeamsTest, TheLeadingTeamIsTheLowerIdOnEqualTotals) {
    float best = -1.0f;
    EXPECT_EQ(Teams::GetHighestScoredTeam(best), nullptr);
    EXPECT_EQ(best, 0.0f);

    PlayerData* blue = Record();
    PlayerData* red = Record();
    blue->SetTeamID(1);
    red->SetTeamID(2);
    blue->SetScore(-2.0f);
    red->SetScore(-2.0f);
    EXPECT_EQ(Teams::GetHighestScoredTeam(best)->Id, 1);
    EXPECT_EQ(best, -2.0f);
    red->SetScore(-1.0f);
    EXPECT_EQ(Teams::GetHighestScoredTeam(best)->Id, 2);
}

TEST_F(TeamsTest, TeamIdsSeenFromTheLocalTeam) {
    struct Case {
        int local;
        std::vector<int> seen;
    };
    for (const Case& row : {Case{3, {0, 2, 3, 1, 4}}, Case{1, {0, 1, 2, 3, 4}}, Case{2, {0, 2, 1, 3, 4}},
                            Case{0, {0, 1, 2, 3, 4}}}) {
        SCOPED_TRACE(row.local);
        std::vector<int> seen;
        for (int id = 0; id <= 4; ++id) {
            seen.push_back(
                Teams::LocalizedIndex(static_cast<std::uint8_t>(id), static_cast<std::uint8_t>(row.local)));
        }
        EXPECT_EQ(seen, row.seen);
    }
    // Without a local player (a dedicated server) every id stays.
    EXPECT_EQ(Teams::GetLocalizedIndex(3), 3);
}

} // namespace
} // namespace Vorn::Gameplay
