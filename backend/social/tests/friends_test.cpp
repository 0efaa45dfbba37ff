/*
 * Checks friend requests, acceptance, removal and the limits on both lists. Requests go through
 * the client's friend calls, and results are read from the answers as well as from the stored
 * player records, since one call may change two players. There is no separate accept call: adding
 * someone who has already asked you completes the friendship. Where a test needs a special
 * starting state, it edits a copy of a record and saves it before the request under test.
 */
#include "backend/social/Limits.h"
#include "backend/social/tests/SocialFixture.h"
#include "lumio/schema/FriendQueries.h"
#include "lumio/schema/SessionMessages.h"

#include <gtest/gtest.h>

namespace Lumio::Backend::Social::Testing {
namespace {

namespace Queries = Shared::Queries;
using Shared::Models::PlayerProfileModel;

// Turns the callback-style friend calls into plain calls that return their outcome, with a signed
// in as UA and b as UB.
class FriendsTest : public SocialTest {
protected:
    // The answer of the client's own add, or the error code.
    std::variant<Queries::AddFriendResponse, std::int32_t> Add(TestClient& client,
                                                               const std::string& friendId) {
        // Holds either the answer or the error code, so a test must check which one it got before
        // reading it; std::get on the wrong one throws.
        std::optional<std::variant<Queries::AddFriendResponse, std::int32_t>> outcome;
        Queries::AddFriendRequest request;
        request.friendId = friendId;
        client.client.Friends.AddFriend.Execute(
            request, [&](const Queries::AddFriendResponse& response) { outcome = response; },
            [&](const Queries::AddFriendRequest&, const ErrorResponse& error) { outcome = error.code; });
        return Await(outcome);
    }

    // An answer without a list is read as no friends. No error callback is passed, so this suits
    // only requests that are expected to succeed.
    std::vector<PlayerProfileModel> Friends(TestClient& client) {
        std::optional<std::vector<PlayerProfileModel>> got;
        client.client.Friends.GetFriends.Execute([&](const Queries::GetFriendsResponse& response) {
            got = response.friends.value_or(std::vector<PlayerProfileModel>{});
        });
        return Await(got);
    }

    // True means the backend answered OK, not that a friendship existed: removing someone who is
    // not a friend also gives true.
    bool Remove(TestClient& client, const std::string& friendId) {
        std::optional<bool> ok;
        Queries::RemoveFriendRequest request;
        request.friendId = friendId;
        client.client.Friends.RemoveFriend.Execute(
            request, [&](const Queries::OkResponse&) { ok = true; },
            [&](const Queries::RemoveFriendRequest&, const ErrorResponse&) { ok = false; });
        return Await(ok);
    }
};

TEST_F(FriendsTest, AskingThenBeingAskedBackMakesBothFriendsAndRemovingUndoesBoth) {
    // These values are set on a copy and reach the backend through Save. They differ from what a
    // new record would show, so finding them in the answer proves that the profile was read from
    // UB's record.
    auto stats = Player("UB");
    stats.data.stats.totalTrophies = 77;
    stats.data.avatarUrl = "https://avatars/ub.png";
    host.Players().Save(stats);

    const auto asked = Add(a, "UB");
    ASSERT_TRUE(std::holds_alternative<Queries::AddFriendResponse>(asked));
    const auto& pending = std::get<Queries::AddFriendResponse>(asked);
    EXPECT_TRUE(pending.requiresConfirmation);
    ASSERT_TRUE(pending.friendsProfile.has_value());
    EXPECT_EQ(pending.friendsProfile->id, "UB");
    EXPECT_EQ(pending.friendsProfile->displayName, "Player UB");
    EXPECT_EQ(pending.friendsProfile->avatarUrl, "https://avatars/ub.png");
    EXPECT_EQ(pending.friendsProfile->stats.totalTrophies, 77);
    // A pending request is written only to the record of the player who was asked. The asker's own
    // record stays as it was.
    EXPECT_TRUE(Player("UA").data.friends.empty());
    EXPECT_EQ(Player("UB").data.friendRequests, std::vector<std::string>{"UA"});
    EXPECT_TRUE(Friends(a).empty()) << "a request alone makes no friend";

    // Asking again changes nothing.
    ASSERT_TRUE(std::holds_alternative<Queries::AddFriendResponse>(Add(a, "UB")));
    EXPECT_EQ(Player("UB").data.friendRequests, std::vector<std::string>{"UA"});

    // The same call as before from the other side. UB's record already holds UA's request, so this
    // one confirms and no longer needs confirmation.
    const auto accepted = Add(b, "UA");
    ASSERT_TRUE(std::holds_alternative<Queries::AddFriendResponse>(accepted));
    const auto& answer = std::get<Queries::AddFriendResponse>(accepted);
    EXPECT_FALSE(answer.requiresConfirmation);
    ASSERT_TRUE(answer.friendsProfile.has_value());
    EXPECT_EQ(answer.friendsProfile->id, "UA");
    EXPECT_EQ(answer.friendsProfile->displayName, "Player UA");
    // Acceptance has three effects that must happen together: each player enters the other's list,
    // and the request is used up.
    EXPECT_EQ(Player("UA").data.friends, std::vector<std::string>{"UB"});
    EXPECT_EQ(Player("UB").data.friends, std::vector<std::string>{"UA"});
    EXPECT_TRUE(Player("UB").data.friendRequests.empty());

    const auto listed = Friends(a);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].id, "UB");
    EXPECT_EQ(listed[0].stats.totalTrophies, 77);
    ASSERT_EQ(Friends(b).size(), 1u);

    // Only a asks for the removal, yet both records must lose the entry, or b would still list a
    // friend who no longer lists b.
    EXPECT_TRUE(Remove(a, "UB"));
    EXPECT_TRUE(Player("UA").data.friends.empty());
    EXPECT_TRUE(Player("UB").data.friends.empty());
    EXPECT_TRUE(Friends(b).empty());
    EXPECT_TRUE(Remove(a, "UB")) << "removing a non-friend is answered all the same";
}

TEST_F(FriendsTest, RefusedAddsChangeNoRecord) {
    struct Case {
        const char* friendId;
        std::int32_t code;
    };
    // One's own id and an empty id are bad requests, while a well-formed id without a player is
    // not found.
    const Case cases[] = {{"UA", 400}, {"NOBODY", 404}, {"", 400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.friendId);
        const auto outcome = Add(a, c.friendId);
        ASSERT_TRUE(std::holds_alternative<std::int32_t>(outcome));
        EXPECT_EQ(std::get<std::int32_t>(outcome), c.code);
    }
    EXPECT_TRUE(Player("UA").data.friends.empty());
    EXPECT_TRUE(Player("UA").data.friendRequests.empty());
    // Looking up an unknown player must not create a record for it as a side effect.
    EXPECT_FALSE(host.Players().Exists("NOBODY"));
}

TEST_F(FriendsTest, AFullFriendListRefusesBothAskingAndAccepting) {
    // B asked A before A's list filled up.
    ASSERT_TRUE(std::holds_alternative<Queries::AddFriendResponse>(Add(b, "UA")));
    auto full = Player("UA");
    // Fills the list exactly to the limit, so one more friend is one too many. The F ids are only
    // placeholders that take up room.
    for (std::size_t i = 0; i < kMaxFriends; ++i) {
        full.data.friends.push_back("F" + std::to_string(i));
    }
    host.Players().Save(full);
    AddOfflinePlayer("UC");

    // The two ids take different paths: UB has already asked, so adding UB would accept, while
    // adding UC would send a new request. Both must stop at the full list.
    for (const char* other : {"UB", "UC"}) {
        SCOPED_TRACE(other);
        const auto outcome = Add(a, other);
        ASSERT_TRUE(std::holds_alternative<std::int32_t>(outcome));
        EXPECT_EQ(std::get<std::int32_t>(outcome), 409);
    }
    // Refusal must leave the other side untouched too: UB gains no one-sided friend and UC
    // receives no request.
    EXPECT_TRUE(Player("UB").data.friends.empty());
    EXPECT_TRUE(Player("UC").data.friendRequests.empty());
}

TEST_F(FriendsTest, PendingRequestsAreBoundedTheOldestGivingWay) {
    auto asked = Player("UB");
    // Fills UB's requests to the limit with R0, R1 and so on. The request from UA then pushes out
    // R0, so the size stays the same, R1 moves to the front and UA stands last. Unlike a full
    // friend list, a full request list does not refuse the newcomer.
    for (std::size_t i = 0; i < kMaxPendingFriendRequests; ++i) {
        asked.data.friendRequests.push_back("R" + std::to_string(i));
    }
    host.Players().Save(asked);

    ASSERT_TRUE(std::holds_alternative<Queries::AddFriendResponse>(Add(a, "UB")));

    const auto pending = Player("UB").data.friendRequests;
    ASSERT_EQ(pending.size(), kMaxPendingFriendRequests);
    EXPECT_EQ(pending.front(), "R1");
    EXPECT_EQ(pending.back(), "UA");
}

} // namespace
} // namespace Lumio::Backend::Social::Testing
