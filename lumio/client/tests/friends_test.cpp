#include "lumio/client/tests/ClientFixture.h"
#include "lumio/schema/FriendQueries.h"
#include "lumio/schema/SessionMessages.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Lumio::Client::Testing {
namespace {

using Messaging::InternalMessages::ErrorResponse;
using Shared::Models::PlayerProfileModel;
namespace Records = Shared::Queries;

PlayerProfileModel Profile(std::string id, std::string name) {
    PlayerProfileModel profile;
    profile.id = std::move(id);
    profile.displayName = std::move(name);
    return profile;
}

class FriendsTest : public ClientFixture {
protected:
    void SetUp() override { Connect(); }

    Modules::UserFriends& friends = client.Friends;
};

TEST_F(FriendsTest, WrappersUseTheClientsTimeoutAndRetryCount) {
    EXPECT_EQ(friends.GetFriends.Timeout, 15.0);
    EXPECT_EQ(friends.AddFriend.Timeout, 15.0);
    EXPECT_EQ(friends.RemoveFriend.Timeout, 15.0);
    EXPECT_EQ(friends.GetFriends.MaxRetryAttempts, 0);
    EXPECT_EQ(friends.AddFriend.MaxRetryAttempts, 0);
    EXPECT_EQ(friends.RemoveFriend.MaxRetryAttempts, 0);
}

TEST_F(FriendsTest, GetAddAndRemoveReachTheBackendAndReturnItsAnswers) {
    Records::GetFriendsResponse list;
    list.friends = std::vector{Profile("u1", "Ann"), Profile("u2", "Bo")};
    peer.Answer<Records::GetFriendsRequest, Records::GetFriendsResponse>(list);
    std::vector<std::string> asked;
    peer.Answer<Records::AddFriendRequest, Records::AddFriendResponse>(
        [&](const Records::AddFriendRequest& request) {
            asked.push_back("add:" + request.friendId.value_or(""));
            Records::AddFriendResponse response;
            response.requiresConfirmation = true;
            response.friendsProfile = Profile(request.friendId.value_or(""), "Cy");
            return response;
        });
    peer.Answer<Records::RemoveFriendRequest, Records::OkResponse>(
        [&](const Records::RemoveFriendRequest& request) {
            asked.push_back("remove:" + request.friendId.value_or(""));
            return Records::OkResponse();
        });

    std::optional<std::vector<PlayerProfileModel>> got;
    std::optional<Records::AddFriendResponse> added;
    bool removed = false;
    friends.GetFriends.Execute([&](const Records::GetFriendsResponse& response) { got = response.friends; });
    Records::AddFriendRequest add;
    add.friendId = "u3";
    EXPECT_TRUE(friends.AddFriend.Execute(
        add, [&](const Records::AddFriendResponse& response) { added = response; }));
    Records::RemoveFriendRequest remove;
    remove.friendId = "u1";
    EXPECT_TRUE(friends.RemoveFriend.Execute(remove, [&](const Records::OkResponse&) { removed = true; }));

    ASSERT_TRUE(PumpUntil([&] { return got && added && removed; }));
    ASSERT_EQ(got->size(), 2u);
    EXPECT_EQ((*got)[1].displayName, "Bo");
    EXPECT_TRUE(added->requiresConfirmation);
    ASSERT_TRUE(added->friendsProfile.has_value());
    EXPECT_EQ(added->friendsProfile->id, "u3");
    EXPECT_EQ(asked, (std::vector<std::string>{"add:u3", "remove:u1"}));
}

TEST_F(FriendsTest, FailureReachesTheCallerThenTheGlobalHook) {
    peer.Fail<Records::RemoveFriendRequest>(404);
    std::vector<std::string> order;
    CloudRequestEvents::OnErrorResponse.Add([&](const Messaging::Request&, const ErrorResponse& error) {
        order.push_back("hook:" + std::to_string(error.code));
    });
    Records::RemoveFriendRequest remove;
    remove.friendId = "u9";

    friends.RemoveFriend.Execute(
        remove, {}, [&](const Records::RemoveFriendRequest& request, const ErrorResponse& error) {
            order.push_back("caller:" + request.friendId.value_or("") + ":" + std::to_string(error.code));
        });

    ASSERT_TRUE(PumpUntil([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<std::string>{"caller:u9:404", "hook:404"}));
}

} // namespace
} // namespace Lumio::Client::Testing
