// Friends, teams and rooms on a manager without a connection: the local bookkeeping, the presence state,
// member status records and the refusals that send nothing.

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "lumio/client/PayloadBytes.h"
#include "online/GameServerConnectorState.h"
#include "online/tests/OnlineFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace Vorn::Networking::Testing {
namespace {

namespace Custom = Lumio::Custom;
namespace Queries = Lumio::Shared::Queries;
using Lumio::Shared::SessionState;
using Profile = Lumio::Shared::Models::PlayerProfileModel;

Profile Friend(std::string id, std::string name = "name") {
    Profile profile;
    profile.id = std::move(id);
    profile.displayName = std::move(name);
    return profile;
}

// Keeps the order of the list, so the event lines compared below also check the order in which
// profiles are reported.
std::vector<std::string> Ids(const LumioFriends::ProfileList& profiles) {
    std::vector<std::string> ids;
    for (const Profile& profile : profiles) {
        ids.push_back(profile.id);
    }
    return ids;
}

class LocalSocialTest : public OnlineTest {
protected:
    // The base fixture supplies the manager; the three modules do nothing for a test until they
    // are set up on it.
    LocalSocialTest() {
        manager->Friends.SetUp(manager);
        manager->Teams.SetUp(manager);
        manager->Rooms.SetUp(manager);
    }
    ~LocalSocialTest() override {
        manager->Friends.Destroy();
        manager->Teams.Destroy();
        manager->Rooms.Destroy();
        // The reader is static state, and one test installs a lambda that refers to its own loop
        // variable. Clearing it keeps that reference from being used after the test has ended.
        GameServerConnectorState::SetReader({});
    }

    bool Logged(Engine::LogType type, const std::string& message) const {
        // Compares whole lines, so a message must match exactly, including any id at its end.
        const auto lines = capture.Messages(type);
        return std::find(lines.begin(), lines.end(), message) != lines.end();
    }

    // Initialised after the base fixture has been built and before the constructor body runs, so
    // the manager exists by then.
    LumioFriends& friends = manager->Friends;
};

TEST_F(LocalSocialTest, FriendListFollowsTheBackendsList) {
    std::vector<std::string> events;
    const auto record = [&](const char* kind) {
        // `kind` is captured by value because the returned handler outlives this call's parameter,
        // while `events` is shared by all three handlers.
        return [&events, kind](const LumioFriends::ProfileList& profiles) {
            std::string line = kind;
            for (const std::string& id : Ids(profiles)) {
                line += " " + id;
            }
            events.push_back(line);
        };
    };
    friends.OnAdded.Add(record("added"));
    friends.OnUpdated.Add(record("updated"));
    friends.OnRemoved.Add(record("removed"));

    // The combined data hands its friend list over through the user-data module.
    manager->User.ApplyFriendProfiles({Friend("x"), Friend("y")});
    // The list goes from x, y to y, z: y is in both and is updated, z is new, x is gone. The
    // events come in that order: updated, added, removed.
    friends.Update({Friend("y", "renamed"), Friend("z")});
    // An empty list is a valid answer and removes everyone in a single event. No event is raised
    // for a kind with no profiles, which is why the first list gave "added x y" alone.
    friends.Update({});
    EXPECT_EQ(events,
              (std::vector<std::string>{"added x y", "updated y", "added z", "removed x", "removed y z"}));
    EXPECT_TRUE(friends.Profiles.empty());
    // States follow the profiles, so a removed friend leaves no state behind.
    EXPECT_TRUE(friends.States.empty());
}

TEST_F(LocalSocialTest, UpdatedProfilesKeepTheStoredObjectsAndTakeNameAvatarAndTrophies) {
    friends.Update({Friend("y")});
    Profile renamed = Friend("y", "renamed");
    renamed.avatarUrl = "https://a.example/p.png";
    renamed.stats.totalTrophies = 77;
    // The same id comes again with three changed fields, and each of them must be found in the
    // stored profile.
    friends.Update({renamed});
    const Profile& stored = friends.Profiles.at("y");
    EXPECT_EQ(stored.displayName, "renamed");
    EXPECT_EQ(stored.avatarUrl, "https://a.example/p.png");
    EXPECT_EQ(stored.stats.totalTrophies, 77);
    EXPECT_EQ(friends.GetDisplayName("y"), "renamed");
    // An unknown id gives no value rather than an empty name, so callers can tell the two apart.
    EXPECT_EQ(friends.GetDisplayName("nobody"), std::nullopt);
}

TEST_F(LocalSocialTest, FriendMessagesAndFeedsFromOutsideTheList) {
    auto& client = manager->Client;
    friends.Update({Friend("f")});
    int statusRaises = 0;
    friends.OnFriendStatusChanged.Add([&](const FriendState&) { ++statusRaises; });

    // Both refusals are decided from the local list: "f" is already in it and "stranger" is not.
    friends.AddFriend("f");
    EXPECT_TRUE(Logged(Engine::LogType::Error, "Friend already added f"));
    friends.RemoveFriend("stranger");
    EXPECT_TRUE(Logged(Engine::LogType::Error, "Friend already removed stranger"));

    // The feed can name a user who has no friend state. The message is then logged and dropped,
    // without creating a state.
    client.Feed.Handlers.TryInvokeHandler(
        Lumio::Client::FeedPublication("stranger", SessionState::LoggedIn, "stranger"),
        Custom::PlayerStatusMessage{});
    EXPECT_TRUE(Logged(Engine::LogType::Error, "Friend State is not found stranger"));
    client.Feed.Handlers.TryInvokeHandler(Lumio::Client::FeedPublication("f", SessionState::LoggedIn, "f"),
                                          Custom::PlayerStatusMessage{});
    client.Feed.Handlers.TryInvokeHandler(Lumio::Client::FeedPublication("f", SessionState::LoggedIn, "f"),
                                          Custom::PlayerStatusMessage{});
    // Two publications from "f" raise the event twice even though their content is the same; the
    // stranger's adds nothing.
    EXPECT_EQ(statusRaises, 2);

    // A declined answer is kept and changes nothing else.
    Custom::FriendResponseMessage declined;
    // A default-made response counts as declined. It joins `Responses`, but "u" must not become a
    // friend, so no state appears for it.
    client.DirectMessages.Inbox.TryInvokeHandler(Lumio::Client::DirectMessageInfo("u", 5), declined);
    EXPECT_EQ(friends.Responses.size(), 1u);
    EXPECT_FALSE(friends.States.contains("u"));

    // A friend's bare feed notice: the session, and on sign-out the device's time of it.
    std::vector<SessionState> sessions;
    friends.OnFriendSessionStateChanged.Add(
        [&](const FriendState& state) { sessions.push_back(state.session); });
    // A publication without a payload has no message type to dispatch on, so it goes through this
    // event instead of a typed handler.
    client.Feed.Handlers.OnEmptyMessageReceived.Invoke(
        Lumio::Client::FeedPublication("f", SessionState::LoggedIn, std::nullopt));
    client.Feed.Handlers.OnEmptyMessageReceived.Invoke(
        Lumio::Client::FeedPublication("f", SessionState::LoggedOut, std::nullopt));
    EXPECT_EQ(sessions, (std::vector<SessionState>{SessionState::LoggedIn, SessionState::LoggedOut}));
    // The publication carries no time in this test, so the sign-out time has to match the
    // fixture's clock.
    EXPECT_EQ(friends.States.at("f").lastSessionUtc, deviceNow);
}

TEST_F(LocalSocialTest, GameStateFromTicketSceneAndLocalMatch) {
    using Custom::GameState;
    // One row holds the inputs that decide the game state, and the state expected from them.
    struct Case {
        const char* scene;
        bool ticket;
        bool assigned;
        bool localMatch;
        GameState expected;
    };
    // The menu is recognised whatever its letter case and with a suffix, as "MAINMENU_2" shows. A
    // local match counts as brawling even in the menu, and a ticket without a match turns the menu
    // into matchmaking. With a match assigned and the arena loaded, the state is brawling.
    const Case cases[] = {
        {"MainMenu", false, false, false, GameState::InMenu},
        {"MAINMENU_2", false, false, false, GameState::InMenu},
        {"Arena", false, false, false, GameState::Brawling},
        {"MainMenu", false, false, true, GameState::Brawling},
        {"MainMenu", true, false, false, GameState::Matchmaking},
        {"Arena", true, true, false, GameState::Brawling},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Engine::SceneManager::AddToBuild(c.scene, [](Engine::Scene) {});
        // The manager and the reader live on from row to row, so each pass sets every input again.
        // Otherwise a ticket or a local match from an earlier row would decide a later one.
        GameServerConnectorState::SetReader([&c] { return c.localMatch; });
        std::optional<Queries::Ticket> ticket;
        if (c.ticket) {
            ticket.emplace();
            ticket->id = "ticket";
            if (c.assigned) {
                ticket->assignedMatch.emplace();
            }
        }
        manager->Client.Matchmaker.SetTicket(ticket);
        Engine::SceneManager::LoadScene(c.scene);
        // The state is checked after a frame has run, so that the scene load and the status update
        // have had their turn.
        Engine::Application::Step(0.02f);
        EXPECT_EQ(friends.MyStatus.gameState, c.expected);
    }
    // Logged out nothing is published: the change waits.
    EXPECT_TRUE(friends.MyStatus.IsUpdated);
}

TEST_F(LocalSocialTest, TeamMemberStatusesAreDecodedPerMember) {
    auto group =
        std::make_shared<Lumio::Client::Modules::Group>(&manager->Client, "T:ABC", "leader", std::nullopt);
    // Adding a group with the "T:" prefix to the client is enough to make it the current team,
    // which lets this test do without a backend.
    ASSERT_TRUE(manager->Client.Groups.TryAdd(group));
    LumioTeams& teams = manager->Teams;
    ASSERT_EQ(teams.Current, group);
    EXPECT_EQ(friends.MyStatus.groupState, Custom::GroupState::InTeam);

    std::vector<std::string> seen;
    // The status pointer may be null, meaning the member has no record; such calls are written
    // down as "none".
    teams.OnMemberStatusChanged.Add(
        [&](const std::string& member, const Custom::TeamMemberStatusMessage* status) {
            seen.push_back(member + (status ? " " + status->playerName.value_or("?") : " none"));
        });
    Custom::TeamMemberStatusMessage other;
    other.SetPlayerName("Ann");
    using Bytes = std::optional<std::vector<std::byte>>;
    // Written with the module's own serializer, so it is certain to be in the format the module
    // reads back.
    const Bytes valid = Lumio::Client::ToByteArray(teams.Serializer->Serialize(other));
    // Bytes that must fail to decode, to show that one bad record doesn't disturb the others.
    const Bytes garbage = std::vector<std::byte>{std::byte{9}, std::byte{0}, std::byte{0}, std::byte{0}};
    group->ChangeStatus(Lumio::Shared::Messages::MemberStatus::Create("ann", valid));
    group->ChangeStatus(Lumio::Shared::Messages::MemberStatus::Create("bob", garbage));
    group->ChangeStatus(Lumio::Shared::Messages::MemberStatus::Create("never-seen", std::nullopt));
    group->ChangeStatus(Lumio::Shared::Messages::MemberStatus::Create("ann", std::nullopt));
    // Bob's record raises no event, just an error line. An empty record does raise one, even for a
    // member never seen before, and for Ann it also removes the status stored earlier.
    EXPECT_EQ(seen, (std::vector<std::string>{"ann Ann", "never-seen none", "ann none"}));
    const auto errors = capture.Messages(Engine::LogType::Error);
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& line) {
        return line.starts_with("Member status of bob");
    }));
    EXPECT_EQ(teams.GetMemberStatus("ann"), nullptr);
    EXPECT_EQ(teams.GetMemberStatus(""), nullptr);

    // The current team by its bare code: at once, nothing sent.
    LumioTeams::GroupPtr joined;
    // "ABC" is matched with the current "T:ABC", and the callback runs inside `Join`, so `joined`
    // can be compared without waiting.
    teams.Join("ABC", [&](const LumioTeams::GroupPtr& g) { joined = g; });
    EXPECT_EQ(joined, group);

    std::vector<std::string> order;
    teams.OnLeft.Add([&](const LumioTeams::GroupPtr&) { order.push_back("left"); });
    teams.OnCurrentLeaderChanged.Add(
        [&](const std::string& now, const std::string& before) { order.push_back(now + "/" + before); });
    ASSERT_TRUE(manager->Client.Groups.TryRemove("T:ABC"));
    // The leader change comes after `OnLeft`, with an empty new leader: now "" and before "leader"
    // make "/leader".
    EXPECT_EQ(order, (std::vector<std::string>{"left", "/leader"}));
    EXPECT_EQ(friends.MyStatus.groupState, Custom::GroupState::Idle);
    EXPECT_EQ(friends.MyStatus.groupMemberCount, 0);
}

TEST_F(LocalSocialTest, RoomOperationsThatNeedARoomAreRefused) {
    LumioRooms& rooms = manager->Rooms;
    // Each call is paired with the exact line it must log. Asking to swap fails at the member
    // lookup, so its message names the member rather than the missing room.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { rooms.Update({}); }, "Not in a room, can't update"},
        {[&] { rooms.Destroy([](const Queries::DestroyRoomResponse&) {}); }, "Can't destroy, not in a room"},
        {[&] { rooms.AssignMatch(); }, "Can't assign match, not in a room"},
        {[&] { rooms.AskToSwapSpots("m1"); }, "Room member is not found m1"},
    };
    for (const auto& [call, line] : cases) {
        call();
        EXPECT_TRUE(Logged(Engine::LogType::Error, line)) << line;
    }
    bool left = false;
    // Leaving without a room is not an error: the callback runs at once, so callers can carry on
    // as if they had left.
    rooms.Leave([&] { left = true; });
    EXPECT_TRUE(left);
}

} // namespace
} // namespace Vorn::Networking::Testing
