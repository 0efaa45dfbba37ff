// Friends between real clients on the stand-in backend: the request and answer handshake, presence through
// the user feeds, answers from strangers, repeated requests and the subscriptions after a reconnect.

#include "engine/core/SceneManager.h"
#include "foundation/core/GameEvents.h"
#include "lumio/client/UserDirectMessages.h"
#include "online/tests/SocialFixture.h"

#include <vector>

namespace Vorn::Networking::Testing {
namespace {

namespace Custom = Lumio::Custom;
namespace Queries = Lumio::Shared::Queries;
using Lumio::Shared::SessionState;

class FriendsTest : public SocialTest {
protected:
    FriendsTest() { Vorn::Game::GameEvents::OnFriendAdded.Add(onFriendAdded); }
    ~FriendsTest() override { Vorn::Game::GameEvents::OnFriendAdded.Remove(onFriendAdded); }

    // A asks B, B accepts: what the lobby's friend screens do.
    void MakeFriends(Player& a, Player& b) {
        bool asked = false;
        a->Friends.AddFriend(b.Id(), [&](const Queries::AddFriendResponse& response) {
            EXPECT_TRUE(response.requiresConfirmation);
            Custom::FriendRequestMessage request;
            request.displayName = "A";
            a->Friends.SendFriendRequestMessage(b.Id(), request, [&] { asked = true; });
        });
        ASSERT_TRUE(PumpUntil([&] { return asked && !b->Friends.Requests.empty(); }));
        bool answered = false;
        b->Friends.AddFriend(a.Id(), [&](const Queries::AddFriendResponse& response) {
            EXPECT_FALSE(response.requiresConfirmation);
            Custom::FriendResponseMessage answer;
            answer.accepted = true;
            answer.displayName = "Someone else";
            b->Friends.SendFriendResponseMessage(a.Id(), answer, [&] { answered = true; });
        });
        ASSERT_TRUE(PumpUntil([&] { return answered && a->Friends.Profiles.contains(b.Id()); }));
        ASSERT_TRUE(PumpUntil([&] {
            return a->Friends.States.at(b.Id()).subscribed && b->Friends.States.at(a.Id()).subscribed;
        }));
    }

    std::vector<std::string> added;
    Engine::Action<std::string> onFriendAdded{[this](std::string id) { added.push_back(std::move(id)); }};
};

TEST_F(FriendsTest, HandshakeMakesBothFriendsAndRaisesFriendAddedOnceOnTheAsker) {
    Player& a = AddPlayer("device-a");
    Player& b = AddPlayer("device-b");
    MakeFriends(a, b);
    PumpFor(std::chrono::milliseconds(100));

    EXPECT_TRUE(b->Friends.Profiles.contains(a.Id()));
    EXPECT_EQ(added, std::vector<std::string>{b.Id()});
    EXPECT_TRUE(b->Friends.Requests.empty());
    // The backend's profile, not the name the answer carried.
    EXPECT_NE(a->Friends.Profiles.at(b.Id()).displayName, "Someone else");
}

TEST_F(FriendsTest, PresenceAndSignOutReachTheFriend) {
    Player& a = AddPlayer("device-a");
    Player& b = AddPlayer("device-b");
    MakeFriends(a, b);
    ASSERT_TRUE(PumpUntil([&] { return a->Friends.States.at(b.Id()).session == SessionState::LoggedIn; }));

    std::vector<Custom::GameState> seen;
    a->Friends.OnFriendStatusChanged.Add([&](const FriendState& state) {
        if (state.userId == b.Id() && state.playerStatus) {
            seen.push_back(state.playerStatus->gameState);
        }
    });
    Engine::SceneManager::AddToBuild("MainMenu", [](Engine::Scene) {});
    Engine::SceneManager::LoadScene("MainMenu");
    Engine::Application::Step(0.02f);
    ASSERT_TRUE(PumpUntil([&] { return !seen.empty(); }));
    EXPECT_EQ(seen.back(), Custom::GameState::InMenu);

    std::vector<SessionState> sessions;
    a->Friends.OnFriendSessionStateChanged.Add(
        [&](const FriendState& state) { sessions.push_back(state.session); });
    b->Client.Auth.LogOut();
    ASSERT_TRUE(PumpUntil([&] { return !sessions.empty(); }));
    EXPECT_EQ(sessions, std::vector<SessionState>{SessionState::LoggedOut});
    EXPECT_GT(a->Friends.States.at(b.Id()).lastSessionUtc, 0);
}

TEST_F(FriendsTest, AcceptedAnswerFromAUserTheFriendListDoesNotHoldChangesNothing) {
    Player& a = AddPlayer("device-a");
    Player& stranger = AddPlayer("device-s");
    Custom::FriendResponseMessage answer;
    answer.accepted = true;
    answer.displayName = "Trust me";
    stranger->Friends.SendFriendResponseMessage(a.Id(), answer);
    ASSERT_TRUE(PumpUntil([&] { return !a->Friends.Responses.empty(); }));
    ASSERT_TRUE(PumpUntil([&] { return Logged(Engine::LogType::Warning, stranger.Id()); }));

    EXPECT_TRUE(a->Friends.Profiles.empty());
    EXPECT_TRUE(a->Friends.States.empty());
    EXPECT_TRUE(added.empty());
}

TEST_F(FriendsTest, SecondRequestFromTheSameUserIsDeletedFromTheInboxAndRaisesNothing) {
    Player& a = AddPlayer("device-a");
    Player& b = AddPlayer("device-b");
    const std::string bId = b.Id();
    b->Client.Auth.LogOut();
    PumpFor(std::chrono::milliseconds(50));
    // Stored for B while B is away.
    int sent = 0;
    for (int i = 0; i < 2; ++i) {
        a->Friends.SendFriendRequestMessage(bId, Custom::FriendRequestMessage{}, [&] { ++sent; });
    }
    ASSERT_TRUE(PumpUntil([&] { return sent == 2; }));

    int raised = 0;
    b->Friends.OnFriendRequestMessage.Add(
        [&](const LumioFriends::Info&, const Custom::FriendRequestMessage&) { ++raised; });
    SignIn(b);
    ASSERT_TRUE(PumpUntil([&] { return !b->Friends.Requests.empty(); }));
    PumpFor(std::chrono::milliseconds(200));
    EXPECT_EQ(raised, 1);

    int stored = 0;
    bool fetched = false;
    Lumio::Client::Modules::UserDirectMessages::Handler inbox;
    inbox.AddListener<Custom::FriendRequestMessage>(
        [&](const Lumio::Client::DirectMessageInfo&, const Custom::FriendRequestMessage&) { ++stored; });
    b->Client.DirectMessages.FetchInbox(std::nullopt, 0, -1, &inbox);
    b->Client.DirectMessages.FetchInboxPartners([&](const Queries::PartnerListResponse&) { fetched = true; });
    ASSERT_TRUE(PumpUntil([&] { return fetched; }));
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(stored, 1);
}

TEST_F(FriendsTest, ReconnectSubscribesEveryFriendFeedAgain) {
    Player& a = AddPlayer("device-a");
    Player& b = AddPlayer("device-b");
    MakeFriends(a, b);

    a->Client.Client.Disconnect();
    ASSERT_TRUE(PumpUntil([&] { return !a->Client.Auth.IsLoggedIn(); }));
    EXPECT_FALSE(a->Friends.States.at(b.Id()).subscribed);
    Connect(a);
    SignIn(a);
    ASSERT_TRUE(PumpUntil([&] { return a->Friends.States.at(b.Id()).subscribed; }));

    // The backend delivers B's publications again.
    int seen = 0;
    a->Friends.OnFriendStatusChanged.Add([&](const FriendState&) { ++seen; });
    b->Friends.MyStatus.SetDoNotDisturb(true);
    b->Friends.PublishMyStatus();
    ASSERT_TRUE(PumpUntil([&] { return seen > 0; }));
    EXPECT_TRUE(a->Friends.States.at(b.Id()).playerStatus->doNotDisturb);
}

} // namespace
} // namespace Vorn::Networking::Testing
