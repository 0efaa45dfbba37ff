/*
 * Checks what a lost connection does to teams and rooms, as seen by the clients that stay. A team
 * keeps the absent member but drops its status and passes on the lead, while a room gives up the
 * member and its spot, and ends with its last member. A second session of the same user keeps the
 * membership. Effects arrive some time after the disconnect, so the tests pump until they show
 * before comparing.
 */
#include "backend/groups/tests/GroupsFixture.h"
#include "lumio/schema/RoomExtensions.h"

namespace Lumio::Backend::Groups::Testing {
namespace {

using namespace Shared::Queries;
using namespace Shared::Messages;
using Shared::Models::RoomMemberGroup;
namespace RX = Shared::Models::RoomExtensions;

class DisconnectTest : public GroupsFixture {
protected:
    // Waits for the host's session table only, so callers still have to pump for the pushes that
    // reach other members. Meant for a user with a single connection; the test with two sessions
    // disconnects by hand and counts connections instead.
    void Drop(TestClient& player, const std::string& userId) {
        player.transport.Disconnect();
        ASSERT_TRUE(PumpUntil([&] { return !host.GetSessions().IsOnline(userId); }));
    }
};

TEST_F(DisconnectTest, ATeamKeepsAnAbsentMemberWithoutItsStatusAndGivesItBackAtSignIn) {
    TestClient& a = Player("a");
    TestClient& b = Player("b");
    const std::string id = CreateTeam(a);
    auto groupA = MirrorOf(a, id, 1);
    auto groupB = JoinTeam(b, id, 2);
    ASSERT_TRUE(groupA && groupB);
    b.client.Groups.ChangeStatus(
        id, std::vector<std::byte>{std::byte{0}, std::byte{0}, std::byte{0}, std::byte{0}});
    ASSERT_TRUE(PumpUntil([&] { return groupA->GetStatus("b").has_value(); }));
    // Tracing starts once b's status has arrived, so the exact comparison below holds only what
    // the disconnect caused: one "status b none" line, with no "left" and no "members".
    std::vector<std::string> traceA;
    Trace(*groupA, traceA);

    Drop(b, "b");
    ASSERT_TRUE(PumpUntil([&] { return !traceA.empty(); }));
    EXPECT_EQ(traceA, (std::vector<std::string>{"status b none"}));
    EXPECT_TRUE(groupA->Members.Contains("b"));

    // Signed in again, the player finds its team through its memberships.
    TestClient& back = Player("b");
    const auto mirror = MirrorOf(back, id, 2);
    ASSERT_TRUE(mirror);
    EXPECT_EQ(mirror->Leader(), "a");

    // A leader who goes away hands the lead to the member who is there.
    Drop(a, "a");
    ASSERT_TRUE(PumpUntil([&] { return mirror->Leader() == "b"; }));
    EXPECT_TRUE(mirror->Members.Contains("a"));
}

TEST_F(DisconnectTest, AnotherSessionOfTheSameUserKeepsEverything) {
    TestClient& a = Player("a");
    TestClient& phone = Player("b");
    TestClient& tablet = Player("b");
    const std::string id = CreateRoom(a).id.value_or("");
    ASSERT_FALSE(id.empty());
    JoinRoomRequest join;
    join.id = id;
    join.fallbackToAnyGroup = true;
    ASSERT_EQ((ErrorCodeOf<JoinRoomRequest, JoinRoomResponse>(phone, join)), 0);
    phone.transport.Disconnect();
    // The host must have dropped the phone's connection before the members are fetched; otherwise
    // the answer could predate the disconnect and prove nothing.
    ASSERT_TRUE(PumpUntil([&] { return host.GetSessions().ConnectionsOf("b").size() == 1; }));
    FetchGroupMembersRequest members;
    members.groupId = id;
    auto fetched = Ask<FetchGroupMembersRequest, FetchGroupMembersResponse>(tablet, members);
    ASSERT_TRUE(std::holds_alternative<FetchGroupMembersResponse>(fetched));
    EXPECT_EQ(std::get<FetchGroupMembersResponse>(fetched).members, (std::vector<std::string>{"a", "b"}));
}

TEST_F(DisconnectTest, ADisconnectedRoomLeaderLeavesItsSpotAndTheLead) {
    TestClient& a = Player("a");
    TestClient& b = Player("b");
    const std::string id = CreateRoom(a).id.value_or("");
    JoinRoomRequest join;
    join.id = id;
    join.fallbackToAnyGroup = true;
    std::shared_ptr<Group> groupB;
    b.client.Rooms.Join(join, [&](const std::shared_ptr<Group>& group) { groupB = group; });
    ASSERT_TRUE(PumpUntil([&] { return groupB && groupB->Members.Count() == 2; }));
    // Overwritten by each push, so it holds the latest room. The listener is in place before a
    // drops, so the update that follows cannot be missed.
    std::optional<Shared::Models::RoomModel> pushedToB;
    b.transport.Messages().AddListener<RoomUpdatedMessage>(
        [&](const std::int32_t&, const RoomUpdatedMessage& pushed) { pushedToB = pushed.room; });

    Drop(a, "a");
    ASSERT_TRUE(
        PumpUntil([&] { return groupB->Leader() == "b" && groupB->Members.Count() == 1 && pushedToB; }));
    RX::SpotIndex spot;
    EXPECT_FALSE(RX::TryGetSpot(pushedToB->groups, "a", spot));

    // The last member gone, the room is gone.
    Drop(b, "b");
    // Both former members are disconnected, so a third player has to ask for the room.
    TestClient& c = Player("c");
    FetchRoomRequest fetch;
    fetch.id = id;
    EXPECT_EQ((ErrorCodeOf<FetchRoomRequest, FetchRoomResponse>(c, fetch)),
              Code(GroupErrorCode::DoesNotExist));
}

} // namespace
} // namespace Lumio::Backend::Groups::Testing
