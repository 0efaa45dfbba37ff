/*
 * Plays several test clients against one backend and checks what each of them learns about a
 * shared room. A test sends a typed request and reads the answer or its error code, then compares
 * that with the room pushed to the other members or with a fresh fetch. Answers, pushes and the
 * group mirrors arrive separately, so a check on another client's view first pumps until that view
 * has caught up. Spots are written as group index and member index, both counted from zero. An
 * expected code of 0 stands for a request that was accepted.
 */
#include "backend/groups/tests/GroupsFixture.h"
#include "lumio/schema/GameServerMessages.h"
#include "lumio/schema/RoomExtensions.h"

#include <algorithm>
#include <cctype>

namespace Lumio::Backend::Groups::Testing {
namespace {

using namespace Shared::Queries;
using Shared::Models::RoomMemberGroup;
using Shared::Models::RoomModel;
using Shared::Models::RoomPrivacy;
using Shared::Models::RoomState;
namespace RX = Shared::Models::RoomExtensions;

// TEST_F builds a new fixture for each test, so the players named "a", "b" and "c" and their rooms
// never carry over from one test to the next.
class RoomsTest : public GroupsFixture {
protected:
    // Joins (into the wanted group when given) and waits for the room group's mirror.
    std::shared_ptr<Group> JoinRoom(TestClient& player, const std::string& id,
                                    std::optional<std::uint8_t> groupIdx = std::nullopt) {
        // Fallback is always on here, so a wanted group is a preference and not a guarantee: a
        // test that cares about the spot has to check it afterwards. If no group arrives, the
        // EXPECT records the failure and null is returned, which is why callers wrap the call in
        // ASSERT_TRUE.
        JoinRoomRequest request;
        request.id = id;
        request.groupIdx = groupIdx;
        request.fallbackToAnyGroup = true;
        std::shared_ptr<Group> joined;
        player.client.Rooms.Join(request, [&](const std::shared_ptr<Group>& group) { joined = group; });
        EXPECT_TRUE(PumpUntil([&] { return joined != nullptr; }));
        return joined;
    }

    // The room as pushed to the player last.
    void FollowPushes(TestClient& player, std::optional<RoomModel>& latest) {
        // Each push overwrites the one before, and the optional stays empty until the first
        // arrives, so waits test it before reading it. The listener keeps a reference: the
        // caller's variable has to live as long as messages are pumped.
        player.transport.Messages().AddListener<RoomUpdatedMessage>(
            [&latest](const std::int32_t&, const RoomUpdatedMessage& pushed) { latest = pushed.room; });
    }

    // The lookup's result is dropped on purpose. A user who is not in the room leaves the spot at
    // its initial value, whose groupIdx is -1; waits use "groupIdx >= 0" to mean "has a spot".
    static RX::SpotIndex SpotOf(const RoomModel& room, const std::string& userId) {
        RX::SpotIndex spot;
        RX::TryGetSpot(room.groups, userId, spot);
        return spot;
    }

    // Asks the backend directly instead of relying on pushes, so the result needs no further
    // waiting.
    RoomModel Fetch(TestClient& player, const std::string& id) {
        FetchRoomRequest request;
        request.id = id;
        auto outcome = Ask<FetchRoomRequest, FetchRoomResponse>(player, request);
        EXPECT_TRUE(std::holds_alternative<FetchRoomResponse>(outcome));
        // std::get throws on the wrong alternative, so a refused fetch gives an empty room
        // instead. The test then fails on its own comparison, after the EXPECT above has named the
        // cause.
        return std::holds_alternative<FetchRoomResponse>(outcome)
                   ? std::get<FetchRoomResponse>(outcome).room.value_or(RoomModel{})
                   : RoomModel{};
    }
};

// Reads the same creation twice: as the room in the answer, and as the group mirrored to the
// creator under the same id.
TEST_F(RoomsTest, ACreatedRoomIsAGroupLedByItsCreator) {
    TestClient& a = Player("a");
    const RoomModel room = CreateRoom(a);
    const std::string id = room.id.value_or("");
    ASSERT_TRUE(id.starts_with("R:"));
    // The code players type: eight upper-case hex digits, within the 3 to 12 characters a typed code has.
    EXPECT_EQ(id.size(), 10u);
    // The prefix check above has to be an ASSERT: it proves there are two characters to skip
    // before begin() + 2 is used. The cast matters because std::isdigit is undefined for negative
    // char values.
    EXPECT_TRUE(std::all_of(id.begin() + 2, id.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F');
    }));
    // The extra parentheses are needed because the preprocessor does not see braces as grouping
    // and would split the macro's arguments at the comma in {0, 0}. Template argument lists with
    // commas are wrapped for the same reason.
    EXPECT_EQ(SpotOf(room, "a"), (RX::SpotIndex{0, 0}));
    EXPECT_EQ(room.mode, "brawl");
    EXPECT_EQ(room.state, RoomState::Idle);
    const auto group = MirrorOf(a, id, 1);
    ASSERT_TRUE(group);
    EXPECT_EQ(group->Leader(), "a");
    EXPECT_EQ(group->Settings()->maxMembers, 6);

    // One room at a time.
    CreateRoomRequest second;
    // A layout of one group with two spots. The expected code is the limit and not a bad request,
    // so it is the room "a" is already in that stands in the way.
    second.groups = std::vector<RoomMemberGroup>{RoomMemberGroup(2)};
    EXPECT_EQ((ErrorCodeOf<CreateRoomRequest, CreateRoomResponse>(a, second)),
              Code(GroupErrorCode::LimitReached));
}

TEST_F(RoomsTest, AJoinerTakesTheFirstFreeSpotAndTheOthersSeeIt) {
    TestClient& a = Player("a");
    TestClient& b = Player("b");
    TestClient& c = Player("c");
    const std::string id = CreateRoom(a).id.value_or("");
    auto groupA = MirrorOf(a, id, 1);
    ASSERT_TRUE(groupA);
    // Followed only after the creator's own mirror exists and before "b" joins, so that the push
    // caused by the join cannot be missed.
    std::optional<RoomModel> pushedToA;
    FollowPushes(a, pushedToA);

    ASSERT_TRUE(JoinRoom(b, id));
    // Waits for a push that contains "b", not just for any push, since an earlier state of the
    // room would satisfy a simpler check.
    ASSERT_TRUE(PumpUntil([&] { return pushedToA && SpotOf(*pushedToA, "b").groupIdx >= 0; }));
    EXPECT_EQ(SpotOf(*pushedToA, "b"), (RX::SpotIndex{0, 1}));
    // The pushed room and the group mirror are two views fed by different messages, so having seen
    // one does not prove the other is up to date.
    ASSERT_TRUE(PumpUntil([&] { return groupA->Members.Contains("b"); }));

    // An invitation names the group to join.
    ASSERT_TRUE(JoinRoom(c, id, 1));
    // Group 1 is still empty, so its first spot is {1, 0}.
    EXPECT_EQ(SpotOf(Fetch(a, id), "c"), (RX::SpotIndex{1, 0}));
}

TEST_F(RoomsTest, JoinsThatFindNoPlaceAreRefused) {
    TestClient& a = Player("a");
    // Two groups of one spot each. The creator holds {0, 0}, which leaves {1, 0} as the only free
    // spot for everything below.
    const std::string tiny =
        CreateRoom(a, RoomPrivacy::Public, {RoomMemberGroup(1), RoomMemberGroup(1)}).id.value_or("");
    TestClient& b = Player("b");
    const auto join = [](const std::string& id, std::optional<std::uint8_t> groupIdx,
                         std::optional<std::uint8_t> memberIdx, bool fallback) {
        JoinRoomRequest request;
        request.id = id;
        request.groupIdx = groupIdx;
        request.memberIdx = memberIdx;
        request.fallbackToAnyGroup = fallback;
        return request;
    };
    struct Case {
        const char* what;
        JoinRoomRequest request;
        std::int32_t code;
    };
    // With two groups the valid group indices are 0 and 1, so 9 is outside; with one spot per
    // group the only valid member index is 0, so 4 is outside. The last case names the creator's
    // own spot {0, 0}.
    const Case cases[] = {
        {"a room that does not exist", join("R:NOPE", std::nullopt, std::nullopt, true),
         Code(GroupErrorCode::DoesNotExist)},
        {"a group outside the room", join(tiny, 9, std::nullopt, false), Code(GroupErrorCode::BadRequest)},
        {"a spot outside the room", join(tiny, 1, 4, false), Code(GroupErrorCode::BadRequest)},
        {"a taken spot without fallback", join(tiny, 0, 0, false), Code(GroupErrorCode::MemberLimitReached)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every request here has to be refused: if one let "b" in, the later cases would run
        // against a room that is already full.
        EXPECT_EQ((ErrorCodeOf<JoinRoomRequest, JoinRoomResponse>(b, c.request)), c.code);
    }
    // A wanted group outside the room falls back to any spot when allowed; then the room is full.
    EXPECT_EQ((ErrorCodeOf<JoinRoomRequest, JoinRoomResponse>(b, join(tiny, 9, std::nullopt, true))), 0);
    // "b" has just taken {1, 0}, so even a joiner who accepts any spot finds none, and the answer
    // is the member limit rather than a bad request.
    EXPECT_EQ((ErrorCodeOf<JoinRoomRequest, JoinRoomResponse>(Player("c"),
                                                              join(tiny, std::nullopt, std::nullopt, true))),
              Code(GroupErrorCode::MemberLimitReached));
}

// Checks the refusals first, while "a" sits at {0, 0} and "b" at {0, 1}, then the two moves that
// are allowed.
TEST_F(RoomsTest, MembersMoveAndSwapOnlyWithinTheRoom) {
    TestClient& a = Player("a");
    TestClient& b = Player("b");
    // Two groups of three, with the last spot of the second, {1, 2}, filled from the start by a
    // placeholder that belongs to no player.
    std::vector<RoomMemberGroup> layout{RoomMemberGroup(3), RoomMemberGroup(3)};
    (*layout[1].members)[2].Set("i.FIXED");
    const std::string id = CreateRoom(a, RoomPrivacy::Public, layout).id.value_or("");
    ASSERT_TRUE(JoinRoom(b, id));
    std::optional<RoomModel> pushedToA;
    FollowPushes(a, pushedToA);

    const auto take = [&](std::uint8_t groupIdx, std::optional<std::uint8_t> memberIdx, bool swap) {
        TakeRoomSpotRequest request;
        request.id = id;
        request.groupIdx = groupIdx;
        request.memberIdx = memberIdx;
        request.swap = swap;
        return request;
    };
    struct Refusal {
        const char* what;
        TakeRoomSpotRequest request;
        GroupErrorCode code;
    };
    // Indices 2 and 3 are the first values past two groups and three spots, and 255 is the largest
    // a std::uint8_t holds. The placeholder is refused even though swapping is asked for, while
    // the spot of "a" is refused because it is not.
    const Refusal refusals[] = {
        {"a group outside the room", take(2, std::nullopt, false), GroupErrorCode::BadRequest},
        {"a spot outside the group", take(1, 3, false), GroupErrorCode::BadRequest},
        {"a spot far outside", take(255, 255, true), GroupErrorCode::BadRequest},
        {"a fixed placeholder", take(1, 2, true), GroupErrorCode::Forbidden},
        {"a member's spot without swapping", take(0, 0, false), GroupErrorCode::Forbidden},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        EXPECT_EQ((ErrorCodeOf<TakeRoomSpotRequest, TakeRoomSpotResponse>(b, refusal.request)),
                  Code(refusal.code));
    }
    // None of the refusals may have moved "b", which still holds the spot its join gave it.
    EXPECT_EQ(SpotOf(Fetch(a, id), "b"), (RX::SpotIndex{0, 1}));
    // A player outside the room gets the same code as for a room that does not exist, not
    // Forbidden.
    EXPECT_EQ(
        (ErrorCodeOf<TakeRoomSpotRequest, TakeRoomSpotResponse>(Player("z"), take(1, std::nullopt, false))),
        Code(GroupErrorCode::DoesNotExist));

    // Into the other group's first free spot; the leader sees it.
    auto moved = Ask<TakeRoomSpotRequest, TakeRoomSpotResponse>(b, take(1, std::nullopt, false));
    ASSERT_TRUE(std::holds_alternative<TakeRoomSpotResponse>(moved));
    EXPECT_EQ(SpotOf(*std::get<TakeRoomSpotResponse>(moved).room, "b"), (RX::SpotIndex{1, 0}));
    ASSERT_TRUE(PumpUntil([&] { return pushedToA && SpotOf(*pushedToA, "b") == RX::SpotIndex{1, 0}; }));

    // A swap agreed to: "a" takes b's spot and "b" gets a's.
    auto swapped = Ask<TakeRoomSpotRequest, TakeRoomSpotResponse>(a, take(1, 0, true));
    ASSERT_TRUE(std::holds_alternative<TakeRoomSpotResponse>(swapped));
    const RoomModel& room = *std::get<TakeRoomSpotResponse>(swapped).room;
    EXPECT_EQ(SpotOf(room, "a"), (RX::SpotIndex{1, 0}));
    EXPECT_EQ(SpotOf(room, "b"), (RX::SpotIndex{0, 0}));
}

TEST_F(RoomsTest, OnlyTheLeaderChangesTheSettingsAndEveryMemberSeesThem) {
    TestClient& a = Player("a");
    TestClient& b = Player("b");
    const std::string id = CreateRoom(a).id.value_or("");
    ASSERT_TRUE(JoinRoom(b, id));
    std::optional<RoomModel> pushedToB;
    FollowPushes(b, pushedToB);
    // Starts from fresh settings and lets the caller change one field, so a refusal can be traced
    // to that field or to the sender.
    const auto update = [&](auto change) {
        UpdateRoomRequest request;
        request.id = id;
        request.settings.emplace();
        change(*request.settings);
        return request;
    };
    // The same request is sent by "b" and later by "a", so the sender's role is the only
    // difference between the refusal and the success.
    const auto toCrown = update([](UpdateRoomSettings& s) { s.mode = "crown"; });
    EXPECT_EQ((ErrorCodeOf<UpdateRoomRequest, UpdateRoomResponse>(b, toCrown)),
              Code(GroupErrorCode::Forbidden));
    // Even the leader cannot set this state through the settings; the start test below reaches it
    // through a match assignment.
    EXPECT_EQ((ErrorCodeOf<UpdateRoomRequest, UpdateRoomResponse>(
                  a, update([](UpdateRoomSettings& s) { s.state = RoomState::InMatch; }))),
              Code(GroupErrorCode::Forbidden));
    EXPECT_EQ((ErrorCodeOf<UpdateRoomRequest, UpdateRoomResponse>(
                  a, update([](UpdateRoomSettings& s) { s.privacy = static_cast<RoomPrivacy>(7); }))),
              Code(GroupErrorCode::BadRequest));

    auto updated = Ask<UpdateRoomRequest, UpdateRoomResponse>(a, toCrown);
    ASSERT_TRUE(std::holds_alternative<UpdateRoomResponse>(updated));
    EXPECT_EQ(std::get<UpdateRoomResponse>(updated).room->mode, "crown");
    // The request set only the mode, yet the answer has to carry the matching scene as well.
    EXPECT_EQ(std::get<UpdateRoomResponse>(updated).room->scene, "Rooftop");
    ASSERT_TRUE(PumpUntil([&] { return pushedToB && pushedToB->mode == "crown"; }));
}

TEST_F(RoomsTest, TheLeaderPlacesAndRemovesBotsButNeverAMember) {
    TestClient& a = Player("a");
    TestClient& b = Player("b");
    const std::string id = CreateRoom(a).id.value_or("");
    ASSERT_TRUE(JoinRoom(b, id));
    // An empty spotId asks for the spot to be freed; otherwise the id is placed there.
    const auto modify = [&](std::uint8_t groupIdx, std::uint8_t memberIdx,
                            std::optional<std::string> spotId) {
        ModifyRoomMemberRequest request;
        request.id = id;
        request.groupIdx = groupIdx;
        request.memberIdx = memberIdx;
        request.setMemberId = std::move(spotId);
        return request;
    };
    struct Case {
        const char* what;
        TestClient* sender;
        ModifyRoomMemberRequest request;
        GroupErrorCode code;
    };
    // "a" is at {0, 0} and "b" at {0, 1}. Ids starting with "m." are taken as bots, while "z" has
    // no such prefix and so has to be a member already. The overlong id is 2 + 60 = 62 characters.
    const Case cases[] = {
        {"a member places a bot", &b, modify(1, 0, "m.BOT"), GroupErrorCode::Forbidden},
        {"a spot outside the room", &a, modify(0, 3, "m.BOT"), GroupErrorCode::BadRequest},
        {"a member's spot freed", &a, modify(0, 1, std::nullopt), GroupErrorCode::Forbidden},
        {"a stranger placed", &a, modify(1, 0, "z"), GroupErrorCode::MemberDoesNotExist},
        {"an overlong bot id", &a, modify(1, 0, "m." + std::string(60, 'x')), GroupErrorCode::BadRequest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ((ErrorCodeOf<ModifyRoomMemberRequest, ModifyRoomMemberResponse>(*c.sender, c.request)),
                  Code(c.code));
    }
    EXPECT_EQ((ErrorCodeOf<ModifyRoomMemberRequest, ModifyRoomMemberResponse>(a, modify(1, 0, "m.BOT"))), 0);
    EXPECT_EQ(RX::GetMember(Fetch(b, id).groups, 1, 0)->id, "m.BOT");
    // The leader moves a member into a free spot of the other group.
    EXPECT_EQ((ErrorCodeOf<ModifyRoomMemberRequest, ModifyRoomMemberResponse>(a, modify(1, 1, "b"))), 0);
    EXPECT_EQ(SpotOf(Fetch(b, id), "b"), (RX::SpotIndex{1, 1}));
    // Freeing works for a bot's spot, although the same request on the spot of "b" was refused
    // above.
    EXPECT_EQ((ErrorCodeOf<ModifyRoomMemberRequest, ModifyRoomMemberResponse>(a, modify(1, 0, std::nullopt))),
              0);
    EXPECT_TRUE(RX::IsEmpty(*RX::GetMember(Fetch(b, id).groups, 1, 0)));
}

TEST_F(RoomsTest, ReshapedGroupsKeepEveryMemberOrAreRefused) {
    TestClient& a = Player("a");
    TestClient& b = Player("b");
    const std::string id = CreateRoom(a).id.value_or("");
    ASSERT_TRUE(JoinRoom(b, id));
    const auto reshape = [&](std::vector<std::int32_t> counts) {
        ModifyRoomGroupsRequest request;
        request.id = id;
        request.membersPerGroup = std::move(counts);
        return request;
    };
    // One spot cannot hold two members. The next layout, {0, 3}, has room enough but contains a
    // group without spots, and {2, 2} would fit but comes from someone who does not lead.
    EXPECT_EQ((ErrorCodeOf<ModifyRoomGroupsRequest, ModifyRoomGroupsResponse>(a, reshape({1}))),
              Code(GroupErrorCode::MemberLimitReached));
    EXPECT_EQ((ErrorCodeOf<ModifyRoomGroupsRequest, ModifyRoomGroupsResponse>(a, reshape({0, 3}))),
              Code(GroupErrorCode::BadRequest));
    EXPECT_EQ((ErrorCodeOf<ModifyRoomGroupsRequest, ModifyRoomGroupsResponse>(b, reshape({2, 2}))),
              Code(GroupErrorCode::Forbidden));
    // "a" keeps {0, 0}. The old spot {0, 1} of "b" no longer exists in a group of one, so "b"
    // moves to {1, 0}, and the room's size becomes 1 + 1 = 2.
    auto reshaped = Ask<ModifyRoomGroupsRequest, ModifyRoomGroupsResponse>(a, reshape({1, 1}));
    ASSERT_TRUE(std::holds_alternative<ModifyRoomGroupsResponse>(reshaped));
    const RoomModel& room = *std::get<ModifyRoomGroupsResponse>(reshaped).room;
    EXPECT_EQ(SpotOf(room, "a"), (RX::SpotIndex{0, 0}));
    EXPECT_EQ(SpotOf(room, "b"), (RX::SpotIndex{1, 0}));
    EXPECT_EQ(RX::GetMaxMembers(room.groups), 2);
}

TEST_F(RoomsTest, TheLeadersStartAssignsTheMatchAndAGameServerGivesItBack) {
    TestClient& a = Player("a");
    TestClient& b = Player("b");
    const std::string id = CreateRoom(a).id.value_or("");
    ASSERT_TRUE(JoinRoom(b, id));
    std::optional<RoomModel> pushedToB;
    FollowPushes(b, pushedToB);
    AssignRoomMatchRequest assign;
    assign.id = id;
    EXPECT_EQ((ErrorCodeOf<AssignRoomMatchRequest, AssignRoomMatchResponse>(b, assign)),
              Code(GroupErrorCode::Forbidden));

    auto assigned = Ask<AssignRoomMatchRequest, AssignRoomMatchResponse>(a, assign);
    ASSERT_TRUE(std::holds_alternative<AssignRoomMatchResponse>(assigned));
    const RoomModel& room = *std::get<AssignRoomMatchResponse>(assigned).room;
    EXPECT_EQ(room.state, RoomState::InMatch);
    ASSERT_TRUE(room.assignedMatch);
    EXPECT_EQ(room.assignedMatch->userIds, (std::vector<std::string>{"a", "b"}));
    // This wait also prepares the last check: without it, an older push that still says Idle could
    // pass for the room having been given back.
    ASSERT_TRUE(PumpUntil([&] { return pushedToB && pushedToB->state == RoomState::InMatch; }));

    GameServerUnassignRoomMatchRequest unassign;
    unassign.roomId = id;
    // Being a member is not enough: the request is reserved for game servers, and the refusal is
    // 401 rather than one of the group codes.
    EXPECT_EQ(
        (ErrorCodeOf<GameServerUnassignRoomMatchRequest, GameServerUnassignRoomMatchResponse>(b, unassign)),
        401);
    TestClient& server = AddClient();
    // The right belongs to the connection and not to the request, so the very message refused for
    // "b" is accepted from this one.
    host.MarkGameServer(server.connection, "gs-1");
    EXPECT_EQ((ErrorCodeOf<GameServerUnassignRoomMatchRequest, GameServerUnassignRoomMatchResponse>(
                  server, unassign)),
              0);
    ASSERT_TRUE(PumpUntil([&] { return pushedToB->state == RoomState::Idle && !pushedToB->assignedMatch; }));
}

TEST_F(RoomsTest, PrivateRoomsAreNotListedButJoinedByTheirCode) {
    TestClient& a = Player("a");
    TestClient& b = Player("b");
    TestClient& c = Player("c");
    const std::string open = CreateRoom(a).id.value_or("");
    const std::string hidden = CreateRoom(b, RoomPrivacy::Private).id.value_or("");
    FetchRoomsRequest search;
    search.sort = Shared::Models::RoomSorting::Nearest;
    // Both rooms are idle, so the state filter keeps neither out and privacy alone decides which
    // one is listed.
    search.state = RoomState::Idle;
    auto found = Ask<FetchRoomsRequest, FetchRoomsResponse>(c, search);
    ASSERT_TRUE(std::holds_alternative<FetchRoomsResponse>(found));
    std::vector<std::string> listed;
    for (const RoomModel& room : *std::get<FetchRoomsResponse>(found).rooms) {
        listed.push_back(room.id.value_or(""));
    }
    // Comparing the whole list catches an extra room as well as a missing one.
    EXPECT_EQ(listed, (std::vector<std::string>{open}));
    ASSERT_TRUE(JoinRoom(c, hidden));
}

TEST_F(RoomsTest, LeavingFreesTheSpotPassesTheLeadAndTheLastOneEndsTheRoom) {
    TestClient& a = Player("a");
    TestClient& b = Player("b");
    const std::string id = CreateRoom(a).id.value_or("");
    auto groupB = JoinRoom(b, id);
    ASSERT_TRUE(groupB);
    std::optional<RoomModel> pushedToB;
    FollowPushes(b, pushedToB);
    bool left = false;
    a.client.Rooms.Leave(id, [&] { left = true; });
    // The answer to the leave, the new leader in the mirror and the pushed room come separately,
    // so all three are awaited together.
    ASSERT_TRUE(PumpUntil([&] { return left && groupB->Leader() == "b" && pushedToB; }));
    EXPECT_EQ(SpotOf(*pushedToB, "a").groupIdx, -1);
    // "b" stays at {0, 1} and does not slide into the freed {0, 0}.
    EXPECT_EQ(SpotOf(*pushedToB, "b"), (RX::SpotIndex{0, 1}));

    bool destroyed = false;
    // The room ends through an explicit Destroy from the remaining member, who leads it by now,
    // and not through a second leave.
    b.client.Rooms.Destroy(id, [&](const DestroyRoomResponse&) { destroyed = true; });
    ASSERT_TRUE(PumpUntil([&] { return destroyed; }));
    FetchRoomRequest fetch;
    fetch.id = id;
    EXPECT_EQ((ErrorCodeOf<FetchRoomRequest, FetchRoomResponse>(a, fetch)),
              Code(GroupErrorCode::DoesNotExist));
}

} // namespace
} // namespace Lumio::Backend::Groups::Testing
