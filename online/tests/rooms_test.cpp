// Rooms between real clients on the stand-in backend: a team leader's room, the match assignment with the
// members' region pings, leaving and a room model that no longer lists the player.

#include "lumio/schema/RoomExtensions.h"
#include "lumio/schema/RoomMessages.h"
#include "online/tests/SocialFixture.h"

#include <string>
#include <vector>

namespace Vorn::Networking::Testing {
namespace {

namespace Custom = Lumio::Custom;
namespace Queries = Lumio::Shared::Queries;
namespace Models = Lumio::Shared::Models;

Queries::CreateRoomRequest TwoGroupsOfThree() {
    Queries::CreateRoomRequest request;
    // The settings have to be given a value before the mode can be written through the arrow.
    request.settings = Queries::UpdateRoomSettings{};
    request.settings->mode = "brawl";
    // Two groups of three spots make six, so the tests' two or three players leave spots free.
    request.groups =
        std::vector<Models::RoomMemberGroup>{Models::RoomMemberGroup(3), Models::RoomMemberGroup(3)};
    return request;
}

class RoomsTest : public SocialTest {
protected:
    // Waits for the answer and for the room model, because the tests read `Rooms.Room.Value`
    // straight after this and the answer alone does not show that the model is in place.
    void CreateRoom(Player& leader) {
        bool created = false;
        leader->Rooms.Create(TwoGroupsOfThree(), [&](const Queries::CreateRoomResponse&) { created = true; });
        ASSERT_TRUE(PumpUntil([&] { return created && leader->Rooms.Room.Value != nullptr; }));
    }

    // The leader must already be in a room, since its current group is dereferenced for the id.
    // Group membership and the room model are separate values, so both are awaited before a test
    // uses either.
    void JoinRoom(Player& member, const Player& leader) {
        member->Rooms.Join(leader->Rooms.Current->GroupId);
        ASSERT_TRUE(PumpUntil([&] { return member->Rooms.Current && member->Rooms.Room.Value; }));
    }
};

TEST_F(RoomsTest, TeamLeaderCreatingARoomInvitesTheTeamByForceAndLeavesTheTeam) {
    Player& a = AddPlayer("device-a");
    Player& b = AddPlayer("device-b");
    std::optional<std::string> code;
    b->Teams.OnInvite.Add(
        [&](const LumioTeams::Info&, const Custom::TeamInviteMessage& invite) { code = invite.teamCode; });
    a->Teams.SendInvite(b.Id());
    ASSERT_TRUE(PumpUntil([&] { return code.has_value(); }));
    b->Teams.RespondToInvite(a.Id(), *code, true);
    // The leader's own member list must count b too, because creating the room below has to find b
    // in the team to invite it.
    ASSERT_TRUE(PumpUntil([&] { return b->Teams.Current && a->Teams.Current->Members.Count() == 2; }));

    std::optional<LumioRooms::Info> from;
    std::optional<Custom::RoomInviteMessage> invite;
    b->Rooms.OnInvite.Add([&](const LumioRooms::Info& info, const Custom::RoomInviteMessage& message) {
        from = info;
        invite = message;
    });
    CreateRoom(a);
    // No invite is sent by hand here: creating the room alone has to bring b the invite and take a
    // out of the team.
    ASSERT_TRUE(PumpUntil([&] { return invite.has_value() && !a->Teams.Current; }));
    EXPECT_EQ(from->userId, a.Id());
    EXPECT_TRUE(invite->force);
    EXPECT_EQ(invite->roomId, a->Rooms.Current->GroupId);
    // The forced invite names no group, unlike the one `SendInvite` produces for a player whose
    // group has a free spot.
    EXPECT_FALSE(invite->groupIdx.has_value());

    // Another room while in one: refused, and no answer ever comes.
    bool called = false;
    // The refusal is logged during the call, so it can be checked without pumping. Whether the
    // callback stays silent can't be known yet and is checked at the end of the test.
    a->Rooms.Create(TwoGroupsOfThree(), [&](const Queries::CreateRoomResponse&) { called = true; });
    EXPECT_TRUE(Logged(Engine::LogType::Error, "Already in a room, can't create a new one"));

    // A member who is not the leader follows without inviting anyone.
    b->Rooms.RespondToInvite(from->userId, *invite, true);
    // Accepting has two effects to wait for: b enters the room and gives up its team.
    ASSERT_TRUE(PumpUntil([&] { return b->Rooms.Current && !b->Teams.Current; }));
    // An absence can't be waited for, so this gives a late answer time to arrive before `called`
    // is checked.
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_FALSE(called);
}

TEST_F(RoomsTest, ARefusedUpdateReachesTheCallersErrorHandlerAndLeavesTheRoomAsItWas) {
    Player& a = AddPlayer("device-a");
    CreateRoom(a);
    Queries::UpdateRoomSettings settings;
    // This state change is what the backend refuses. The room was created as idle, so an update
    // applied too early on the client would show up in the last check.
    settings.state = Models::RoomState::InMatch;
    std::optional<std::int32_t> code;
    bool answered = false;
    a->Rooms.Update(
        settings, [&](const Queries::UpdateRoomResponse&) { answered = true; },
        [&](const LumioRooms::ErrorResponse& error) { code = error.code; });
    // Any error code will do; what matters is that the error handler ran and the success handler
    // did not.
    ASSERT_TRUE(PumpUntil([&] { return code.has_value(); }));
    EXPECT_FALSE(answered);
    EXPECT_EQ(a->Rooms.Room.Value->state, Models::RoomState::Idle);
}

TEST_F(RoomsTest, AssignMatchSendsTheRegionsEveryMemberReportsAveraged) {
    Player& a = AddPlayer("device-a");
    Player& b = AddPlayer("device-b");
    Player& c = AddPlayer("device-c");
    CreateRoom(a);
    JoinRoom(b, a);
    JoinRoom(c, a);
    // Traced through: eu averages (40 + 60 + 80) / 3 = 60. For us there are values of 10 and 20,
    // but c reports none, so the region must be dropped rather than averaged over two members.
    a->Rooms.MyStatus.SetPingValue("eu-ping", 40).SetPingValue("us-ping", 10);
    b->Rooms.MyStatus.SetPingValue("eu-ping", 60).SetPingValue("us-ping", 20);
    c->Rooms.MyStatus.SetPingValue("eu-ping", 80);
    for (Player* player : {&a, &b, &c}) {
        (*player)->Rooms.PublishMyStatus();
    }
    // Looks at b's and c's records as a holds them. A record may not have come yet, or may have no
    // pings, so both are tested before the key is looked up.
    const auto reports = [&](const Player& member, const char* key) {
        const auto* status = a->Rooms.GetMemberStatus(member.Id());
        return status != nullptr && status->pingValues && status->pingValues->contains(key);
    };
    // The leader builds the request from the records it holds, so they must have arrived first or
    // the average would cover fewer members.
    ASSERT_TRUE(PumpUntil([&] { return reports(b, "us-ping") && reports(c, "eu-ping"); }));

    std::vector<std::vector<Queries::RoomPingValue>> sent;
    // Listens on the server side, so it records what really went over the connection. A request
    // without pings is stored as an empty list and still counts as a request.
    backend->Host().Server().Messages().AddListener<Queries::AssignRoomMatchRequest>(
        [&](const std::int32_t&, const Queries::AssignRoomMatchRequest& request) {
            sent.push_back(request.pingValues.value_or(std::vector<Queries::RoomPingValue>{}));
        });
    // A member who isn't the leader is refused on its own client. The size check below also proves
    // that this call sent no request.
    b->Rooms.AssignMatch();
    EXPECT_TRUE(Logged(Engine::LogType::Error, "Can't assign match, not the leader"));
    a->Rooms.AssignMatch();
    ASSERT_TRUE(PumpUntil([&] { return !sent.empty(); }));
    // Leaves time for a second request to show up before exactly one is required.
    PumpFor(std::chrono::milliseconds(100));
    ASSERT_EQ(sent.size(), 1u);
    Queries::RoomPingValue eu;
    // The status key "eu-ping" becomes the region "eu" in the request, without its suffix.
    eu.region = "eu";
    eu.ping = 60;
    EXPECT_EQ(sent[0], std::vector<Queries::RoomPingValue>{eu});
}

TEST_F(RoomsTest, InvitesCarryThePlayersGroupWhileItHasAFreeSpot) {
    Player& a = AddPlayer("device-a");
    Player& b = AddPlayer("device-b");
    std::vector<std::optional<std::uint8_t>> indices;
    // Keeps the optional itself, so an invite that names no group is still counted and can be told
    // from one that names group 0.
    b->Rooms.OnInvite.Add([&](const LumioRooms::Info&, const Custom::RoomInviteMessage& invite) {
        indices.push_back(invite.groupIdx);
    });
    CreateRoom(a);
    a->Rooms.SendInvite(b.Id(), false);
    ASSERT_TRUE(PumpUntil([&] { return indices.size() == 1; }));

    // The player's group filled with placeholders nobody may take.
    auto full = std::make_shared<Models::RoomModel>(*a->Rooms.Room.Value);
    Models::RoomExtensions::SpotIndex spot;
    // Finds the group a sits in; its index is used to fill that group and is also the index the
    // first invite must carry.
    ASSERT_TRUE(Models::RoomExtensions::TryGetSpot(full->groups, a.Id(), spot));
    for (auto& member : *(*full->groups)[static_cast<std::size_t>(spot.groupIdx)].members) {
        // Taken spots, a's own among them, keep their ids. Giving the free ones an id means they
        // no longer count as free.
        if (member.IsFree()) {
            member.Set("i.closed");
        }
    }
    // The edited model is a copy swapped in as a whole, so the object the room held before is not
    // changed in place.
    a->Rooms.Room.UpdateValue(full);
    a->Rooms.SendInvite(b.Id(), false);
    ASSERT_TRUE(PumpUntil([&] { return indices.size() == 2; }));
    EXPECT_EQ(indices[0], std::optional<std::uint8_t>(static_cast<std::uint8_t>(spot.groupIdx)));
    // A full group doesn't stop the invite: it still arrives, just without a group index.
    EXPECT_EQ(indices[1], std::nullopt);
}

TEST_F(RoomsTest, LeavingEmptiesTheRoomBeforeOnLeft) {
    Player& a = AddPlayer("device-a");
    Player& b = AddPlayer("device-b");
    CreateRoom(a);
    JoinRoom(b, a);
    std::optional<bool> emptyOnLeft;
    // The model is read inside the handler because the order is the point. Checked after the wait,
    // it would be null whether it was cleared before or after `OnLeft`.
    b->Rooms.OnLeft.Add([&](const LumioRooms::GroupPtr&) { emptyOnLeft = b->Rooms.Room.Value == nullptr; });
    b->Rooms.Leave();
    ASSERT_TRUE(PumpUntil([&] { return emptyOnLeft.has_value(); }));
    EXPECT_TRUE(*emptyOnLeft);
    EXPECT_FALSE(b->Rooms.Current);
}

TEST_F(RoomsTest, RoomPushWithoutThePlayerMakesItLeave) {
    Player& a = AddPlayer("device-a");
    Player& b = AddPlayer("device-b");
    CreateRoom(a);
    JoinRoom(b, a);
    Queries::RoomUpdatedMessage push;
    // Starts from b's real room, so that b's missing entry is the one difference from what the
    // client already holds.
    push.room = *b->Rooms.Room.Value;
    for (auto& group : *push.room->groups) {
        for (auto& member : *group.members) {
            if (member.id == b.Id()) {
                member.Clear();
            }
        }
    }
    // Hands the push straight to b's client, so neither the server nor a sees the altered room.
    // The handler runs within this call, which is why the log can be checked at once.
    b->Client.Client.Messages().TryInvokeHandler(std::int32_t{0}, push);
    EXPECT_TRUE(Logged(Engine::LogType::Error, "Room member is not found, leaving..."));
    ASSERT_TRUE(PumpUntil([&] { return !b->Rooms.Current; }));
    // The member count on a's side shows that b really left through the backend and didn't just
    // drop its local state.
    ASSERT_TRUE(PumpUntil([&] { return a->Rooms.Current->Members.Count() == 1; }));
}

} // namespace
} // namespace Vorn::Networking::Testing
