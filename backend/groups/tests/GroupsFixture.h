#pragma once

// Real game clients against a backend host that runs the groups service. Players are signed in directly
// (the session opened on the backend's side); a stand-in answer to the client's sign-in then tells each
// client its own user id, which its group mirrors need to recognise pushes about themselves.

#include "backend/core/testing/BackendFixture.h"
#include "backend/groups/GroupService.h"
#include "lumio/client/QueryCallbacks.h"
#include "lumio/schema/GroupErrorCode.h"
#include "lumio/schema/GroupMessages.h"
#include "lumio/schema/PushMessages.h"
#include "lumio/schema/RoomMessages.h"
#include "lumio/schema/SessionMessages.h"
#include "lumio/schema/SignInMessages.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Lumio::Backend::Groups::Testing {

using Backend::Testing::TestClient;
using Client::Modules::Group;
using Messaging::InternalMessages::ErrorResponse;

class GroupsFixture : public Backend::Testing::BackendFixture {
protected:
    GroupsFixture() {
        host.Handle<Shared::Queries::LogInWithCustomIDRequest, Shared::Queries::LogInResponse>(
            [](RequestContext& ctx,
               const Shared::Queries::LogInWithCustomIDRequest&) -> Reply<Shared::Queries::LogInResponse> {
                Shared::Queries::LogInResponse answer;
                answer.userId = ctx.UserId();
                return answer;
            });
    }

    // A connected client signed in as `userId`, its sign-in answered.
    TestClient& Player(const std::string& userId) {
        TestClient& player = AddClient();
        SignInDirectly(player, userId);
        Shared::Queries::LogInWithCustomIDRequest request;
        request.customId = userId;
        player.client.Auth.LogIn(request);
        EXPECT_TRUE(PumpUntil([&] { return player.client.Auth.IsLoggedIn(); }));
        return player;
    }

    // The player's mirror of the group once it holds `members` members; null when it never does.
    std::shared_ptr<Group> MirrorOf(TestClient& player, const std::string& groupId, std::size_t members) {
        std::shared_ptr<Group> group;
        PumpUntil([&] {
            group = player.client.Groups.Groups.Find(groupId);
            return group && static_cast<std::size_t>(group->Members.Count()) == members;
        });
        return group && static_cast<std::size_t>(group->Members.Count()) == members ? group : nullptr;
    }

    // Creates a team led by `leader`; its id, empty on failure.
    std::string CreateTeam(TestClient& leader,
                           std::optional<Shared::Messages::GroupSettings> teamSettings = std::nullopt) {
        std::string id;
        leader.client.Groups.Create("T:", Shared::Queries::CreateGroupOptions::UseNameAsGenerateIdPrefix,
                                    teamSettings,
                                    [&](const std::shared_ptr<Group>& group) { id = group->GroupId; });
        EXPECT_TRUE(PumpUntil([&] { return !id.empty(); }));
        return id;
    }

    // Joins and waits until the joiner's mirror shows `members` members.
    std::shared_ptr<Group> JoinTeam(TestClient& player, const std::string& id, std::size_t members) {
        player.client.Groups.Join(id);
        return MirrorOf(player, id, members);
    }

    // A room as the create-room screen makes it: two groups of three, the creator in spot 0 of group 0.
    Shared::Models::RoomModel
    CreateRoom(TestClient& leader, Shared::Models::RoomPrivacy privacy = Shared::Models::RoomPrivacy::Public,
               std::vector<Shared::Models::RoomMemberGroup> groups = {Shared::Models::RoomMemberGroup(3),
                                                                      Shared::Models::RoomMemberGroup(3)}) {
        Shared::Queries::CreateRoomRequest request;
        request.settings.emplace();
        request.settings->mode = "brawl";
        request.settings->scene = "Rooftop";
        request.settings->privacy = privacy;
        request.groups = std::move(groups);
        (*(*request.groups)[0].members)[0].Set(leader.client.Auth.UserId());
        std::optional<Shared::Models::RoomModel> room;
        leader.client.Rooms.Create(
            request, [&](const Shared::Queries::CreateRoomResponse& created) { room = created.room; });
        EXPECT_TRUE(PumpUntil([&] { return room.has_value(); }));
        return room.value_or(Shared::Models::RoomModel{});
    }

    // Records the mirror's events as short lines.
    static void Trace(Group& group, std::vector<std::string>& into) {
        group.OnMemberJoined.Add([&into](const std::string& member) { into.push_back("joined " + member); });
        group.OnMemberLeft.Add([&into](const std::string& member) { into.push_back("left " + member); });
        group.OnMembersChanged.Add([&into](const std::vector<std::string>& members) {
            into.push_back("members " + std::to_string(members.size()));
        });
        group.OnStatusChanged.Add([&into](const Shared::Messages::MemberStatus& status) {
            into.push_back("status " + status.member.value_or("?") + (status.value ? "" : " none"));
        });
        group.OnMemberKickedOut.Add([&into](const std::string& member, const std::string& leader) {
            into.push_back("kicked " + member + " by " + leader);
        });
        group.OnLeaderChanged.Add([&into](const std::string& leader, const std::string& previous) {
            into.push_back("leader " + leader + " after " + previous);
        });
    }

    // Sends a request through the player's query module and waits for its outcome: the answer, or the
    // error code.
    template <class TRequest, class TResponse>
    std::variant<TResponse, std::int32_t> Ask(TestClient& player, TRequest request) {
        std::optional<std::variant<TResponse, std::int32_t>> outcome;
        Client::SendQuery<TRequest, TResponse>(
            player.client.Client.Queries(), std::move(request),
            [&outcome](const TResponse& response) { outcome = response; },
            [&outcome](const TRequest&, const ErrorResponse& error) { outcome = error.code; }, 0, 15.0);
        EXPECT_TRUE(PumpUntil([&] { return outcome.has_value(); }));
        return outcome.value_or(std::int32_t{-1});
    }

    // The error code of a request; 0 when it was answered.
    template <class TRequest, class TResponse>
    std::int32_t ErrorCodeOf(TestClient& player, TRequest request) {
        const auto outcome = Ask<TRequest, TResponse>(player, std::move(request));
        return std::holds_alternative<std::int32_t>(outcome) ? std::get<std::int32_t>(outcome) : 0;
    }

    static std::int32_t Code(Shared::Queries::GroupErrorCode code) { return static_cast<std::int32_t>(code); }

    GroupService service{host};
};

} // namespace Lumio::Backend::Groups::Testing
