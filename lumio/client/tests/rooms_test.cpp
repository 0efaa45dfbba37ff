/*
 * Runs room requests against a scripted peer and checks their effect on the groups module. Setup
 * signs in and adds listeners that write group changes and global error-hook calls to a shared
 * trace, to which request callbacks add their own entries. The order in that trace matters: when a
 * left room turns out to be gone, the local copy is removed first, the caller is told next and the
 * hook comes last. The marks kept for running joins and leaves are checked as well.
 */
#include "lumio/client/tests/ClientFixture.h"
#include "lumio/schema/GroupErrorCode.h"
#include "lumio/schema/GroupMessages.h"
#include "lumio/schema/RoomMessages.h"
#include "lumio/schema/SessionMessages.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Lumio::Client::Testing {
namespace {

using Messaging::InternalMessages::ErrorResponse;
using Modules::Group;
using namespace Shared::Queries;
using Utility::LogType;

GroupInfo RoomGroup(const std::string& id) {
    GroupInfo info;
    info.groupId = id;
    info.leaderId = "u1";
    return info;
}

class RoomsTest : public ClientFixture {
protected:
    void SetUp() override {
        Connect();
        SignIn("u1");
        CloudRequestEvents::OnErrorResponse.Add(
            [this](const Messaging::Request&, const ErrorResponse& error) {
                trace.push_back("hook " + std::to_string(error.code));
            });
        client.Groups.OnGroupAdded.Add(
            [this](const std::shared_ptr<Group>& group) { trace.push_back("added " + group->GroupId); });
        client.Groups.OnGroupRemoved.Add(
            [this](const std::shared_ptr<Group>& group) { trace.push_back("removed " + group->GroupId); });
    }

    // A room the player is in, as the groups module knows it.
    void HoldRoom(const std::string& id) {
        ASSERT_TRUE(client.Groups.TryAdd(RoomGroup(id)));
        trace.clear();
    }

    bool WaitFor(std::size_t count) {
        return PumpUntil([&] { return trace.size() >= count; });
    }

    std::vector<std::string> trace;
};

TEST_F(RoomsTest, ALeaveOfARoomTheBackendNoLongerHasRemovesItThenTellsCallerThenHook) {
    HoldRoom("R:1");
    // This error means the room is already gone on the backend, so the leave reaches its goal even
    // though it failed: the local copy is removed and the error, 106, is still passed on.
    peer.Fail<LeaveGroupRequest>(static_cast<std::int32_t>(GroupErrorCode::DoesNotExist));
    client.Rooms.Leave("R:1", {}, [this](const LeaveGroupRequest& request, const ErrorResponse& error) {
        trace.push_back("caller " + request.groupId.value_or("") + " " + std::to_string(error.code));
    });
    // The mark is in place as soon as Leave returns, before the client is pumped, and must be gone
    // once the failure has been handled.
    EXPECT_TRUE(client.Groups.LeavingRequests.contains("R:1"));
    ASSERT_TRUE(WaitFor(3));
    EXPECT_EQ(trace, (std::vector<std::string>{"removed R:1", "caller R:1 106", "hook 106"}));
    EXPECT_TRUE(client.Groups.LeavingRequests.empty());
}

TEST_F(RoomsTest, OtherFailuresOfALeaveKeepTheRoom) {
    HoldRoom("R:1");
    // A refusal with 403 does not mean that the room is gone, so it stays; the single hook entry
    // also shows that no removed event came first.
    peer.Fail<LeaveGroupRequest>(static_cast<std::int32_t>(GroupErrorCode::Forbidden));
    client.Rooms.Leave("R:1");
    ASSERT_TRUE(WaitFor(1));
    EXPECT_EQ(trace, (std::vector<std::string>{"hook 403"}));
    EXPECT_TRUE(client.Groups.Groups.ContainsKey("R:1"));
}

TEST_F(RoomsTest, AFailedJoinWithoutErrorCallbackRaisesOnlyTheHookAndClearsTheMark) {
    peer.Fail<JoinRoomRequest>(static_cast<std::int32_t>(GroupErrorCode::MemberLimitReached));
    JoinRoomRequest request;
    request.id = "R:2";
    client.Rooms.Join(request);
    // The mark for a running join is kept under the id from the request. A failure must clear it
    // too, or R:2 would look as if it were still being joined.
    EXPECT_TRUE(client.Groups.JoiningRequests.contains("R:2"));
    ASSERT_TRUE(WaitFor(1));
    EXPECT_EQ(trace, (std::vector<std::string>{"hook 108"}));
    EXPECT_TRUE(client.Groups.JoiningRequests.empty());
}

TEST_F(RoomsTest, AJoinCallsBackWithTheStoredMirror) {
    JoinRoomResponse answer;
    answer.group = RoomGroup("R:3");
    peer.Answer<JoinRoomRequest, JoinRoomResponse>(answer);
    JoinRoomRequest request;
    request.id = "R:3";
    std::shared_ptr<Group> joined;
    client.Rooms.Join(request, [&](const std::shared_ptr<Group>& group) { joined = group; });
    ASSERT_TRUE(PumpUntil([&] { return joined != nullptr; }));
    // Compares pointers: the callback gets the very object the groups module stores, not a second
    // copy with the same id.
    EXPECT_EQ(joined, client.Groups.Groups.Find("R:3"));
    EXPECT_EQ(trace, (std::vector<std::string>{"added R:3"}));
    EXPECT_TRUE(client.Groups.JoiningRequests.empty());
}

TEST_F(RoomsTest, AJoinAnsweredWithoutAGroupIdFailsThroughTheHook) {
    // The answer arrives as a success but names no group to store, so the client turns it into
    // error 400 and leaves the success callback uncalled.
    peer.Answer<JoinRoomRequest, JoinRoomResponse>(JoinRoomResponse{});
    JoinRoomRequest request;
    request.id = "R:4";
    bool called = false;
    client.Rooms.Join(request, [&](const std::shared_ptr<Group>&) { called = true; });
    ASSERT_TRUE(WaitFor(1));
    EXPECT_EQ(trace, (std::vector<std::string>{"hook 400"}));
    EXPECT_FALSE(called);
    EXPECT_EQ(CountLines(LogType::Error, "Group should have a proper ID"), 1u);
}

TEST_F(RoomsTest, ACreateNamingAHeldGroupLogsAndStillCallsBack) {
    HoldRoom("R:1");
    CreateRoomResponse answer;
    // The answer repeats the id already held, so no added event is traced; the clash is logged and
    // the caller still gets the backend's answer.
    answer.group = RoomGroup("R:1");
    peer.Answer<CreateRoomRequest, CreateRoomResponse>(answer);
    client.Rooms.Create(CreateRoomRequest{}, [this](const CreateRoomResponse& created) {
        trace.push_back("callback " + created.group->groupId.value_or(""));
    });
    ASSERT_TRUE(WaitFor(1));
    EXPECT_EQ(trace, (std::vector<std::string>{"callback R:1"}));
    EXPECT_EQ(CountLines(LogType::Error, "Group already exists locally"), 1u);
}

TEST_F(RoomsTest, ADestroyRemovesTheRoomBeforeTheCallback) {
    HoldRoom("R:1");
    peer.Answer<DestroyRoomRequest, DestroyRoomResponse>(DestroyRoomResponse{});
    client.Rooms.Destroy("R:1", [this](const DestroyRoomResponse&) { trace.push_back("callback"); });
    ASSERT_TRUE(WaitFor(2));
    EXPECT_EQ(trace, (std::vector<std::string>{"removed R:1", "callback"}));
    const auto sent = peer.Received<DestroyRoomRequest>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, "R:1");
}

TEST_F(RoomsTest, TheMatchAssignmentWaitsTwiceAsLongAsTheOtherRoomRequests) {
    HoldOffKeepAlive();
    EXPECT_EQ(client.Rooms.Fetch.Timeout, 15.0);
    EXPECT_EQ(client.Rooms.AssignMatch.Timeout, 30.0);
    const double start = clock->Now();
    double fetchFailedAfter = 0;
    double assignFailedAfter = 0;
    client.Rooms.Fetch.Execute(FetchRoomRequest{}, {},
                               [&](const FetchRoomRequest&, const ErrorResponse& error) {
                                   EXPECT_EQ(error.code, 408);
                                   fetchFailedAfter = clock->Now() - start;
                               });
    client.Rooms.AssignMatch.Execute(AssignRoomMatchRequest{}, {},
                                     [&](const AssignRoomMatchRequest&, const ErrorResponse& error) {
                                         EXPECT_EQ(error.code, 408);
                                         assignFailedAfter = clock->Now() - start;
                                     });
    // Waiting for the later failure covers both, as the fetch gives up first. Each may be up to
    // one second late, so 15.5 passes for the fetch while 14.9 or 16.5 does not.
    AdvanceUntil([&] { return assignFailedAfter > 0; }, 40.0, 0.25);
    EXPECT_GE(fetchFailedAfter, 15.0);
    EXPECT_LE(fetchFailedAfter, 16.0);
    EXPECT_GE(assignFailedAfter, 30.0);
    EXPECT_LE(assignFailedAfter, 31.0);
}

} // namespace
} // namespace Lumio::Client::Testing
