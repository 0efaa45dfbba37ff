// The client's hand-off into a match: the local match's wait and arena, the match ids, room updates, the
// assigned ticket's timer and the main menu's teardown.

#include "engine/assets/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Testing.h"
#include "engine/storage/tests/TempFolder.h"
#include "foundation/core/GameEvents.h"
#include "foundation/storage/LocalData.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkManager.h"
#include "netcode/NetworkServer.h"
#include "netcode/NetworkSettingsAsset.h"
#include "netplay/GameServerConnector.h"
#include "netplay/LocalMatchRules.h"
#include "netplay/NetplayTypes.h"
#include "netplay/tests/FakeMatchSeams.h"
#include "online/GameServerConnectorState.h"
#include "online/LumioManager.h"
#include "online/containers/Title.h"
#include "ui/UILoadingWindow.h"
#include "ui/UISceneLoader.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Vorn::Networking {
namespace {

using Lumio::Shared::Models::RoomModel;
using Lumio::Shared::Models::RoomState;
namespace Rules = LocalMatchRules;

// The wait runs from 2 to 12 seconds over the first 12 finished matches. Halfway, at 6, only about
// 0.293 of the 10-second span has been added, giving 4.93 instead of the 7 of a straight line.
// Counts outside the stage are clamped: 40 gives 12 seconds and -3 gives 2.
TEST(LocalMatchDelay, GrowsEasedInFromTheNewPlayerWaitToTheFullOne) {
    const Lumio::Shared::Models::OtherSettings defaults;
    struct Case {
        int finished;
        float seconds;
    };
    for (const Case c : {Case{0, 2.0f}, Case{6, 2.0f + 10.0f * (1.0f - 0.70710678f)}, Case{12, 12.0f},
                         Case{40, 12.0f}, Case{-3, 2.0f}}) {
        EXPECT_NEAR(Rules::Delay(defaults, c.finished), c.seconds, 1e-4f) << c.finished;
    }
    EXPECT_NEAR(Rules::Delay(defaults, 6), 4.93f, 0.005f);

    Lumio::Shared::Models::OtherSettings noNewPlayerStage;
    // With a stage of zero matches there is no share of it to work out, so even a player with no
    // finished match gets the full wait.
    noNewPlayerStage.localFTUEMatchCount = 0;
    EXPECT_FLOAT_EQ(Rules::Delay(noNewPlayerStage, 0), 12.0f);
}

TEST(LocalMatchIds, FiveCapitalsAfterThePrefix) {
    // A PickIndex gets the number of choices and answers an index below it. These two pin both
    // ends of the alphabet, which makes the ids predictable.
    const Rules::PickIndex lowest = [](int) { return 0; };
    const Rules::PickIndex highest = [](int count) { return count - 1; };
    EXPECT_EQ(Rules::MatchId("L.", lowest), "L.AAAAA");
    EXPECT_EQ(Rules::MatchId("GS.", highest), "GS.ZZZZZ");

    int call = 0;
    // A pick that changes with each call checks that letters stay in range when they differ. The
    // expected size is the three characters of the prefix plus five letters, and the range check
    // starts after the prefix.
    const std::string id = Rules::MatchId("GS.", [&](int count) { return (call++ * 7) % count; });
    ASSERT_EQ(id.size(), 8u);
    EXPECT_TRUE(std::all_of(id.begin() + 3, id.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) << id;
}

class ScenePick : public ::testing::Test {
protected:
    // Each row holds the scene id, the modes it can play and whether it is disabled offline.
    // Harbor is the one scene shared by both modes, and Vault the one that is disabled.
    std::vector<LocalSceneChoice> scenes{{"Rooftop", {"brawl"}, false}, {"Harbor", {"brawl", "paint"}, false},
                                         {"Mill", {"brawl"}, false},    {"Quarry", {"brawl"}, false},
                                         {"Vault", {"brawl"}, true},    {"Gallery", {"paint"}, false}};

    // Every scene the rule can give, by trying each random outcome.
    std::vector<std::string> Possible(const std::string& mode, const std::vector<std::string>& preferred,
                                      const std::vector<std::string>& recent) {
        std::vector<std::string> ids;
        // Eight outcomes exceed the six scenes, and the pick is capped at the last index, so each
        // candidate is reached whatever the size of the list. Repeats are dropped and the ids
        // sorted, so the tests compare sets and do not depend on the order of picks.
        for (int outcome = 0; outcome < 8; ++outcome) {
            auto pick = [outcome](int count) { return std::min(outcome, count - 1); };
            if (auto id = Rules::PickScene(scenes, mode, preferred, recent, pick);
                id && std::find(ids.begin(), ids.end(), *id) == ids.end()) {
                ids.push_back(*id);
            }
        }
        std::sort(ids.begin(), ids.end());
        return ids;
    }
};

// The recent list runs from newest to oldest. In the first case Quarry is fourth, so it has
// dropped out of the three that are avoided and is the only brawl scene left.
TEST_F(ScenePick, AvoidsTheLastThreeTeamMatchScenesUnlessNothingElseFits) {
    using Ids = std::vector<std::string>;
    // Only the three newest count; offline-disabled and other modes' scenes never come.
    EXPECT_EQ(Possible("brawl", {}, {"Rooftop", "Harbor", "Mill", "Quarry"}), Ids{"Quarry"});
    EXPECT_EQ(Possible("brawl", {}, {}), (Ids{"Harbor", "Mill", "Quarry", "Rooftop"}));
    // Every paint scene was played lately: one of them anyway.
    EXPECT_EQ(Possible("paint", {}, {"Gallery", "Harbor"}), (Ids{"Gallery", "Harbor"}));
    // No scene plays this mode, so the rule has to answer with nothing instead of falling back to
    // a scene of another mode.
    EXPECT_EQ(Possible("race", {}, {}), Ids{});
}

TEST_F(ScenePick, APreferredSceneWinsOnlyWhenItFitsTheModeOffline) {
    using Ids = std::vector<std::string>;
    // A fitting preference also beats the recent list: Mill was just played and still comes out
    // alone.
    EXPECT_EQ(Possible("brawl", {"Mill"}, {"Mill"}), Ids{"Mill"});
    // Vault plays brawl but is disabled offline, so the preference is dropped and the usual rule
    // applies: the three recent scenes are avoided and Quarry remains.
    EXPECT_EQ(Possible("brawl", {"Vault"}, {"Rooftop", "Harbor", "Mill"}), Ids{"Quarry"});
    // Rooftop does not play paint. Of the two scenes that do, Gallery is recent, which leaves
    // Harbor.
    EXPECT_EQ(Possible("paint", {"Rooftop"}, {"Gallery"}), Ids{"Harbor"});
}

// Builds a room with two groups, where "me" sits at index 1 of the second group. The state and the
// assigned match are set independently, so a test can have a room that is in a match but has no
// match data yet. The match's user list is separate from the seats, which allows a seated player
// the match does not expect.
std::shared_ptr<RoomModel> Room(RoomState state, bool withMatch,
                                std::vector<std::string> matchUsers = {"me"}) {
    auto room = std::make_shared<RoomModel>();
    room->id = "R:ABCD";
    room->state = state;
    room->groups.emplace();
    room->groups->emplace_back(2);
    room->groups->emplace_back(2);
    (*room->groups)[1].members->at(1).Set("me");
    if (withMatch) {
        room->assignedMatch.emplace();
        room->assignedMatch->endpoint = "127.0.0.1:9";
        room->assignedMatch->userIds = std::move(matchUsers);
    }
    return room;
}

// The decision looks at both the previous and the new room. The new one must be in a match, carry
// its data and list the player. A previous room that already had all this makes the update a
// repeat, while one that was in a match without the data does not, since nothing could have been
// connected from it.
TEST(RoomUpdate, ConnectsOnlyWhenTheRoomJustEnteredAMatchThatExpectsThePlayer) {
    const auto idle = Room(RoomState::Idle, false);
    const auto allocating = Room(RoomState::Allocating, false);
    const auto inMatchNoMatch = Room(RoomState::InMatch, false);
    const auto inMatch = Room(RoomState::InMatch, true);
    const auto withoutMe = Room(RoomState::InMatch, true, {"other"});
    struct Case {
        const char* name;
        Rules::RoomPtr previous;
        Rules::RoomPtr room;
        bool connects;
    };
    for (const Case& c :
         {Case{"first update", nullptr, inMatch, true}, Case{"from allocating", allocating, inMatch, true},
          Case{"from in match without one", inMatchNoMatch, inMatch, true},
          Case{"repeated", inMatch, inMatch, false}, Case{"not listed", allocating, withoutMe, false},
          Case{"no match yet", idle, inMatchNoMatch, false},
          Case{"left the room", inMatch, nullptr, false}}) {
        EXPECT_EQ(Rules::RoomUpdateConnects(c.previous, c.room, "me"), c.connects) << c.name;
    }
    EXPECT_EQ(Rules::RoomTicketId(inMatch, "me"), "R:ABCD:1");
    // "other" has no seat in the room, so there is no ticket id to form, and the answer is empty
    // instead of a partial id.
    EXPECT_EQ(Rules::RoomTicketId(inMatch, "other"), std::nullopt);
}

// Runs a real connector against the engine and the network layer, with fakes for the menu, the
// match history and the arenas. The tests steer it by replacing the fakes' callbacks and observe
// it through the captured log, the stored ids and the network singletons.
class ConnectorTest : public ::testing::Test {
protected:
    // The members already exist when this body runs, so the temporary folder is there to point at.
    // The path is set before the cache is reset and the player id written, which keeps the test's
    // data in that folder. Types are registered before a test loads the prefab.
    ConnectorTest() {
        Engine::Application::SetPersistentDataPath(folder.Path());
        Game::LocalData::ResetCache();
        Game::LocalData::SetPlayerID("me");
        Engine::RegisterEngineTypes();
        Netcode::RegisterNetcodeTypes();
        RegisterNetplayTypes();
    }
    // The body runs before the members are destroyed, so the engine shuts down while the fakes,
    // the log and the folder still exist. The ids, the preferred scenes and the scene list are
    // static and would otherwise carry over into the next test.
    ~ConnectorTest() override {
        Engine::Application::Shutdown();
        Engine::SceneManager::ClearBuild();
        GameServerConnector::LocalGamePreferredSceneIds.clear();
        Game::LocalData::TicketID.reset();
        Game::LocalData::MatchID.reset();
        Game::LocalData::ResetCache();
        Title::Destroy();
    }

    GameServerConnector* MakeConnector() {
        auto* connector = Engine::GameObject::Create("Connector")->AddComponent<GameServerConnector>();
        // Always picking index 0 makes each generated match id end in AAAAA, so the tests can
        // compare whole ids.
        connector->pickIndex = [](int) { return 0; };
        connector->networkManagerTemplate =
            Engine::Resources::Load<Engine::GameObject>("Prefabs/NetworkManager");
        // A free port for the local host: other test programs may be hosting on the default one.
        connector->networkManagerTemplate->GetComponent<Netcode::NetworkManager>()->settings.defaultPort = 0;
        return connector;
    }

    // Members are destroyed in reverse order, so the engine scope, being first, outlasts the
    // others.
    Engine::Testing::EngineScope engine;
    Engine::Testing::TempFolder folder;
    Engine::Testing::LogCapture log;
    Testing::FakeMatchMenu menu;
    Testing::FakeMatchHistory history;
    Testing::FakeLocalMatchArenas arenas;
};

TEST_F(ConnectorTest, ARepeatedInMatchRoomUpdateConnectsOnce) {
    auto* connector = MakeConnector();
    Game::LocalData::TicketID = "tk-1";
    // A room that is still allocating does not connect, but its ticket id already replaces the
    // matchmaking one.
    connector->OnRoomUpdated(Room(RoomState::Allocating, false));
    EXPECT_EQ(Game::LocalData::TicketID, "R:ABCD:1");
    connector->OnRoomUpdated(Room(RoomState::InMatch, true));
    ASSERT_NE(Netcode::NetworkManager::singleton(), nullptr);
    EXPECT_TRUE(Netcode::NetworkClient::active());
    EXPECT_EQ(connector->Endpoint, "127.0.0.1:9");
    // This is a new object with the same content, so the repeat has to be recognised by the room's
    // data and not by its pointer.
    connector->OnRoomUpdated(Room(RoomState::InMatch, true));
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty()) << "a second connect is refused with an error";

    // Leaving the room drops its ticket id but never a matchmaking one.
    connector->OnRoomUpdated(nullptr);
    EXPECT_EQ(Game::LocalData::TicketID, std::nullopt);
    Game::LocalData::TicketID = "tk-2";
    connector->OnRoomUpdated(nullptr);
    EXPECT_EQ(Game::LocalData::TicketID, "tk-2");
}

// Follows one connector through a refused, an accepted, a second refused and a replacing call. A
// refused call must leave the match id and the endpoint as they were.
TEST_F(ConnectorTest, ConnectTakesTheTicketAsMatchIdElseMakesOneAndRefusesAnEmptyEndpoint) {
    auto* connector = MakeConnector();
    connector->Connect("");
    EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{"Endpoint is null"});
    // The empty endpoint is turned down before a manager is created, so there is nothing to clean
    // up afterwards.
    EXPECT_EQ(Netcode::NetworkManager::singleton(), nullptr);
    EXPECT_EQ(connector->Endpoint, std::nullopt);

    connector->Connect("127.0.0.1:9");
    EXPECT_EQ(Game::LocalData::MatchID, "GS.AAAAA");
    // No frame has been stepped since the call, so active means the client has started, not that a
    // server has answered.
    EXPECT_TRUE(Netcode::NetworkClient::active());
    // Set after the first connect, so the id stays GS.AAAAA through the refused call and turns
    // into tk-9 only when a later connect is accepted.
    Game::LocalData::TicketID = "tk-9";
    log.Clear();
    connector->Connect("127.0.0.2:9");
    EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{"Already have a connection"});
    EXPECT_EQ(Game::LocalData::MatchID, "GS.AAAAA");
    EXPECT_EQ(connector->Endpoint, "127.0.0.1:9");

    // A manager left behind without a client is replaced.
    Netcode::NetworkManager::singleton()->StopClient();
    // The stopped client leaves its manager as the singleton. With no active client the call
    // counts as a new connection, so it warns, replaces the manager and goes on where the earlier
    // call gave an error.
    connector->Connect("127.0.0.2:9");
    EXPECT_EQ(log.Messages(Engine::LogType::Warning),
              std::vector<std::string>{"There was a Network Manager created already"});
    EXPECT_EQ(Game::LocalData::MatchID, "tk-9");
    EXPECT_EQ(connector->Endpoint, "127.0.0.2:9");
    EXPECT_TRUE(Netcode::NetworkClient::active());
}

TEST_F(ConnectorTest, LoadingTheMainMenuStopsAHostOrAClient) {
    // One pass hosts and the other only runs a client, since the two are stopped in different ways
    // but must end in the same state.
    for (const bool host : {true, false}) {
        auto* connector = MakeConnector();
        auto* manager = Engine::GameObject::Create("NetworkManager")->AddComponent<Netcode::NetworkManager>();
        ASSERT_TRUE(host ? manager->StartHost(0) : manager->StartClient("127.0.0.1", 9));
        connector->Endpoint = "somewhere";
        // Another scene's loading event must leave the connection alone; the teardown is tied to
        // the main menu's name.
        UI::UISceneLoader::OnSceneLoading.Invoke(std::string("Arena"));
        EXPECT_NE(Netcode::NetworkManager::singleton(), nullptr) << host;
        UI::UISceneLoader::OnSceneLoading.Invoke(std::string("MainMenu"));
        EXPECT_FALSE(Netcode::NetworkServer::active()) << host;
        EXPECT_FALSE(Netcode::NetworkClient::active()) << host;
        EXPECT_EQ(Netcode::NetworkManager::singleton(), nullptr) << host;
        EXPECT_EQ(connector->Endpoint, std::nullopt) << host;
        // Each pass makes its own connector, so the old one goes now and does not also react to
        // the next pass's scene events.
        Engine::Object::DestroyImmediate(connector->gameObject());
    }
}

TEST_F(ConnectorTest, AnAssignedTicketWithoutMatchHostsLocallyOnlyWhileItsUserIsAlone) {
    auto* lumio = Engine::GameObject::Create("Lumio")->AddComponent<LumioManager>();
    MakeConnector();
    int localStarts = 0;
    // Reaching the selected modes is where a local match begins.
    menu.selectedModes = [&] {
        ++localStarts;
        return std::vector<std::string>{};
    };
    // No finished matches gives the shortest wait, 2 seconds, which the steps below straddle: 1.9
    // is too early and 1.9 + 0.3 = 2.2 is past it.
    history.finishedMatches = 0;

    Lumio::Shared::Queries::Ticket ticket;
    ticket.id = "tk-1";
    ticket.users.emplace(1);
    lumio->Client.Matchmaker.SetTicket(ticket);
    Engine::Application::StepFor(1.9f, 0.1f);
    EXPECT_EQ(localStarts, 0);
    Engine::Application::StepFor(0.3f, 0.1f);
    EXPECT_EQ(localStarts, 1);
    EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{"Unable to find selected mode"});

    // A team mate joins before the wait ends: the timer passes idle.
    lumio->Client.Matchmaker.SetTicket(std::nullopt);
    // The ticket is cleared and comes back with a new id, so it counts as a fresh assignment and
    // starts its own wait.
    ticket.id = "tk-2";
    lumio->Client.Matchmaker.SetTicket(ticket);
    ticket.users->emplace_back();
    lumio->Client.Matchmaker.SetTicket(ticket);
    // Three seconds is well past the 2-second wait, so an unchanged count means the start was
    // dropped and not merely still pending.
    Engine::Application::StepFor(3.0f, 0.1f);
    EXPECT_EQ(localStarts, 1);
}

// The match is already known when the ticket arrives, but connecting waits for the menu. The
// ticket id is stored at once, while the endpoint stays empty through half a second of frames
// until the menu reports ready.
TEST_F(ConnectorTest, AnAssignedTicketWithAMatchReconnectsOnceTheMenuIsReady) {
    auto* lumio = Engine::GameObject::Create("Lumio")->AddComponent<LumioManager>();
    auto* connector = MakeConnector();
    bool menuReady = false;
    menu.menuReady = [&] { return menuReady; };
    int reconnects = 0;
    // Kept in a variable because the same action is needed to unsubscribe. It captures a local
    // counter by reference, so it must be off the static event before the test returns.
    const Engine::Action<> onReconnect([&] { ++reconnects; });
    Game::GameEvents::OnMatchReconnect += onReconnect;

    Lumio::Shared::Queries::Ticket ticket;
    ticket.id = "tk-7";
    ticket.users.emplace(1);
    ticket.assignedMatch.emplace();
    ticket.assignedMatch->endpoint = "127.0.0.1:9";
    lumio->Client.Matchmaker.SetTicket(ticket);
    EXPECT_EQ(Game::LocalData::TicketID, "tk-7");
    Engine::Application::StepFor(0.5f, 0.1f);
    EXPECT_EQ(reconnects, 0);
    EXPECT_EQ(connector->Endpoint, std::nullopt);

    menuReady = true;
    Engine::Application::StepFor(0.2f, 0.1f);
    Game::GameEvents::OnMatchReconnect -= onReconnect;
    EXPECT_EQ(reconnects, 1);
    EXPECT_EQ(connector->Endpoint, "127.0.0.1:9");
    EXPECT_EQ(Game::LocalData::MatchID, "tk-7");
    EXPECT_TRUE(Netcode::NetworkClient::active());
}

// Paint is selected first but disables local games, so the connector moves on to brawl. Both
// scenes fit that mode, and the preferred list decides for Rooftop.
TEST_F(ConnectorTest, ALocalMatchWithoutTicketTakesAPreferredSceneAndALocalMatchId) {
    auto* connector = MakeConnector();
    menu.selectedModes = [] { return std::vector<std::string>{"paint", "brawl"}; };
    menu.modeDisablesLocalGame = [](const std::string& mode) { return mode == "paint"; };
    arenas.scenes = [] {
        return std::vector<LocalSceneChoice>{{"Harbor", {"brawl"}, false}, {"Rooftop", {"brawl"}, false}};
    };
    std::vector<std::string> announced;
    UI::UISceneLoader::OnSceneLoading +=
        Engine::Action<std::string>([&](std::string name) { announced.push_back(name); });
    GameServerConnector::LocalGamePreferredSceneIds = {"Rooftop"};

    EXPECT_FALSE(GameServerConnectorState::TryingToStartALocalMatch());
    connector->StartLocalMatch();
    EXPECT_EQ(announced, std::vector<std::string>{"Rooftop"});
    // A preference is good for one match: the list is emptied once used, so the next local match
    // picks freely.
    EXPECT_TRUE(GameServerConnector::LocalGamePreferredSceneIds.empty());
    EXPECT_EQ(connector->Endpoint, "local");
    EXPECT_EQ(Game::LocalData::MatchID, "L.AAAAA");
    // This test adds no scene loader, so the attempt stays under way after the announcement and
    // ends only through Disconnect.
    EXPECT_TRUE(GameServerConnectorState::TryingToStartALocalMatch());
    connector->Disconnect();
    EXPECT_FALSE(GameServerConnectorState::TryingToStartALocalMatch());
}

// Three calls are refused for three different reasons, each logging exactly one error. No frame is
// stepped in between, so the ticket's own timer cannot start a match and add to the log.
TEST_F(ConnectorTest, ALocalMatchIsRefusedWithoutALocalModeOrWithSeveralUsersOrTeamMembers) {
    auto* lumio = Engine::GameObject::Create("Lumio")->AddComponent<LumioManager>();
    auto* connector = MakeConnector();
    menu.selectedModes = [] { return std::vector<std::string>{"paint"}; };
    menu.modeDisablesLocalGame = [](const std::string& mode) { return mode == "paint"; };
    connector->StartLocalMatch();

    // Clearing the callback lifts the ban on paint, so the next call gets past the mode check and
    // reaches the ticket's users.
    menu.modeDisablesLocalGame = {};
    Lumio::Shared::Queries::Ticket ticket;
    ticket.id = "tk-3";
    ticket.users.emplace(2);
    lumio->Client.Matchmaker.SetTicket(ticket);
    connector->StartLocalMatch();

    // The ticket with two users is still set here, yet the error names the team, so team members
    // are checked before ticket users.
    lumio->Teams.Current =
        std::make_shared<Lumio::Client::Modules::Group>(&lumio->Client, "T:1", "me", std::nullopt);
    lumio->Teams.Current->Members.Add("me");
    lumio->Teams.Current->Members.Add("mate");
    connector->StartLocalMatch();
    // The group was built with a pointer to the manager's client, so it is let go while that
    // client still exists.
    lumio->Teams.Current.reset();
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"Unable to find selected mode", "Ticket user count is bigger than 1",
                                        "Ticket team member count is bigger than 1"}));
    // Refusals come before any state is written, so neither an endpoint nor a match id is left
    // behind.
    EXPECT_EQ(connector->Endpoint, std::nullopt);
    EXPECT_EQ(Game::LocalData::MatchID, std::nullopt);
}

TEST_F(ConnectorTest, ALocalMatchLoadsItsArenaThenStoresTheModeAndHostsWhenTheArenaCan) {
    Engine::SceneManager::AddToBuild("Harbor", Engine::SceneManager::Builder([](Engine::Scene) {}));
    // The loader and the window have to survive the switch to the arena, because the load they
    // carry out would otherwise remove them with the old scene.
    for (auto* keeper : {Engine::GameObject::Create("Loader"), Engine::GameObject::Create("Window")}) {
        Engine::Object::DontDestroyOnLoad(keeper);
    }
    Engine::GameObject::Find("Loader")->AddComponent<UI::UISceneLoader>();
    Engine::GameObject::Find("Window")->AddComponent<UI::UILoadingWindow>();
    struct Case {
        const char* name;
        bool arenaHosts;
    };
    for (const Case& row : {Case{"an arena that hosts", true}, Case{"an arena that cannot host", false}}) {
        SCOPED_TRACE(row.name);
        auto* connector = MakeConnector();
        std::vector<std::string> stored;
        arenas.storeSelectedMode = [&](const std::string& mode) { stored.push_back(mode); };
        arenas.scenes = [] { return std::vector<LocalSceneChoice>{{"Harbor", {"brawl"}, false}}; };
        // The arena logs its own reason; the path only has to see the answer.
        arenas.startMatchHost = [&] { return row.arenaHosts; };
        log.Clear();

        // The mode is passed in directly, so this path does not depend on the menu's selection.
        connector->StartLocalMatch("brawl");
        EXPECT_FALSE(Netcode::NetworkServer::active()) << "hosts only once the arena has loaded";
        Engine::Application::StepFor(1.0f, 0.05f);
        EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "Harbor");
        // Stored in both passes, so the mode is kept even when the arena then declines to host.
        EXPECT_EQ(stored, std::vector<std::string>{"brawl"});
        EXPECT_EQ(Netcode::NetworkServer::active(), row.arenaHosts);
        EXPECT_EQ(Netcode::NetworkClient::active(), row.arenaHosts);
        // Counts just the connector's own message, so other logged errors do not affect the
        // result.
        const auto errors = log.Messages(Engine::LogType::Error);
        EXPECT_EQ(std::count(errors.begin(), errors.end(), "Unable to host the local match"),
                  row.arenaHosts ? 0 : 1);
        // The attempt is over in both cases; a failed host must not leave the state claiming that
        // a start is still under way.
        EXPECT_FALSE(GameServerConnectorState::TryingToStartALocalMatch());
        // Ends the first pass's host before the next pass, which expects no active server right
        // after its start call.
        if (auto* manager = Netcode::NetworkManager::singleton()) {
            manager->StopHost();
        }
    }
}

} // namespace
} // namespace Vorn::Networking
