/*
 * Pins the game's friend, room, team, status and mission payloads to their MessagePack bytes, then
 * checks what a receiver gets from them. The first test builds filled and default records and
 * compares their encodings with literal hex in one table. The other two decode hand-made arrays,
 * some shorter or longer than the record, and encode a mission set, read it and encode it again.
 * Members are matched by position, so reordering them breaks the expected bytes.
 */
#include "lumio/schema/GamePayloadMessages.h"
#include "lumio/schema/MemberStatusMessages.h"
#include "lumio/schema/MissionRecords.h"
#include "lumio/schema/tests/RecordBytes.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace Lumio::Custom {
namespace {

using namespace Messaging::RecordBytes;

TEST(GamePayloads, FixedBytes) {
    FriendRequestMessage request;
    request.displayName = "Al";
    request.inviteType = InviteType::DeepLink;

    FriendResponseMessage response;
    response.accepted = true;
    response.totalTrophies = 1200;

    RoomInviteMessage withoutGroup;
    // groupIdx stays unset here and travels as nil, which a receiver can tell from group 0. The
    // copy below sets it to 1, so only the last two elements differ.
    withoutGroup.roomId = "R:1";
    RoomInviteMessage withGroup = withoutGroup;
    withGroup.groupIdx = 1;
    withGroup.force = true;

    PlayerStatusMessage status;
    // The setters return the status, so they can be chained. The result is 95 c2 03 01 02 03: not
    // disturbed off, Brawling as 3, InTeam as 1, then the two member counts.
    status.SetGameState(GameState::Brawling).SetGroupState(GroupState::InTeam).SetGroupMemberCount(2);
    status.SetMaxGroupMemberCount(3);

    MissionReward reward;
    reward.id = "CO";
    reward.amount = 50;
    Mission mission;
    mission.id = 2;
    mission.target = 3;
    // The vector copies the reward, so it has to be complete before this line; the same holds for
    // the mission put into the collection below.
    mission.rewards = std::vector<MissionReward>{reward};
    MissionCollection missions;
    missions.missions = std::vector<Mission>{mission};
    // This count needs more than 32 bits, so it travels as cf with eight bytes, 0000018bcfe56800.
    missions.nextResetUTC = 1700000000000;

    struct Case {
        const char* name;
        Bytes bytes;
        Bytes expected;
    };
    // In a new mission, unset texts are c0 while lists and the map are 90 and 80: they start out
    // present and empty. In the mission set, the reward sits in the last position as 91 93 a2 434f
    // 32 00, where 32 is the amount 50.
    const Case cases[] = {
        {"team join request", Encoded(TeamJoinRequest{}), Hex("90")},
        {"room join request", Encoded(RoomJoinRequest{}), Hex("90")},
        {"swap spots", Encoded(RoomAskSwapSpotsMessage{}), Hex("90")},
        {"friend request", Encoded(request), Hex("94 a2 416c c0 01 c2")},
        {"friend response", Encoded(response), Hex("95 c0 c0 c0 c3 cd 04b0")},
        {"friend removed", Encoded(FriendRemovedMessage{}), Hex("92 c0 c0")},
        {"room invite without group", Encoded(withoutGroup), Hex("93 a3 523a31 c0 c2")},
        {"room invite with group", Encoded(withGroup), Hex("93 a3 523a31 01 c3")},
        {"refused join", Encoded(TeamJoinResponse{}), Hex("91 c0")},
        {"declined invite", Encoded(RoomInviteResponse{}), Hex("91 c2")},
        {"typing", Encoded(TeamChatTypingMessage(TypingEvent::Canceled)), Hex("91 01")},
        {"room typing", Encoded(RoomChatTypingMessage(TypingEvent::Started)), Hex("91 00")},
        {"chat text", Encoded(RoomChatTextMessage{}), Hex("91 c0")},
        {"player status", Encoded(status), Hex("95 c2 03 01 02 03")},
        {"new team status", Encoded(TeamMemberStatusMessage{}), Hex("9b c0 00 00 c0 c2 80 90 90 c0 c0 c0")},
        {"new room status", Encoded(RoomMemberStatusMessage{}), Hex("98 c0 00 00 c0 c0 80 c0 c0")},
        {"new mission", Encoded(Mission{}), Hex("9b 00 c0 00 00 c0 c0 c0 90 90 80 90")},
        {"mission set", Encoded(missions),
         Hex("92 91 9b 02 c0 03 00 c0 c0 c0 90 90 80 91 93 a2 434f 32 00 cf 0000018bcfe56800")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.bytes, c.expected) << c.name;
    }
}

TEST(GamePayloads, ReadsKeepWhatTheReceiverActsOn) {
    // A refusal carries no team code, so nothing is joined.
    const auto refused = Decoded<TeamJoinResponse>(Hex("91 c0"));
    EXPECT_FALSE(refused.teamCode.has_value());
    const auto accepted = Decoded<RoomJoinResponse>(Hex("91 a3 523a31"));
    EXPECT_EQ(accepted.roomCode, "R:1");

    const auto invite = Decoded<RoomInviteMessage>(Hex("93 a3 523a31 c0 c3"));
    EXPECT_FALSE(invite.groupIdx.has_value());
    EXPECT_TRUE(invite.force);

    // A payload with no members takes whatever array a newer peer sends.
    EXPECT_TRUE(Messaging::Decode<TeamJoinRequest>(Hex("92 01 a1 78")).IsOk());

    // A status read never counts as an update of its own.
    auto status = Decoded<PlayerStatusMessage>(Hex("95 c3 02 02 04 08"));
    EXPECT_TRUE(status.doNotDisturb);
    EXPECT_EQ(status.groupState, GroupState::InRoom);
    EXPECT_EQ(status.maxGroupMemberCount, 8);
    // The array has five elements and all of them are state the sender set; IsUpdated is not among
    // them and keeps its default.
    EXPECT_FALSE(status.IsUpdated);

    const auto typing = Decoded<RoomChatTypingMessage>(Hex("91 01"));
    EXPECT_EQ(typing.typingEvent, TypingEvent::Canceled);
}

TEST(GamePayloads, MissionSetsRoundTripAndShortArraysKeepEmptyLists) {
    Mission mission;
    mission.id = 7;
    mission.tracker = "win_matches";
    mission.progress = 1;
    mission.heroes = std::vector<std::string>{"h_a"};
    mission.parameters = std::map<std::string, std::string>{{"mode", "paint"}};
    MissionCollection set;
    set.missions = std::vector<Mission>{mission, Mission{}};
    set.nextResetUTC = 1700000000000;
    const Bytes bytes = Encoded(set);
    const auto back = Decoded<MissionCollection>(bytes);
    ASSERT_TRUE(back.missions.has_value());
    ASSERT_EQ(back.missions->size(), 2U);
    EXPECT_EQ((*back.missions)[0].tracker, "win_matches");
    EXPECT_EQ((*back.missions)[0].parameters->at("mode"), "paint");
    // Equal bytes also cover the second, default mission and the members not compared by name.
    EXPECT_EQ(Encoded(back), bytes);

    // Three elements fill id with 1, tracker with t and target with 5. The later positions are
    // missing, not nil, so rewards and heroes keep the empty lists of a new mission.
    const auto shortMission = Decoded<Mission>(Hex("93 01 a1 74 05"));
    EXPECT_EQ(shortMission.target, 5);
    ASSERT_TRUE(shortMission.rewards.has_value());
    EXPECT_TRUE(shortMission.rewards->empty());
    ASSERT_TRUE(shortMission.heroes.has_value());
}

} // namespace
} // namespace Lumio::Custom
