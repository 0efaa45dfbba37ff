/*
 * Drives one group mirror directly, with no transport or backend, and checks which events its
 * mutators raise and in what order. Listeners added when the fixture is built turn events of
 * different kinds into lines of one shared trace, so a test can compare a whole sequence with a
 * single expected list. Log lines are captured apart from the trace, through the static logger
 * sink. Where only later events matter, a test clears the trace between steps.
 */
#include "lumio/client/Group.h"
#include "lumio/client/tests/ByteLists.h"
#include "models/utility/Logger.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Lumio::Client::Testing {
namespace {

using Modules::Group;
using Shared::Messages::GroupSettings;
using Shared::Messages::MemberStatus;

// A mirror with every event written into one trace, in raising order.
class GroupMirrorTest : public ::testing::Test {
protected:
    // The test framework builds a fresh fixture for each test, so the listeners start with an
    // empty trace and an untouched mirror.
    GroupMirrorTest() {
        group.OnLeaderChanged.Add([this](const std::string& leader, const std::string& previous) {
            trace.push_back("leader " + leader + " from " + previous);
        });
        group.OnStatusChanged.Add([this](const MemberStatus& status) {
            // Only the presence of a value is written, not its bytes: {1, 2} and {1, 3} both give
            // "status b set".
            trace.push_back("status " + status.member.value_or("?") + (status.value ? " set" : " none"));
        });
        group.OnSettingsChanged.Add([this](const GroupSettings& settings) {
            trace.push_back("settings " + std::to_string(settings.maxMembers));
        });
        group.OnMembersChanged.Add([this](const std::vector<std::string>& members) {
            trace.push_back("members " + std::to_string(members.size()));
        });
        group.OnMemberJoined.Add([this](const std::string& member) { trace.push_back("joined " + member); });
        group.OnMemberLeft.Add([this](const std::string& member) { trace.push_back("left " + member); });
        group.OnMemberKickedOut.Add([this](const std::string& member, const std::string& leader) {
            trace.push_back("kicked " + member + " by " + leader);
        });
        Utility::Logger::SetSink(
            [this](Utility::LogType, std::string_view line) { logs.emplace_back(line); });
    }
    // The sink captures this fixture, so it has to be taken out before the members it writes to
    // are destroyed.
    ~GroupMirrorTest() override { Utility::Logger::Reset(); }

    Group group{nullptr, "T:1", "lead", GroupSettings{}};
    std::vector<std::string> trace;
    std::vector<std::string> logs;
};

TEST_F(GroupMirrorTest, TheLeaderIsNoMemberUntilTheBackendSaysSo) {
    EXPECT_EQ(group.Leader(), "lead");
    EXPECT_FALSE(group.Members.Contains("lead"));
}

TEST_F(GroupMirrorTest, StatusChangesCountOnlyWhenTheBytesDiffer) {
    group.ChangeStatus(MemberStatus::Create("b", Bytes({1, 2})));
    // Equal bytes raise nothing, so three calls leave two trace lines, one for {1, 2} and one for
    // {1, 3}.
    group.ChangeStatus(MemberStatus::Create("b", Bytes({1, 2})));
    group.ChangeStatus(MemberStatus::Create("b", Bytes({1, 3})));
    EXPECT_EQ(trace, (std::vector<std::string>{"status b set", "status b set"}));
    EXPECT_EQ(group.GetStatus("b"), Bytes({1, 3}));
}

TEST_F(GroupMirrorTest, ARemovedStatusIsAlwaysReported) {
    // Also for a member that never had one: the removal counts as a change.
    group.ChangeStatus(MemberStatus::Create("nobody", std::nullopt));
    group.ChangeStatus(MemberStatus::Create("b", Bytes({7})));
    group.ChangeStatus(MemberStatus::Create("b", std::nullopt));
    EXPECT_EQ(trace, (std::vector<std::string>{"status nobody none", "status b set", "status b none"}));
    EXPECT_FALSE(group.GetStatus("b"));
}

TEST_F(GroupMirrorTest, AStatusNamingNoMemberIsIgnored) {
    // With no member name there is no key to store the bytes under, so neither an event nor an
    // entry results.
    group.ChangeStatus(MemberStatus::Create(std::nullopt, Bytes({1})));
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(group.Statuses().empty());
}

TEST_F(GroupMirrorTest, ANewLeaderJoinsBeforeTheLeaderChangeIsRaised) {
    // With no previous leader given, the event falls back on the leader the mirror held, here
    // "lead".
    group.ChangeLeader("b", std::nullopt);
    EXPECT_EQ(trace, (std::vector<std::string>{"joined b", "members 1", "leader b from lead"}));
    trace.clear();
    // The leader is already "b", so the call is silent even though the previous leader passed in
    // differs.
    group.ChangeLeader("b", std::string("x"));
    EXPECT_TRUE(trace.empty());
    // A previous leader that is given wins over the mirror's own: the event says "x" although the
    // mirror held "b".
    group.ChangeLeader("c", std::string("x"));
    EXPECT_EQ(trace, (std::vector<std::string>{"joined c", "members 2", "leader c from x"}));
    EXPECT_EQ(group.Leader(), "c");
}

TEST_F(GroupMirrorTest, JoinLeaveAndKickRaiseOnlyForRealChanges) {
    EXPECT_TRUE(group.MemberJoined("b"));
    EXPECT_FALSE(group.MemberJoined("b"));
    group.ChangeStatus(MemberStatus::Create("b", Bytes({1})));
    EXPECT_FALSE(group.MemberLeft("c"));
    EXPECT_FALSE(group.MemberKicked("c", "lead"));
    // A kick runs the whole leave first, with the departure, the dropped status and the new count,
    // and raises its own event last.
    EXPECT_TRUE(group.MemberKicked("b", "lead"));
    EXPECT_EQ(trace, (std::vector<std::string>{"joined b", "members 1", "status b set", "left b",
                                               "status b none", "members 0", "kicked b by lead"}));
    EXPECT_TRUE(group.Statuses().empty());
}

TEST_F(GroupMirrorTest, ANewMemberListDropsTheStatusesOfThoseGone) {
    group.SetMembers(std::vector<std::string>{"a", "b", "c"});
    group.ChangeStatus(MemberStatus::Create("a", Bytes({1})));
    group.ChangeStatus(MemberStatus::Create("c", Bytes({3})));
    trace.clear();

    // Replacing the list raises a status removal for "a" and "c" but no "left" events; "b" stays
    // and had no status, so it adds nothing.
    group.SetMembers(std::vector<std::string>{"b"});
    EXPECT_EQ(trace, (std::vector<std::string>{"status a none", "status c none", "members 1"}));
    EXPECT_TRUE(group.Members.Contains("b"));
    EXPECT_FALSE(group.Members.Contains("a"));
    EXPECT_TRUE(group.Statuses().empty());

    trace.clear();
    // A missing list counts as an empty one, which takes the mirror from one member to none.
    group.SetMembers(std::nullopt);
    EXPECT_EQ(trace, (std::vector<std::string>{"members 0"}));
    EXPECT_TRUE(group.Members.IsEmpty());
}

TEST_F(GroupMirrorTest, SettingsChangeOnlyForADifferentPresentRecord) {
    GroupSettings bigger;
    bigger.maxMembers = 4;
    // Of these four calls only the third raises: the first equals the settings given at
    // construction, the second carries no record, and the last repeats what is already held.
    group.SetSettings(GroupSettings{});
    group.SetSettings(std::nullopt);
    group.SetSettings(bigger);
    group.SetSettings(bigger);
    EXPECT_EQ(trace, (std::vector<std::string>{"settings 4"}));
    ASSERT_TRUE(group.Settings());
    EXPECT_EQ(group.Settings()->maxMembers, 4);
}

TEST_F(GroupMirrorTest, InfoOfAnotherGroupIsRefused) {
    Shared::Queries::GroupInfoResponse info;
    info.groupId = "T:2";
    info.leaderId = "b";
    // The id is checked before anything is taken over, so the leader in the refused record leaves
    // no trace.
    group.UpdateInfo(info);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(logs, (std::vector<std::string>{"Group id is not the same"}));

    info.groupId = "T:1";
    info.settings = GroupSettings{};
    info.settings->maxMembers = 3;
    // With the matching id the leader is applied before the settings, and the new leader joins as
    // a member on the way.
    group.UpdateInfo(info);
    EXPECT_EQ(trace, (std::vector<std::string>{"joined b", "members 1", "leader b from lead", "settings 3"}));
}

TEST_F(GroupMirrorTest, InfoWithoutALeaderMakesNoEmptyMember) {
    Shared::Queries::GroupInfoResponse info;
    info.groupId = "T:1";
    group.UpdateInfo(info);
    EXPECT_TRUE(group.Members.IsEmpty());
    EXPECT_EQ(group.Leader(), "lead");
}

TEST_F(GroupMirrorTest, AFailingListenerNeitherStopsTheOthersNorTheMirror) {
    // The throwing listener sits between the fixture's and the "after" one. The trace shows that
    // both of those still ran and that the member count followed, while the exception became one
    // log line.
    group.OnMemberJoined.Add([](const std::string&) { throw std::runtime_error("screen broke"); });
    group.OnMemberJoined.Add([this](const std::string& member) { trace.push_back("after " + member); });
    EXPECT_TRUE(group.MemberJoined("b"));
    EXPECT_EQ(trace, (std::vector<std::string>{"joined b", "after b", "members 1"}));
    EXPECT_EQ(logs.size(), 1u);
}

TEST_F(GroupMirrorTest, DestroyEmptiesTheListenerLists) {
    group.Destroy();
    // The mutators may still be called after Destroy; with the lists emptied, none of these
    // changes reaches the trace.
    group.ChangeLeader("b", std::nullopt);
    group.ChangeStatus(MemberStatus::Create("b", Bytes({1})));
    GroupSettings other;
    other.maxMembers = 9;
    group.SetSettings(other);
    group.MemberKicked("b", "lead");
    EXPECT_TRUE(trace.empty());
}

} // namespace
} // namespace Lumio::Client::Testing
