#include "lumio/schema/MemberStatusMessages.h"
#include "lumio/schema/tests/RecordBytes.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Lumio::Custom {
namespace {

using namespace Messaging::RecordBytes;
using Modes = std::set<std::string>;
using Skins = std::vector<std::string>;

// A published team status: every later setter starts from a clean IsUpdated.
class TeamStatus : public ::testing::Test {
protected:
    TeamStatus() {
        status.SetPlayerName("Ann")
            .SetHeroLevel(3)
            .SetHeroTrophies(40)
            .SetHeroId("h_a")
            .SetMatchmakerArg("lvl", 3)
            .SetSkinIds(Skins{"s1"})
            .SetSelectedModeIds(Modes{"a", "b"});
        status.OnPublished();
    }

    TeamMemberStatusMessage status;
};

TEST_F(TeamStatus, OnlyRealChangesCountAsUpdates) {
    struct Case {
        const char* name;
        std::function<void(TeamMemberStatusMessage&)> change;
        bool updated;
    };
    const Case cases[] = {
        {"same level", [](auto& s) { s.SetHeroLevel(3); }, false},
        {"other level", [](auto& s) { s.SetHeroLevel(4); }, true},
        {"same trophies", [](auto& s) { s.SetHeroTrophies(40); }, false},
        {"same name", [](auto& s) { s.SetPlayerName("Ann"); }, false},
        {"name differing in case", [](auto& s) { s.SetPlayerName("ann"); }, true},
        {"same hero", [](auto& s) { s.SetHeroId("h_a"); }, false},
        {"nil costume again", [](auto& s) { s.SetCostumeId(std::nullopt); }, false},
        {"empty costume after nil", [](auto& s) { s.SetCostumeId(""); }, true},
        {"paint weapon", [](auto& s) { s.SetPaintWeaponId("pw"); }, true},
        {"paint weapon skin", [](auto& s) { s.SetPaintWeaponSkinId("pws"); }, true},
        {"not ready again", [](auto& s) { s.SetReady(false); }, false},
        {"ready", [](auto& s) { s.SetReady(true); }, true},
        {"same argument", [](auto& s) { s.SetMatchmakerArg("lvl", 3); }, false},
        {"changed argument", [](auto& s) { s.SetMatchmakerArg("lvl", 4); }, true},
        {"new argument", [](auto& s) { s.SetMatchmakerArg("eu-ping", 30); }, true},
        {"remove absent argument", [](auto& s) { s.RemoveMatchmakerArg("eu-ping"); }, false},
        {"remove argument", [](auto& s) { s.RemoveMatchmakerArg("lvl"); }, true},
        {"same skins", [](auto& s) { s.SetSkinIds(Skins{"s1"}); }, false},
        {"more skins",
         [](auto& s) {
             s.SetSkinIds(Skins{"s1", "s2"});
         },
         true},
        {"nil skins", [](auto& s) { s.SetSkinIds(std::nullopt); }, true},
        {"modes in another order",
         [](auto& s) {
             s.SetSelectedModeIds(Modes{"b", "a"});
         },
         false},
        {"fewer modes", [](auto& s) { s.SetSelectedModeIds(Modes{"a"}); }, true},
        {"nil modes on a filled set", [](auto& s) { s.SetSelectedModeIds(std::nullopt); }, true},
    };
    for (const auto& c : cases) {
        TeamMemberStatusMessage copy = status;
        c.change(copy);
        EXPECT_EQ(copy.IsUpdated, c.updated) << c.name;
    }
}

TEST_F(TeamStatus, SettersStoreTheirValuesAndChain) {
    TeamMemberStatusMessage& chained = status.SetHeroLevel(5).SetReady(true).SetSelectedModeIds(std::nullopt);
    EXPECT_EQ(&chained, &status);
    EXPECT_EQ(status.heroLevel, 5);
    EXPECT_TRUE(status.ImReady);
    ASSERT_TRUE(status.selectedModeIds.has_value());
    EXPECT_TRUE(status.selectedModeIds->empty());
    EXPECT_TRUE(status.IsUpdated);
    status.OnPublished();
    EXPECT_FALSE(status.IsUpdated);

    // Nil on an empty set changes nothing.
    status.SetSelectedModeIds(std::nullopt);
    EXPECT_FALSE(status.IsUpdated);
}

TEST_F(TeamStatus, SkinsAreCopied) {
    Skins skins{"s7", "s8"};
    status.SetSkinIds(skins);
    skins[0] = "changed";
    EXPECT_EQ(status.skinIds, (Skins{"s7", "s8"}));
}

TEST(MemberStatus, StatusReadWithNilContainersStillTakesEntries) {
    auto team = Decoded<TeamMemberStatusMessage>(Hex("9b c0 00 00 c0 c2 c0 c0 c0 c0 c0 c0"));
    ASSERT_FALSE(team.matchmakerIntArgs.has_value());
    team.RemoveMatchmakerArg("lvl");
    EXPECT_FALSE(team.IsUpdated);
    team.SetMatchmakerArg("lvl", 2);
    EXPECT_TRUE(team.IsUpdated);
    EXPECT_EQ(team.matchmakerIntArgs->at("lvl"), 2);

    team.OnPublished();
    team.SetSelectedModeIds(Modes{});
    EXPECT_FALSE(team.IsUpdated);
    team.SetSelectedModeIds(Modes{"x"});
    EXPECT_TRUE(team.IsUpdated);
    EXPECT_EQ(team.selectedModeIds, (Modes{"x"}));
}

TEST(MemberStatus, RoomPingValues) {
    RoomMemberStatusMessage room;
    room.SetPingValue("eu-ping", 40);
    EXPECT_TRUE(room.IsUpdated);
    room.OnPublished();
    room.SetPingValue("eu-ping", 40).RemovePingValue("us-ping");
    EXPECT_FALSE(room.IsUpdated);
    room.SetCostumeId("c").RemovePingValue("eu-ping");
    EXPECT_TRUE(room.IsUpdated);
    EXPECT_TRUE(room.pingValues->empty());
    EXPECT_EQ(Encoded(room), Hex("98 c0 00 00 c0 a1 63 80 c0 c0"));
}

TEST(PlayerStatus, GroupStateAndItsMemberCount) {
    struct Case {
        const char* name;
        GroupState from;
        GroupState to;
        std::uint8_t countAfter;
        bool updated;
    };
    const Case cases[] = {
        {"team to room drops the count", GroupState::InTeam, GroupState::InRoom, 0, true},
        {"team to idle drops the count", GroupState::InTeam, GroupState::Idle, 0, true},
        {"room to team keeps the count", GroupState::InRoom, GroupState::InTeam, 3, true},
        {"team again keeps everything", GroupState::InTeam, GroupState::InTeam, 3, false},
        {"room again still drops the count", GroupState::InRoom, GroupState::InRoom, 0, true},
    };
    for (const auto& c : cases) {
        PlayerStatusMessage status;
        status.groupState = c.from;
        status.groupMemberCount = 3;
        status.SetGroupState(c.to);
        EXPECT_EQ(status.groupState, c.to) << c.name;
        EXPECT_EQ(status.groupMemberCount, c.countAfter) << c.name;
        EXPECT_EQ(status.IsUpdated, c.updated) << c.name;
    }

    PlayerStatusMessage status;
    status.SetDoNotDisturb(false).SetGameState(GameState::Unset).SetMaxGroupMemberCount(0);
    EXPECT_FALSE(status.IsUpdated);
    status.SetDoNotDisturb(true);
    EXPECT_TRUE(status.IsUpdated);
    status.OnPublished();
    status.SetGameState(GameState::Matchmaking);
    EXPECT_TRUE(status.IsUpdated);
}

} // namespace
} // namespace Lumio::Custom
