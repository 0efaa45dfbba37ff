/*
 * Runs two clients against a scripted backend that holds a single group, and checks what each
 * client's mirror shows after answers and pushes. Requests made through a client's Groups reach
 * the backend's handlers on the peer, which change the shared member list, statuses and stored
 * messages, answer the sender and push to the members. Tests send, pump both clients and the peer
 * until a condition holds, and then compare the traced events. Sign-in has to come before any
 * group request, because it ties a connection to a user name.
 */
#include "lumio/client/tests/ByteLists.h"
#include "lumio/client/tests/ClientFixture.h"
#include "lumio/messaging/MessageHandler.h"
#include "lumio/schema/GamePayloadMessages.h"
#include "lumio/schema/GroupMessages.h"
#include "lumio/schema/PushMessages.h"
#include "lumio/schema/SessionMessages.h"

#include <algorithm>
#include <cstddef>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Lumio::Client::Testing {
namespace {

using Custom::TeamChatTextMessage;
using Messaging::InternalMessages::ErrorResponse;
using Modules::Group;
using namespace Shared::Queries;
using namespace Shared::Messages;
using Utility::LogType;

// A one-group backend on the scripted peer: it answers the group requests of any number of signed-in
// clients and pushes the membership, status and chat changes to the members, as the real one does.
class GroupBackend {
public:
    // The handlers capture this object, so it has to stay in place while the peer is pumped. Those
    // registered with On get the connection and send their own answer, which lets them choose
    // whether pushes go before or after it; those registered with Answer just return the response.
    explicit GroupBackend(ScriptedPeer& peer) : peer_(peer) {
        peer.On<LogInWithCustomIDRequest>(
            [this](std::int32_t connection, const LogInWithCustomIDRequest& request) {
                // The custom id doubles as the user id. The create, join, status, kick, leave and
                // push handlers look up the sender here by connection instead of reading it from
                // the request.
                users_[connection] = request.customId.value_or("");
                LogInResponse answer;
                answer.userId = users_[connection];
                peer_.Server().Queries().Respond(connection, answer, request);
            });
        peer.Answer<FetchUserMembershipsRequest, FetchUserMembershipsResponse>(
            [this](const FetchUserMembershipsRequest& request) {
                FetchUserMembershipsResponse answer;
                answer.userId = request.userId;
                answer.groups = std::vector<std::string>{};
                // The list is present even when empty, and holds at most the one id. It is how a
                // member who signs in again gets the group back.
                if (IsMember(request.userId.value_or(""))) {
                    answer.groups->push_back(id);
                }
                return answer;
            });
        peer.On<CreateGroupRequest>([this](std::int32_t connection, const CreateGroupRequest& request) {
            // Creating starts the membership over with the sender as sole member and leader; the
            // id stays the same on every create.
            leader = users_[connection];
            members = {leader};
            Respond(connection, request, Info());
        });
        peer.On<JoinGroupRequest>([this](std::int32_t connection, const JoinGroupRequest& request) {
            UserJoinedGroupMessage joined;
            joined.groupId = id;
            joined.userId = users_[connection];
            // The push goes out before the newcomer is on the list, so only the earlier members
            // get it. The newcomer learns of its membership from the answer.
            PushToMembers(joined);
            members.push_back(users_[connection]);
            Respond(connection, request, Info());
        });
        peer.Answer<FetchGroupInfoRequest, GroupInfoResponse>(
            [this](const FetchGroupInfoRequest&) { return Info(); });
        peer.Answer<FetchGroupMembersRequest, FetchGroupMembersResponse>(
            [this](const FetchGroupMembersRequest&) {
                FetchGroupMembersResponse answer;
                answer.groupId = id;
                answer.members = members;
                return answer;
            });
        peer.Answer<FetchGroupMemberStatusesRequest, FetchGroupMemberStatusesResponse>(
            [this](const FetchGroupMemberStatusesRequest&) {
                FetchGroupMemberStatusesResponse answer;
                answer.groupId = id;
                answer.statuses = std::vector<MemberStatus>{};
                for (const auto& [member, bytes] : statuses) {
                    answer.statuses->push_back(MemberStatus::Create(member, bytes));
                }
                return answer;
            });
        peer.On<ChangeMemberStatuseRequest>(
            [this](std::int32_t connection, const ChangeMemberStatuseRequest& request) {
                const std::string& user = users_[connection];
                statuses[user] = request.status.value_or(std::vector<std::byte>{});
                // The sender's answer goes ahead of the push, and the push goes to the sender as
                // well, since no connection is excepted.
                Respond(connection, request, OkResponse{});
                GroupMemberStatusChangedMessage changed;
                changed.groupId = id;
                changed.status = MemberStatus::Create(user, request.status);
                PushToMembers(changed);
            });
        peer.On<KickGroupMemberRequest>(
            [this](std::int32_t connection, const KickGroupMemberRequest& request) {
                Respond(connection, request, OkResponse{});
                GroupMemberKickedOutMessage kicked;
                kicked.groupId = id;
                kicked.leaderId = users_[connection];
                kicked.kickedUserId = request.memberId;
                // The kicked user must still be on the list here, or the push would pass it by and
                // it would never hear of the kick.
                PushToMembers(kicked);
                Remove(request.memberId.value_or(""));
            });
        // The members hear of a leave before the leaver's answer arrives.
        peer.On<LeaveGroupRequest>([this](std::int32_t connection, const LeaveGroupRequest& request) {
            UserLeftGroupMessage left;
            left.groupId = id;
            left.userId = users_[connection];
            // Pushing before the removal means the leaver gets this message too, ahead of its own
            // answer.
            PushToMembers(left);
            Remove(users_[connection]);
            Respond(connection, request, OkResponse{});
        });
        peer.On<PushToGroupRequest>([this](std::int32_t connection, const PushToGroupRequest& request) {
            // One request may carry several payloads; each is stored and pushed on its own, in the
            // order given. A request without a list is still answered, with nothing stored.
            for (const auto& bytes : request.messages.value_or(std::vector<std::vector<std::byte>>{})) {
                PublisherMessage stored;
                stored.publisherId = users_[connection];
                stored.message = bytes;
                stored_.push_back(stored);
                GroupMessage live;
                live.groupId = id;
                live.memberId = users_[connection];
                live.message = bytes;
                // The publisher's own connection is left out, so it gets no echo of its message.
                PushToMembers(live, connection);
            }
            Respond(connection, request, OkResponse{});
        });
        peer.Answer<FetchGroupMessagesRequest, FetchGroupMessagesResponse>(
            [this](const FetchGroupMessagesRequest&) {
                FetchGroupMessagesResponse answer;
                answer.groupId = id;
                // The request's range is not read: the whole store comes back, oldest first.
                answer.messages = stored_;
                return answer;
            });
    }

    bool IsMember(const std::string& user) const { return std::ranges::find(members, user) != members.end(); }

    // Public so that tests can address the group and compare a mirror with the backend's current
    // member list.
    std::string id = "T:1";
    std::string leader;
    std::vector<std::string> members;
    std::map<std::string, std::vector<std::byte>> statuses;

private:
    GroupInfoResponse Info() const {
        GroupInfoResponse info;
        info.groupId = id;
        info.leaderId = leader;
        // The settings are always the default record, whatever a create request asked for.
        info.settings = GroupSettings{};
        return info;
    }

    template <class TRequest, class TResponse>
    void Respond(std::int32_t connection, const TRequest& request, TResponse response) {
        peer_.Server().Queries().Respond(connection, std::move(response), request);
    }

    template <class T>
    void PushToMembers(const T& message, std::int32_t except = -1) {
        // Entries in this map outlive a leave or a kick, so membership is checked at each push.
        // With "a" and "b" signed in but only "a" on the list, one message is sent. The default of
        // -1 excepts nobody, as long as no connection has that number.
        for (const auto& [connection, user] : users_) {
            if (connection != except && IsMember(user)) {
                peer_.Server().Send(connection, message);
            }
        }
    }

    void Remove(const std::string& user) {
        std::erase(members, user);
        // The status goes with the membership, so a user who joins again starts without one.
        statuses.erase(user);
    }

    ScriptedPeer& peer_;
    std::map<std::int32_t, std::string> users_;
    std::vector<PublisherMessage> stored_;
};

// Two players, "a" and "b", signed in to one backend; each mirror's events are traced per player.
class GroupsTest : public ClientFixture {
protected:
    // Puts the second transport on the fixture's clock as well.
    GroupsTest() { transportB.SetClock(clock); }

    void SetUp() override {
        ASSERT_TRUE(client.Start(peer.Endpoint()));
        ASSERT_TRUE(clientB.Start(peer.Endpoint()));
        // Both connections must be up before anyone signs in. The sign-ins then run one after the
        // other, since each waits on a request count shared by both players.
        ASSERT_TRUE(PumpBoth([this] { return transport.Connected() && transportB.Connected(); }));
        SignInAs(client, "a");
        SignInAs(clientB, "b");
    }

    void SignInAs(LumioClient& player, const std::string& user) {
        LogInWithCustomIDRequest request;
        request.customId = user;
        player.Auth.LogIn(request);
        // Signed in, and the membership fetch of the sign-in answered.
        ASSERT_TRUE(PumpBoth([&] {
            return player.Auth.IsLoggedIn() && peer.Count<FetchUserMembershipsRequest>() > memberships_;
        }));
        // Carries the count over to the next sign-in, so that an earlier fetch cannot end its
        // wait: after "a" the count is 1, and "b" waits until it is 2.
        memberships_ = peer.Count<FetchUserMembershipsRequest>();
    }

    bool PumpBoth(const std::function<bool()>& done) {
        // A round updates both clients and then the peer. The result is false if the condition was
        // not met before the pumping gave up, hence the assertions around the calls.
        return Testing::PumpUntil(
            [this] {
                client.Update();
                clientB.Update();
                peer.Pump();
            },
            done);
    }

    // The player's mirror of the group, once it is there with the backend's member list.
    std::shared_ptr<Group> MirrorOf(LumioClient& player) {
        std::shared_ptr<Group> group;
        PumpBoth([&] {
            // Looked up anew in each round, because the mirror may appear only after some pumping
            // and its member list later still. Only the number of members is compared, not their
            // names. If the wait runs out, the last lookup is returned, which is null for a group
            // that never appeared.
            group = player.Groups.Groups.Find(backend.id);
            return group && group->Members.Count() == static_cast<std::int32_t>(backend.members.size());
        });
        return group;
    }

    // The listeners keep a reference to the list, so it must live as long as they can be called.
    // Tests attach them after the group is formed, which keeps the events of the setup out of the
    // trace.
    void Trace(Group& group, std::vector<std::string>& into) {
        group.OnMemberJoined.Add([&into](const std::string& member) { into.push_back("joined " + member); });
        group.OnMemberLeft.Add([&into](const std::string& member) { into.push_back("left " + member); });
        group.OnMembersChanged.Add([&into](const std::vector<std::string>& members) {
            into.push_back("members " + std::to_string(members.size()));
        });
        group.OnStatusChanged.Add([&into](const MemberStatus& status) {
            std::string text = "status " + status.member.value_or("?");
            for (const std::byte b : status.value.value_or(std::vector<std::byte>{})) {
                text += " " + std::to_string(static_cast<int>(b));
            }
            // A value that is present but empty gives "status b", an absent one "status b none",
            // and the bytes 1 and 2 give "status b 1 2".
            into.push_back(status.value ? text : text + " none");
        });
        group.OnMemberKickedOut.Add([&into](const std::string& member, const std::string& leader) {
            into.push_back("kicked " + member + " by " + leader);
        });
    }

    // "a" leads the group and "b" is in it, both mirrors complete.
    void FormGroup() {
        client.Groups.Create("T:", CreateGroupOptions::UseNameAsGenerateIdPrefix, std::nullopt);
        groupA = MirrorOf(client);
        ASSERT_TRUE(groupA);
        // The id is read from the backend, which chooses it; the create call supplied only a
        // prefix.
        clientB.Groups.Join(backend.id);
        groupB = MirrorOf(clientB);
        ASSERT_TRUE(groupB);
        // The mirror of "b" can be complete before "a" has read the join push, so the creator's
        // side is waited for separately.
        ASSERT_TRUE(PumpBoth([this] { return groupA->Members.Count() == 2; }));
    }

    // Declared before the client that keeps using it, so it is built first and destroyed last.
    Messaging::TcpClientTransport transportB;
    LumioClient clientB{transportB, TestSignInSettings()};
    GroupBackend backend{peer};
    std::shared_ptr<Group> groupA;
    std::shared_ptr<Group> groupB;
    std::vector<std::string> traceA;
    std::vector<std::string> traceB;

private:
    std::size_t memberships_ = 0;
};

TEST_F(GroupsTest, AJoinShowsOnTheCreatorsMirror) {
    std::vector<std::string> added;
    clientB.Groups.OnGroupAdded.Add(
        [&](const std::shared_ptr<Group>& group) { added.push_back(group->GroupId); });
    std::shared_ptr<Group> created;
    client.Groups.Create("T:", CreateGroupOptions::UseNameAsGenerateIdPrefix, std::nullopt,
                         [&](const std::shared_ptr<Group>& group) { created = group; });
    groupA = MirrorOf(client);
    ASSERT_TRUE(groupA);
    // The callback is handed the very object the client holds, not a second mirror of the same
    // group.
    EXPECT_EQ(created, groupA);
    Trace(*groupA, traceA);

    std::shared_ptr<Group> joined;
    clientB.Groups.Join(backend.id, [&](const std::shared_ptr<Group>& group) { joined = group; });
    // Nothing has been pumped since the call: the join is marked as pending on sending and cleared
    // once it is answered.
    EXPECT_TRUE(clientB.Groups.JoiningRequests.contains(backend.id));
    // Waits for both sides, the push at the creator and the joiner's full member list, as either
    // may come first.
    ASSERT_TRUE(PumpBoth([&] { return traceA.size() >= 2 && joined && joined->Members.Count() == 2; }));
    EXPECT_EQ(traceA, (std::vector<std::string>{"joined b", "members 2"}));
    EXPECT_EQ(added, (std::vector<std::string>{backend.id}));
    EXPECT_TRUE(clientB.Groups.JoiningRequests.empty());
    EXPECT_EQ(joined->Leader(), "a");
}

TEST_F(GroupsTest, StatusBytesArriveOnceAtTheOtherMember) {
    FormGroup();
    Trace(*groupA, traceA);
    // The three changes are sent without pumping in between, and the backend pushes all of them.
    // The duplicate is dropped by the receiving mirror, not by the sender.
    clientB.Groups.ChangeStatus(backend.id, Bytes({1, 2, 3}));
    clientB.Groups.ChangeStatus(backend.id, Bytes({1, 2, 3}));
    // The pushes reach "a" in order: once the third is there, the second was read and changed nothing.
    clientB.Groups.ChangeStatus(backend.id, Bytes({9}));
    ASSERT_TRUE(PumpBoth([this] { return traceA.size() >= 2; }));
    EXPECT_EQ(traceA, (std::vector<std::string>{"status b 1 2 3", "status b 9"}));
    EXPECT_EQ(groupA->GetStatus("b"), Bytes({9}));
}

TEST_F(GroupsTest, AKickedMemberSeesItsLeaveThenTheKickThenTheRemoval) {
    FormGroup();
    Trace(*groupA, traceA);
    Trace(*groupB, traceB);
    clientB.Groups.OnGroupRemoved.Add(
        [this](const std::shared_ptr<Group>& group) { traceB.push_back("removed " + group->GroupId); });
    bool done = false;
    client.Groups.KickMember(backend.id, "b", [&] { done = true; });
    // Five lines are due at "b": three from the leave, one for the kick and one for the removal.
    // Waiting for the callback as well makes sure the leader's answer has been handled.
    ASSERT_TRUE(PumpBoth([&] { return done && traceB.size() >= 5; }));
    // The status line appears although "b" never set one, as a removal is reported in any case.
    // The group's removal comes last, so the mirror's own listeners have heard everything by then.
    EXPECT_EQ(traceB, (std::vector<std::string>{"left b", "status b none", "members 1", "kicked b by a",
                                                "removed T:1"}));
    // The leader's mirror follows its own answer; the kick push after it changes nothing more.
    EXPECT_EQ(traceA, (std::vector<std::string>{"left b", "status b none", "members 1", "kicked b by a"}));
    EXPECT_EQ(clientB.Groups.Groups.Count(), 0u);
    // The test still holds the removed mirror, but its listener lists have been emptied, so it can
    // raise nothing further.
    EXPECT_TRUE(groupB->OnMemberLeft.IsEmpty());
}

TEST_F(GroupsTest, ALeavingMemberSeesItsLeaveThenTheRemovalThenItsCallback) {
    FormGroup();
    Trace(*groupA, traceA);
    Trace(*groupB, traceB);
    clientB.Groups.OnGroupRemoved.Add(
        [this](const std::shared_ptr<Group>& group) { traceB.push_back("removed " + group->GroupId); });
    clientB.Groups.Leave(backend.id, [this] { traceB.push_back("callback"); });
    // Leaving is tracked like joining: pending right after the call, cleared once answered.
    EXPECT_TRUE(clientB.Groups.LeavingRequests.contains(backend.id));
    ASSERT_TRUE(PumpBoth([this] { return traceB.size() >= 5 && traceA.size() >= 3; }));
    // The first three lines come from the leave push, which the backend sends ahead of the answer.
    // The answer then removes the group and finally runs the callback.
    EXPECT_EQ(traceB,
              (std::vector<std::string>{"left b", "status b none", "members 1", "removed T:1", "callback"}));
    // The remaining member sees the same leave but no removal, since it keeps the group.
    EXPECT_EQ(traceA, (std::vector<std::string>{"left b", "status b none", "members 1"}));
    EXPECT_TRUE(clientB.Groups.LeavingRequests.empty());
    EXPECT_TRUE(groupB->OnMembersChanged.IsEmpty());
}

TEST_F(GroupsTest, FetchedMessagesAreReplayedIntoTheListeners) {
    client.Groups.Create("T:", CreateGroupOptions::UseNameAsGenerateIdPrefix, std::nullopt);
    groupA = MirrorOf(client);
    ASSERT_TRUE(groupA);
    TeamChatTextMessage hello;
    hello.text = "hello";
    TeamChatTextMessage there;
    there.text = "there";
    bool pushed = false;
    // Both texts are published before "b" joins, so only a fetch can bring them to that player.
    client.Groups.PushToGroup(backend.id, std::vector<TeamChatTextMessage>{hello, there},
                              GroupMessageOptions::None, [&](const OkResponse&) { pushed = true; });
    ASSERT_TRUE(PumpBoth([&] { return pushed; }));

    clientB.Groups.Join(backend.id);
    groupB = MirrorOf(clientB);
    ASSERT_TRUE(groupB);
    std::vector<std::string> chat;
    // The listener is bound to one message type and gets the sender's id along with the decoded
    // message.
    groupB->Messages.AddListener<TeamChatTextMessage>(
        [&](const std::string& sender, const TeamChatTextMessage& message) {
            chat.push_back(sender + ": " + message.text.value_or(""));
        });
    clientB.Groups.FetchGroupMessages(backend.id, 0, -1);
    ASSERT_TRUE(PumpBoth([&] { return chat.size() >= 2; }));
    EXPECT_EQ(chat, (std::vector<std::string>{"a: hello", "a: there"}));

    // A handler of the caller's own takes the replay instead of the group's.
    Messaging::MessageHandler<std::string> own;
    std::vector<std::string> ownChat;
    own.AddListener<TeamChatTextMessage>([&](const std::string& sender, const TeamChatTextMessage& message) {
        ownChat.push_back(sender + ": " + message.text.value_or(""));
    });
    clientB.Groups.FetchGroupMessages(backend.id, 0, -1, &own);
    ASSERT_TRUE(PumpBoth([&] { return ownChat.size() >= 2; }));
    // The second fetch returned the same two messages, yet the group's listener heard nothing new:
    // the handler passed in took them alone.
    EXPECT_EQ(chat.size(), 2u);

    // A live push reaches the other member's mirror as it is published.
    client.Groups.PushToGroup(backend.id, hello, GroupMessageOptions::DoNotStore);
    ASSERT_TRUE(PumpBoth([&] { return chat.size() >= 3; }));
    EXPECT_EQ(chat.back(), "a: hello");
}

TEST_F(GroupsTest, RequestsForAGroupNotHeldSendNothing) {
    struct Case {
        const char* groupId;
        const char* line;
    };
    // The two ids fail at different checks, an empty one as invalid and a well-formed one because
    // no mirror is held for it.
    const Case cases[] = {{"", "Invalid Group ID"}, {"T:9", "The group des not exist locally"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.groupId);
        logs.clear();
        client.Groups.FetchGroupMessages(c.groupId, 0, -1);
        client.Groups.PushToGroup(c.groupId, TeamChatTextMessage{}, GroupMessageOptions::None);
        // At least one matching line is demanded for the two calls together, not one for each.
        EXPECT_GE(CountLines(LogType::Error, c.line), 1u);
    }
    // The backend has heard of neither once a later request has reached it.
    bool fetched = false;
    client.Groups.FetchUserMemberships([&](const std::vector<std::string>&) { fetched = true; });
    ASSERT_TRUE(PumpBoth([&] { return fetched; }));
    EXPECT_EQ(peer.Count<FetchGroupMessagesRequest>(), 0u);
    EXPECT_EQ(peer.Count<PushToGroupRequest>(), 0u);
}

TEST_F(GroupsTest, SigningOutRemovesEveryGroupAndSigningInBringsThemBack) {
    FormGroup();
    std::vector<std::string> events;
    client.Groups.OnGroupRemoved.Add(
        [&](const std::shared_ptr<Group>& group) { events.push_back("removed " + group->GroupId); });
    client.Groups.OnGroupAdded.Add(
        [&](const std::shared_ptr<Group>& group) { events.push_back("added " + group->GroupId); });
    client.Auth.LogOut();
    // The removal is raised within the sign-out call itself, as nothing is pumped before this
    // check.
    EXPECT_EQ(events, (std::vector<std::string>{"removed T:1"}));
    EXPECT_EQ(client.Groups.Groups.Count(), 0u);

    SignInAs(client, "a");
    const auto mirror = MirrorOf(client);
    ASSERT_TRUE(mirror);
    // Signing out leaves the backend's member list alone, so the membership fetch of the new
    // sign-in still names the group.
    EXPECT_EQ(events, (std::vector<std::string>{"removed T:1", "added T:1"}));
    EXPECT_EQ(mirror->Leader(), "a");
    // The fixture keeps the old mirror alive, so a new object cannot reuse its address and the
    // comparison proves that a fresh one was made.
    EXPECT_NE(mirror, groupA);
}

TEST_F(GroupsTest, ACreateAnsweredWithAHeldGroupKeepsTheHeldMirror) {
    FormGroup();
    int added = 0;
    client.Groups.OnGroupAdded.Add([&](const std::shared_ptr<Group>&) { ++added; });
    std::shared_ptr<Group> answered;
    // The backend answers every create with the same id, so this second create returns a group the
    // client already holds.
    client.Groups.Create("T:", CreateGroupOptions::UseNameAsGenerateIdPrefix, std::nullopt,
                         [&](const std::shared_ptr<Group>& group) { answered = group; });
    ASSERT_TRUE(PumpBoth([&] { return answered != nullptr; }));
    // The caller still gets its callback, with the mirror from before, so listeners already
    // attached to that one stay in use.
    EXPECT_EQ(answered, groupA);
    EXPECT_EQ(added, 0);
    EXPECT_EQ(CountLines(LogType::Error, "Group already exists locally"), 1u);
}

TEST_F(GroupsTest, AStaleGroupIsRemovedBeforeTheCallerHearsOfTheFailure) {
    FormGroup();
    std::vector<std::string> events;
    clientB.Groups.OnGroupRemoved.Add([&](const std::shared_ptr<Group>&) { events.push_back("removed"); });
    peer.Fail<LeaveGroupRequest>(static_cast<std::int32_t>(GroupErrorCode::DoesNotExist));
    // The empty second argument leaves out the success callback; only the error callback is of
    // interest.
    clientB.Groups.Leave(backend.id, {}, [&](const LeaveGroupRequest&, const ErrorResponse& error) {
        events.push_back("error " + std::to_string(error.code));
    });
    ASSERT_TRUE(PumpBoth([&] { return events.size() >= 2; }));
    // Code 106 tells the client that the group is gone, so it drops its mirror first. A caller
    // reacting to the error no longer finds the group there.
    EXPECT_EQ(events, (std::vector<std::string>{"removed", "error 106"}));
    EXPECT_TRUE(clientB.Groups.LeavingRequests.empty());
}

TEST_F(GroupsTest, FailuresWithoutAnErrorCallbackAreLoggedWithTheCodeName) {
    struct Case {
        std::int32_t code;
        const char* line;
    };
    // A known code is logged by its name; 999 has none, so the number stands in its place.
    const Case cases[] = {{106, "[JoinGroupRequest]DoesNotExist: ErrorCode (106)"},
                          {999, "[JoinGroupRequest]999: ErrorCode (999)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        logs.clear();
        peer.Fail<JoinGroupRequest>(c.code);
        clientB.Groups.Join("T:7");
        ASSERT_TRUE(PumpBoth([&] { return CountLines(LogType::Error, c.line) == 1; }));
        // A failed join must clear its pending entry and leave no half-made group behind. The
        // second case then starts from the same state with the same id.
        EXPECT_TRUE(clientB.Groups.JoiningRequests.empty());
        EXPECT_EQ(clientB.Groups.Groups.Count(), 0u);
    }
}

TEST_F(GroupsTest, PushesAboutUnknownMembersOrGroupsChangeNothing) {
    FormGroup();
    Trace(*groupA, traceA);
    logs.clear();
    // The three pushes miss in different ways: a held group with an unknown member, a group not
    // held that names a real player, and a leader change for a group not held.
    UserLeftGroupMessage stranger;
    stranger.groupId = backend.id;
    stranger.userId = "zzz";
    GroupMemberKickedOutMessage elsewhere;
    elsewhere.groupId = "T:9";
    elsewhere.kickedUserId = "a";
    GroupLeaderChangedMessage unknownLeader;
    unknownLeader.groupId = "T:9";
    unknownLeader.leaderId = "b";
    ASSERT_TRUE(peer.Push(stranger));
    ASSERT_TRUE(peer.Push(elsewhere));
    ASSERT_TRUE(peer.Push(unknownLeader));
    // The pushes reach both players. Only the leader change complains, once on each: the kick push for a
    // group that is not held is dropped without a word.
    ASSERT_TRUE(PumpBoth([&] { return CountLines(LogType::Error, "The group des not exist locally") == 2; }));
    // The leader change was pushed last, so its complaint shows that the two pushes before it had
    // been read and had raised nothing.
    EXPECT_TRUE(traceA.empty());
    EXPECT_EQ(client.Groups.Groups.Count(), 1u);
    // Two error lines in all, both accounted for by the leader change, show that the other two
    // pushes logged no error.
    EXPECT_EQ(LinesOf(LogType::Error).size(), 2u);
}

} // namespace
} // namespace Lumio::Client::Testing
