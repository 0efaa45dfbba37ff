/*
 * Runs teams through their life with several test clients: forming, chatting, sharing statuses,
 * kicking, handing over and ending. Actions mostly go through the client's group calls, and the
 * effects are read from each member's local mirror of the team, whose events are recorded as lines
 * of text to check their order. Refusals are sent as raw requests instead, so that the exact code
 * can be compared. Mirrors are updated by messages, so a test pumps until the expected state
 * shows; where nothing more should arrive, it pumps for a short fixed time and checks that nothing
 * did.
 */
#include "backend/groups/tests/GroupsFixture.h"
#include "lumio/schema/GamePayloadMessages.h"

#include <algorithm>

namespace Lumio::Backend::Groups::Testing {
namespace {

using namespace Shared::Queries;
using namespace Shared::Messages;

// Adds nothing to the fixture; TEST_F needs a class of this name to give these tests a suite of
// their own.
class TeamsTest : public GroupsFixture {};

// Takes the list by value and sorts that copy, for checks where the order of members in a mirror
// does not matter.
std::vector<std::string> Sorted(std::vector<std::string> ids) {
    std::ranges::sort(ids);
    return ids;
}

TEST_F(TeamsTest, ATeamFormsAndBothMirrorsFollowTheJoin) {
    TestClient& a = Player("a");
    TestClient& b = Player("b");
    const std::string id = CreateTeam(a);
    ASSERT_TRUE(id.starts_with("T:"));
    // The prefix is two characters long, so a greater size means that something was generated
    // after it.
    EXPECT_GT(id.size(), 2u);
    auto groupA = MirrorOf(a, id, 1);
    ASSERT_TRUE(groupA);
    std::vector<std::string> traceA;
    // Attached once "a" is in the mirror, so the trace starts with the arrival of "b" and not with
    // the creator's own.
    Trace(*groupA, traceA);

    auto groupB = JoinTeam(b, id, 2);
    ASSERT_TRUE(groupB);
    // The join returning for "b" says nothing about the mirror of "a", which is told by its own
    // message and has to be awaited.
    ASSERT_TRUE(PumpUntil([&] { return groupA->Members.Count() == 2; }));
    EXPECT_EQ(traceA, (std::vector<std::string>{"joined b", "members 2"}));
    EXPECT_EQ(groupB->Leader(), "a");
    EXPECT_EQ(Sorted(groupB->Members.ToArray()), (std::vector<std::string>{"a", "b"}));

    // A join resent after a lost answer is answered again without a second join event.
    EXPECT_EQ((ErrorCodeOf<JoinGroupRequest, GroupInfoResponse>(b,
                                                                [&] {
                                                                    JoinGroupRequest again;
                                                                    again.groupId = id;
                                                                    return again;
                                                                }())),
              0);
    // An event that should not happen cannot be waited for, so the test gives a stray one 50 ms to
    // show up and then checks that the trace still has its two entries.
    PumpFor(std::chrono::milliseconds(50));
    EXPECT_EQ(traceA.size(), 2u);
}

TEST_F(TeamsTest, ChatReachesTheOtherMemberAndOnlyTheNewestLinesAreKept) {
    TestClient& a = Player("a");
    TestClient& b = Player("b");
    GroupSettings small;
    // Set to less than the number of lines sent below, so that the oldest must drop out of the
    // history.
    small.trimInboxCount = 3;
    const std::string id = CreateTeam(a, small);
    auto groupA = MirrorOf(a, id, 1);
    auto groupB = JoinTeam(b, id, 2);
    ASSERT_TRUE(groupA && groupB);
    EXPECT_EQ(groupB->Settings()->trimInboxCount, 3);
    // The test never set the member limit; the settings still arrive at the joiner with 3 in it.
    EXPECT_EQ(groupB->Settings()->maxMembers, 3);

    std::vector<std::string> heardByB;
    // All listeners are added before the first push, since live messages are only heard by those
    // already listening.
    groupB->Messages.AddListener<Custom::TeamChatTextMessage>(
        [&](const std::string& sender, const Custom::TeamChatTextMessage& line) {
            heardByB.push_back(sender + ": " + line.text.value_or(""));
        });
    int typing = 0;
    groupB->Messages.AddListener<Custom::TeamChatTypingMessage>(
        [&](const std::string&, const Custom::TeamChatTypingMessage&) { ++typing; });
    // The sender's own connection gets its stored lines back, not its typing notice.
    std::vector<std::string> heardByA;
    int typingA = 0;
    groupA->Messages.AddListener<Custom::TeamChatTextMessage>(
        [&](const std::string& sender, const Custom::TeamChatTextMessage& line) {
            heardByA.push_back(sender + ": " + line.text.value_or(""));
        });
    groupA->Messages.AddListener<Custom::TeamChatTypingMessage>(
        [&](const std::string&, const Custom::TeamChatTypingMessage&) { ++typingA; });
    // Four stored lines against a limit of three: all four are delivered live, but "one" is gone
    // when the history is read later.
    for (const char* text : {"one", "two", "three", "four"}) {
        Custom::TeamChatTextMessage line;
        line.text = text;
        a.client.Groups.PushToGroup(id, line, GroupMessageOptions::None);
    }
    // Pushed last and marked as not stored, so it must reach "b" live and be absent from the
    // history.
    a.client.Groups.PushToGroup(id, Custom::TeamChatTypingMessage(Custom::TypingEvent::Started),
                                GroupMessageOptions::DoNotStore);
    ASSERT_TRUE(PumpUntil([&] { return heardByB.size() == 4 && typing == 1; }));
    EXPECT_EQ(heardByB, (std::vector<std::string>{"a: one", "a: two", "a: three", "a: four"}));
    ASSERT_TRUE(PumpUntil([&] { return heardByA.size() == 4; }));
    EXPECT_EQ(heardByA, heardByB);
    // Checked only after "b" has heard the notice, so the count is not zero merely because nothing
    // was sent yet.
    EXPECT_EQ(typingA, 0);

    // The history holds the newest three stored lines, oldest first; the typing notice is not among them.
    std::vector<std::string> history;
    // A handler of its own keeps the replayed lines apart from those heard live. It is passed by
    // address, so it has to outlive the answer to the fetch.
    Messaging::MessageHandler<std::string> replay;
    replay.AddListener<Custom::TeamChatTextMessage>(
        [&](const std::string& sender, const Custom::TeamChatTextMessage& line) {
            history.push_back(sender + ": " + line.text.value_or(""));
        });
    replay.AddListener<Custom::TeamChatTypingMessage>(
        [&](const std::string&, const Custom::TeamChatTypingMessage&) { history.push_back("typing"); });
    // The range from 0 to -1 covers the whole stored history, with -1 standing for its end.
    b.client.Groups.FetchGroupMessages(id, 0, -1, &replay);
    // Waits for at least three and not exactly three, so a fourth entry fails in the comparison
    // below with its text shown instead of as a timeout. The short pump that follows gives such an
    // entry time to arrive.
    ASSERT_TRUE(PumpUntil([&] { return history.size() >= 3; }));
    PumpFor(std::chrono::milliseconds(30));
    EXPECT_EQ(history, (std::vector<std::string>{"a: two", "a: three", "a: four"}));
}

TEST_F(TeamsTest, StatusesReachEveryMemberAndUnchangedOnesAreNotPushed) {
    TestClient& a = Player("a");
    TestClient& b = Player("b");
    const std::string id = CreateTeam(a);
    auto groupA = MirrorOf(a, id, 1);
    auto groupB = JoinTeam(b, id, 2);
    ASSERT_TRUE(groupA && groupB);
    int pushesToA = 0;
    a.transport.Messages().AddListener<GroupMemberStatusChangedMessage>(
        [&](const std::int32_t&, const GroupMemberStatusChangedMessage&) { ++pushesToA; });
    const std::vector<std::byte> status{std::byte{0}, std::byte{0}, std::byte{0}, std::byte{1}, std::byte{7}};
    // Sent twice with the same bytes: the second call changes nothing, so "a" must count one push
    // and not two.
    b.client.Groups.ChangeStatus(id, status);
    b.client.Groups.ChangeStatus(id, status);
    // The sender's own mirror is awaited as well, because the status has to reach both members.
    ASSERT_TRUE(
        PumpUntil([&] { return groupA->GetStatus("b") == status && groupB->GetStatus("b") == status; }));
    PumpFor(std::chrono::milliseconds(50));
    EXPECT_EQ(pushesToA, 1);

    // A late fetch sees the stored status too.
    std::vector<MemberStatus> fetched;
    // No member ids are given, yet only "b" comes back: "a" never set a status, and members
    // without one are not listed.
    a.client.Groups.FetchMemberStatuses(
        id, std::nullopt, [&](const std::vector<MemberStatus>& statuses) { fetched = statuses; });
    ASSERT_TRUE(PumpUntil([&] { return !fetched.empty(); }));
    EXPECT_EQ(fetched, (std::vector<MemberStatus>{MemberStatus::Create("b", status)}));
}

TEST_F(TeamsTest, OnlyTheLeaderKicksAndTheKickedMemberLosesTheTeam) {
    TestClient& a = Player("a");
    TestClient& b = Player("b");
    const std::string id = CreateTeam(a);
    auto groupA = MirrorOf(a, id, 1);
    auto groupB = JoinTeam(b, id, 2);
    ASSERT_TRUE(groupA && groupB);
    // The mirror of "a" must hold both members before the kick, or the check for a single
    // remaining member could pass too early.
    ASSERT_TRUE(PumpUntil([&] { return groupA->Members.Count() == 2; }));

    // Stays empty until an answer comes, which tells "not answered yet" apart from any code.
    std::optional<std::int32_t> refused;
    b.client.Groups.KickMember(id, "a", {}, [&](const KickGroupMemberRequest&, const ErrorResponse& error) {
        refused = error.code;
    });
    ASSERT_TRUE(PumpUntil([&] { return refused.has_value(); }));
    EXPECT_EQ(*refused, Code(GroupErrorCode::Forbidden));

    std::vector<std::string> traceB;
    // Attached after the refused attempt, so the trace holds only what the successful kick causes.
    Trace(*groupB, traceB);
    b.client.Groups.OnGroupRemoved.Add(
        [&](const std::shared_ptr<Group>& group) { traceB.push_back("removed " + group->GroupId); });
    bool kicked = false;
    a.client.Groups.KickMember(id, "b", [&] { kicked = true; });
    // The leader's confirmation and the five events seen by "b" reach different clients, in no
    // order the test can rely on.
    ASSERT_TRUE(PumpUntil([&] { return kicked && traceB.size() >= 5; }));
    // The order is part of the check: the mirror first drops the member and the status, then
    // reports the new count and who kicked whom, and the removal of the group comes last. Code
    // reacting to the kick thus sees a mirror that is already up to date.
    EXPECT_EQ(traceB, (std::vector<std::string>{"left b", "status b none", "members 1", "kicked b by a",
                                                "removed " + id}));
    EXPECT_EQ(groupA->Members.ToArray(), (std::vector<std::string>{"a"}));

    // The kicked player is out on the backend too.
    std::optional<std::vector<std::string>> groups;
    // Asks the backend instead of the local mirror, which could be gone while the membership still
    // stood.
    b.client.Groups.FetchUserMemberships([&](const std::vector<std::string>& ids) { groups = ids; });
    ASSERT_TRUE(PumpUntil([&] { return groups.has_value(); }));
    EXPECT_TRUE(groups->empty());
}

TEST_F(TeamsTest, ALeavingLeaderHandsOverAndTheNewLeaderDestroysTheTeam) {
    TestClient& a = Player("a");
    TestClient& b = Player("b");
    TestClient& c = Player("c");
    const std::string id = CreateTeam(a);
    ASSERT_TRUE(MirrorOf(a, id, 1));
    ASSERT_TRUE(JoinTeam(b, id, 2));
    auto groupC = JoinTeam(c, id, 3);
    ASSERT_TRUE(groupC);
    std::vector<std::string> traceC;
    Trace(*groupC, traceC);

    // Refused while "a" still leads, so it leaves no event in the trace, which the exact
    // comparison below would show.
    EXPECT_EQ((ErrorCodeOf<DestroyGroupRequest, OkResponse>(c,
                                                            [&] {
                                                                DestroyGroupRequest destroy;
                                                                destroy.groupId = id;
                                                                return destroy;
                                                            }())),
              Code(GroupErrorCode::Forbidden));

    a.client.Groups.Leave(id);
    // "b", who joined before "c", takes the lead. The trace shows that the departure and the new
    // count come before the change of leader.
    ASSERT_TRUE(PumpUntil([&] { return groupC->Leader() == "b" && groupC->Members.Count() == 2; }));
    EXPECT_EQ(traceC, (std::vector<std::string>{"left a", "status a none", "members 2", "leader b after a"}));

    bool removedForC = false;
    c.client.Groups.OnGroupRemoved.Add([&](const std::shared_ptr<Group>&) { removedForC = true; });
    bool destroyed = false;
    // The same request that was refused for "c" works for "b", because "b" leads by now.
    b.client.Groups.Destroy(id, [&] { destroyed = true; });
    ASSERT_TRUE(PumpUntil([&] { return destroyed && removedForC; }));
    // "a" left earlier and is in no team, so the one-team limit cannot hide the code for a missing
    // group.
    EXPECT_EQ((ErrorCodeOf<JoinGroupRequest, GroupInfoResponse>(a,
                                                                [&] {
                                                                    JoinGroupRequest join;
                                                                    join.groupId = id;
                                                                    return join;
                                                                }())),
              Code(GroupErrorCode::DoesNotExist));
}

TEST_F(TeamsTest, TheLastMemberLeavingRemovesTheTeam) {
    TestClient& a = Player("a");
    const std::string id = CreateTeam(a);
    ASSERT_TRUE(MirrorOf(a, id, 1));
    bool left = false;
    // No Destroy is sent here: the team has to end because its only member is gone, which the
    // failed join afterwards proves.
    a.client.Groups.Leave(id, [&] { left = true; });
    ASSERT_TRUE(PumpUntil([&] { return left; }));
    EXPECT_EQ((ErrorCodeOf<JoinGroupRequest, GroupInfoResponse>(a,
                                                                [&] {
                                                                    JoinGroupRequest join;
                                                                    join.groupId = id;
                                                                    return join;
                                                                }())),
              Code(GroupErrorCode::DoesNotExist));
}

// Each refusal as the client reads it, with a team "a" leads and "b" is in, and "z" outside it.
TEST_F(TeamsTest, RefusalsCarryTheCodesTheClientReads) {
    TestClient& a = Player("a");
    TestClient& b = Player("b");
    TestClient& z = Player("z");
    const std::string id = CreateTeam(a);
    ASSERT_TRUE(MirrorOf(a, id, 1));
    ASSERT_TRUE(JoinTeam(b, id, 2));
    // Gives "z" a team of its own, so that "b" can try to join a second one that really exists.
    const std::string other = CreateTeam(z);
    ASSERT_FALSE(other.empty());

    const auto join = [](const std::string& groupId) {
        JoinGroupRequest request;
        request.groupId = groupId;
        return request;
    };
    // The option decides how the name is read: as the prefix of a generated id, or as the id
    // itself.
    const auto create = [](CreateGroupOptions options, const char* name) {
        CreateGroupRequest request;
        request.options = options;
        request.name = name;
        return request;
    };
    struct Case {
        const char* what;
        // A stored call rather than a finished code, so each request is sent inside the loop under
        // its own trace. The calls capture local variables by reference and must therefore run
        // before the test ends.
        std::function<std::int32_t()> ask;
        GroupErrorCode code;
    };
    const std::vector<Case> cases = {
        {"join a team that does not exist",
         [&] { return ErrorCodeOf<JoinGroupRequest, GroupInfoResponse>(b, join("T:NOPE")); },
         GroupErrorCode::DoesNotExist},
        {"join a second team",
         [&] { return ErrorCodeOf<JoinGroupRequest, GroupInfoResponse>(b, join(other)); },
         GroupErrorCode::LimitReached},
        {"join a room as a group",
         [&] { return ErrorCodeOf<JoinGroupRequest, GroupInfoResponse>(z, join("R:ABC")); },
         GroupErrorCode::BadRequest},
        {"create a second team",
         [&] {
             return ErrorCodeOf<CreateGroupRequest, GroupInfoResponse>(
                 a, create(CreateGroupOptions::UseNameAsGenerateIdPrefix, "T:"));
         },
         GroupErrorCode::LimitReached},
        {"create a group of no kind",
         [&] {
             // The prefix is neither "T:" nor "R:", and "y" is in no team, so only the unknown
             // kind can cause the refusal.
             return ErrorCodeOf<CreateGroupRequest, GroupInfoResponse>(
                 Player("y"), create(CreateGroupOptions::UseNameAsGenerateIdPrefix, "X:"));
         },
         GroupErrorCode::BadRequest},
        {"create under a taken id",
         [&] {
             // "x" is in no team either, which leaves the id already used by the team of "a" as
             // the reason.
             return ErrorCodeOf<CreateGroupRequest, GroupInfoResponse>(
                 Player("x"), create(CreateGroupOptions::UseNameAsId, id.c_str()));
         },
         GroupErrorCode::AlreadyExists},
        {"read another team's members",
         [&] {
             FetchGroupMembersRequest request;
             request.groupId = id;
             // An outsider gets the code for a missing group and so is not told that the team
             // exists. Chatting from outside is answered in the same way.
             return ErrorCodeOf<FetchGroupMembersRequest, FetchGroupMembersResponse>(z, request);
         },
         GroupErrorCode::DoesNotExist},
        {"chat in another team",
         [&] {
             PushToGroupRequest request;
             request.groupId = id;
             request.messages = std::vector<std::vector<std::byte>>{std::vector<std::byte>(8)};
             return ErrorCodeOf<PushToGroupRequest, OkResponse>(z, request);
         },
         GroupErrorCode::DoesNotExist},
        {"set a status in another team",
         [&] {
             ChangeMemberStatuseRequest request;
             request.groupId = id;
             request.status = std::vector<std::byte>(4);
             // Unlike reading or chatting, a status from outside is answered with the missing
             // member and not the missing group.
             return ErrorCodeOf<ChangeMemberStatuseRequest, OkResponse>(z, request);
         },
         GroupErrorCode::MemberDoesNotExist},
        {"an oversized chat message",
         [&] {
             PushToGroupRequest request;
             request.groupId = id;
             // One byte over the limit, and sent by a real member, so size is the only reason left
             // for the refusal.
             request.messages =
                 std::vector<std::vector<std::byte>>{std::vector<std::byte>(kMaxMessageBytes + 1)};
             return ErrorCodeOf<PushToGroupRequest, OkResponse>(b, request);
         },
         GroupErrorCode::BadRequest},
        {"hand the lead to a stranger",
         [&] {
             ChangeGroupLeaderRequest request;
             request.groupId = id;
             // "z" is a connected player but not in this team; the new leader has to be a member.
             request.memberId = "z";
             return ErrorCodeOf<ChangeGroupLeaderRequest, OkResponse>(a, request);
         },
         GroupErrorCode::MemberDoesNotExist},
        {"hand over a lead one does not hold",
         [&] {
             ChangeGroupLeaderRequest request;
             request.groupId = id;
             // "b" names itself, which is a valid member, so the refusal comes from the sender not
             // holding the lead.
             request.memberId = "b";
             return ErrorCodeOf<ChangeGroupLeaderRequest, OkResponse>(b, request);
         },
         GroupErrorCode::Forbidden},
        {"read another user's memberships",
         [&] {
             FetchUserMembershipsRequest request;
             // "z" asks about somebody else; the kick test above shows that a player's own
             // memberships can be read.
             request.userId = "a";
             return ErrorCodeOf<FetchUserMembershipsRequest, FetchUserMembershipsResponse>(z, request);
         },
         GroupErrorCode::Forbidden},
        {"messages from a negative index",
         [&] {
             FetchGroupMessagesRequest request;
             request.groupId = id;
             request.startIndex = -2;
             return ErrorCodeOf<FetchGroupMessagesRequest, FetchGroupMessagesResponse>(b, request);
         },
         GroupErrorCode::BadRequest},
    };
    // The cases share the same teams and run one after another, so each must be refused without
    // changing them; one that got through would alter the ground for those after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.ask(), Code(c.code));
    }
}

// "a", "b" and "c" fill the three places of a team made with the default settings, so "d" is
// turned away by the limit. Holding no team, "d" cannot be refused for any other membership.
TEST_F(TeamsTest, AFullTeamRefusesTheFourth) {
    TestClient& a = Player("a");
    const std::string id = CreateTeam(a);
    ASSERT_TRUE(MirrorOf(a, id, 1));
    ASSERT_TRUE(JoinTeam(Player("b"), id, 2));
    ASSERT_TRUE(JoinTeam(Player("c"), id, 3));
    JoinGroupRequest join;
    join.groupId = id;
    EXPECT_EQ((ErrorCodeOf<JoinGroupRequest, GroupInfoResponse>(Player("d"), join)),
              Code(GroupErrorCode::MemberLimitReached));
}

TEST_F(TeamsTest, HandingOverTheLeadReachesEveryMirror) {
    TestClient& a = Player("a");
    TestClient& b = Player("b");
    const std::string id = CreateTeam(a);
    auto groupA = MirrorOf(a, id, 1);
    auto groupB = JoinTeam(b, id, 2);
    ASSERT_TRUE(groupA && groupB);
    a.client.Groups.ChangeLeader(id, "b");
    // Both mirrors are awaited before the next request, so the kick below is sent when the
    // handover has certainly taken effect.
    ASSERT_TRUE(PumpUntil([&] { return groupA->Leader() == "b" && groupB->Leader() == "b"; }));
    // The old leader may no longer kick.
    KickGroupMemberRequest kick;
    kick.groupId = id;
    // The target is still a member, so Forbidden can only mean that "a" has lost the right to
    // kick.
    kick.memberId = "b";
    EXPECT_EQ((ErrorCodeOf<KickGroupMemberRequest, OkResponse>(a, kick)), Code(GroupErrorCode::Forbidden));
}

} // namespace
} // namespace Lumio::Backend::Groups::Testing
