// The match host: made once by the arena on the authority, giving every joining player one record and
// the first one the mode, choosing the arena of an allocation, and tearing the match down.

#include "HostWorld.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Testing.h"
#include "netplay/GSLumioManager.h"
#include "netplay/Log.h"
#include "netplay/MatchHandoffSeams.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkSpawnPoint.h"
#include "netplay/ServerSettings.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Lumio::Shared::Models::RoomMember;
using Lumio::Shared::Models::RoomMemberGroup;
using Lumio::Shared::Models::RoomModel;

// Follows the match host from its creation by the arena to the teardown. Most tests prepare the
// cluster or the settings, call Host(), and step once where the host's first run matters, because
// that is when it starts to listen and reads its inputs. Effects are then read from the live
// records and mode manager, or from captured log lines where nothing else shows them, as with
// scene switches. Several tests change process-wide state and put it back themselves at the end.
class HostTest : public Testing::HostWorld {
protected:
    /// The scene the host's last switch named, from its log line: switched, or refused as unknown (these
    /// fixtures build no scene list).
    static std::optional<std::string> SwitchedTo(const Engine::Testing::LogCapture& log) {
        // A later line overwrites an earlier one, so the last switch counts. Error lines are read
        // second, so a refused switch wins over a logged one.
        std::optional<std::string> scene;
        for (const std::string& line : log.Messages(Engine::LogType::Log)) {
            if (line.starts_with("Switched scene ")) {
                // 15 is the length of the prefix with its trailing space. Cutting at the last
                // space drops the final word, so "Open 12" gives "Open" and a scene name that
                // contains spaces stays whole.
                const std::string rest = line.substr(15);
                scene = rest.substr(0, rest.rfind(' '));
            }
        }
        static constexpr std::string_view kUnknown = "Scene does not exist: ";
        for (const std::string& line : log.Messages(Engine::LogType::Error)) {
            if (line.starts_with(kUnknown)) {
                scene = line.substr(kUnknown.size());
            }
        }
        return scene;
    }
};

TEST_F(HostTest, TheArenaMakesOneHostAndALaterCopyRemovesItself) {
    GameplayManager* host = Host();
    ASSERT_NE(host, nullptr);
    EXPECT_TRUE(host->isServer());
    EXPECT_EQ(host->gameObject()->name(), "host");
    // Taken before the copy appears: a second host that subscribed too would handle each status
    // change twice.
    const std::size_t handlers = ModeEventsBase::OnMatchStatusChange.Count();

    // The reference follows the object's life: the copy still exists right after the spawn,
    // uninitialized, and is gone after the next step.
    Engine::Ref<Engine::GameObject> copy(Spawn<GameplayManager>(hostTemplate)->gameObject());
    EXPECT_FALSE(copy->GetComponent<GameplayManager>()->isInitialized);
    EXPECT_EQ(ModeEventsBase::OnMatchStatusChange.Count(), handlers);
    Step();
    EXPECT_FALSE(copy);
    EXPECT_EQ(GameplayManager::Inst(), host);
    // The arena's own check also finds the first host.
    EXPECT_EQ(sceneData->EnsureHost(), host);
}

TEST_F(HostTest, TheArenaStartsTheSelectedModeOrElseItsOwnPick) {
    GameMode crown;
    crown.m_Settings.mode = GameplayMode::Crown;
    settings->allModes.push_back(crown);
    SceneSettings& arena = settings->allScenes[0];
    arena.supportedModes = {"crown", "brawl", "race"}; // no race mode exists
    std::vector<std::string> allowed;
    for (const GameMode* mode : sceneData->AllAllowedModes()) {
        allowed.push_back(mode->m_Settings.Id());
    }
    // The modes come in the arena's order, and race is skipped because the settings have no such
    // mode.
    EXPECT_EQ(allowed, (std::vector<std::string>{"crown", "brawl"}));

    struct Case {
        const char* name;
        std::string selected;
        PickMethod pick;
        std::string started; // empty: none
    };
    // A selection beats the arena's own pick. If the arena cannot play the selected mode, the
    // result is no mode, not a fallback to the first one. The pick method matters only when
    // nothing was selected.
    const std::vector<Case> cases{
        {"the arena's first mode", "", PickMethod::First, "crown"},
        {"the selected mode", "brawl", PickMethod::First, "brawl"},
        {"a selected mode the arena lacks", "race", PickMethod::First, ""},
        {"an arena that picks none", "", PickMethod::None, ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The local match hand-off stores the selection in the loaded arena.
        Networking::ILocalMatchArenas::Get().StoreSelectedMode(row.selected);
        EXPECT_EQ(sceneData->SelectedGameMode, row.selected);
        arena.onStartPickMode = row.pick;
        const GameMode* mode = sceneData->GetStartMode();
        EXPECT_EQ(mode != nullptr ? mode->m_Settings.Id() : std::string(), row.started);
    }
}

TEST_F(HostTest, TheInitialSceneIsLoadedAtOnceWhenSet) {
    struct Case {
        const char* name;
        const char* value; // null: unset
        std::optional<std::string> switchedTo;
    };
    const std::vector<Case> cases{
        {"unset", nullptr, std::nullopt},
        {"empty", "", std::nullopt},
        {"an arena", "Elsewhere", "Elsewhere"},
    };
    ASSERT_NE(Host(), nullptr);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Unset and empty are separate rows, since the environment tells them apart, but both must
        // leave the server in its arena.
        if (row.value == nullptr) {
            unsetenv(GameplayManager::InitialSceneVariable);
        } else {
            setenv(GameplayManager::InitialSceneVariable, row.value, 1);
        }
        // A fresh host in place of the last one, reading the variable at its first run.
        Engine::Object::DestroyImmediate(GameplayManager::Inst()->gameObject());
        Engine::Testing::LogCapture log;
        // The previous host has to be gone by now, or this one would find it and remove itself as
        // a copy without reading the variable.
        Spawn<GameplayManager>(hostTemplate);
        Step();
        // No scene list is built here, so the switch shows up as the unknown-scene error, from
        // which SwitchedTo takes the name.
        EXPECT_EQ(SwitchedTo(log), row.switchedTo);
        if (row.switchedTo) {
            const auto errors = log.Messages(Engine::LogType::Error);
            EXPECT_NE(std::find(errors.begin(), errors.end(), "Scene does not exist: Elsewhere"),
                      errors.end());
            // A switch to a scene outside the build list fails and is never reported as made.
            const auto lines = log.Messages(Engine::LogType::Log);
            EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const std::string& line) {
                return line.starts_with("Switched scene");
            }));
        }
    }
    // The environment belongs to the whole process; left set, it would send the hosts of later
    // tests to another scene.
    unsetenv(GameplayManager::InitialSceneVariable);
}

TEST_F(HostTest, AnAllocationPicksAnArenaThatPlaysTheModeAndIsNotExcluded) {
    // Replaces the fixture's arenas, so the draw can land only on the ones built below, each with
    // one reason to be kept or refused.
    settings->allScenes.clear();
    const auto arena = [&](const std::string& id, DisableScene disabled, std::vector<std::string> modes) {
        SceneSettings scene;
        scene.id = id;
        scene.disabled = disabled;
        scene.supportedModes = std::move(modes);
        settings->allScenes.push_back(scene);
    };
    // The arena the server starts in, never drawn.
    arena(sceneData->Id(), DisableScene::Everywhere, {"brawl"});
    arena("Open", DisableScene::None, {"brawl"});
    arena("NoOnline", DisableScene::Online, {"brawl"});
    arena("NoRooms", DisableScene::Rooms, {"brawl"});
    arena("Nowhere", DisableScene::Everywhere, {"brawl"});
    arena("OtherMode", DisableScene::None, {"crown"});

    struct Case {
        const char* name;
        bool room;
        std::string scene; // assigned, or the room's
        std::set<std::string> allowed;
    };
    // A wanted scene that fits is kept, so its set holds just that scene. Otherwise one is drawn
    // from those left: matchmaking that asks for NoOnline loses it to the online bar and OtherMode
    // to the missing mode, leaving Open and NoRooms.
    const std::vector<Case> cases{
        {"matchmaking keeps a scene barred only from rooms", false, "NoRooms", {"NoRooms"}},
        {"matchmaking refuses an online-barred scene", false, "NoOnline", {"Open", "NoRooms"}},
        {"a room keeps an online-barred scene", true, "NoOnline", {"NoOnline"}},
        {"a room refuses a room-barred scene", true, "NoRooms", {"Open", "NoOnline"}},
        {"matchmaking never takes a scene barred everywhere", false, "Nowhere", {"Open", "NoRooms"}},
        {"a room never takes a scene barred everywhere", true, "Nowhere", {"Open", "NoOnline"}},
        {"a scene without the mode is refused", false, "OtherMode", {"Open", "NoRooms"}},
        {"no scene at all", false, "", {"Open", "NoRooms"}},
    };
    Networking::ClusterManager* cluster = Cluster();
    GameplayManager* host = Host();
    ASSERT_NE(host, nullptr);
    Step(); // the host's first run listens to the allocation
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        std::optional<RoomModel> room;
        if (row.room) {
            room.emplace();
            room->id = "R:ROOM";
            room->mode = "brawl";
            room->scene = row.scene;
            cluster->AssignedScene.UpdateValue("Open"); // the room's own scene wins
        } else {
            cluster->AssignedScene.UpdateValue(row.scene);
        }
        cluster->AssignedMode.UpdateValue("brawl");
        // For a matchmaking row this is empty, which also clears the room of an earlier row.
        // Scene, mode and room are all set before the state changes, because the change is what
        // starts the choice.
        cluster->AssignedRoom.UpdateValue(room);
        // The replacement is drawn at random, so one pass could miss a forbidden arena by luck.
        // Eight draws make that less likely, though they do not prove that each allowed arena
        // comes up.
        for (int draw = 0; draw < 8; ++draw) {
            Engine::Testing::LogCapture log;
            // Going back to Ready first makes the next line a real change to Allocated on each
            // draw.
            cluster->AllocationState.UpdateValue(Lumio::Shared::Queries::AllocationState::Ready);
            cluster->AllocationState.UpdateValue(Lumio::Shared::Queries::AllocationState::Allocated);
            const std::optional<std::string> scene = SwitchedTo(log);
            ASSERT_TRUE(scene.has_value());
            EXPECT_TRUE(row.allowed.contains(*scene)) << *scene;
        }
    }

    // Without an assigned mode one is drawn, with a warning.
    cluster->AssignedRoom.UpdateValue(std::nullopt);
    cluster->AssignedMode.UpdateValue("");
    cluster->AssignedScene.UpdateValue("Open");
    Engine::Testing::LogCapture log;
    // Calls the handler directly, so a single choice runs and exactly one warning is expected.
    host->OnAllocationChanged(Lumio::Shared::Queries::AllocationState::Allocated,
                              Lumio::Shared::Queries::AllocationState::Ready);
    EXPECT_EQ(log.Messages(Engine::LogType::Warning),
              std::vector<std::string>{"The mode is not assigned during allocation, setting a random one"});
    EXPECT_EQ(SwitchedTo(log), std::optional<std::string>("Open"));
}

TEST_F(HostTest, AJoiningPlayerGetsOneRecordAndTheFirstBringsTheMode) {
    Cluster({"p1"});
    ASSERT_NE(Host(), nullptr);
    // The host alone brings no mode; it appears with the first player's record.
    EXPECT_EQ(ModeManagerBase::Inst(), nullptr);
    Join(a, "p1");
    ASSERT_TRUE(StepUntil([] { return PlayerData::FindById("p1") != nullptr; }));
    PlayerData* record = PlayerData::FindById("p1");
    ASSERT_NE(ModeManagerBase::Inst(), nullptr);
    EXPECT_EQ(ModeManagerBase::Inst()->gameObject()->name(), "manager");
    EXPECT_TRUE(record->IsConnected());
    EXPECT_EQ(record->gameObject()->name(), "p1");
    // The ticket is present but empty, which differs from having none.
    EXPECT_EQ(record->TicketID(), std::optional<std::string>(""));
    EXPECT_EQ(record->HeroId(), "h_a");
    EXPECT_TRUE(record->GetComponent<Testing::FixedBackend>()->IsFetched);

    // The same player again (a reconnect during the match) takes its old record over.
    ModeManagerBase::Inst()->StartMatch();
    // The match has to be running for what follows to count as a reconnect.
    ASSERT_EQ(ModeManagerBase::Inst()->GetMatchStatus(), MatchStatus::Active);
    // Marks only the record as disconnected. The client stays connected, so its network player can
    // be handed to the host again below.
    record->SetIsConnected(false);
    Networking::NetworkPlayer* player = NetPlayerOf("p1");
    ASSERT_NE(player, nullptr);
    Networking::InitialPlayerDataSettings again;
    again.playerID = "p1";
    again.heroId = "h_a";
    GameplayManager::Inst()->SpawnPlayerData(*player, again);
    EXPECT_EQ(RecordsOf("p1"), 1);
    // The same object, not just the same id, so whatever the player gathered during the match
    // stays with it.
    EXPECT_EQ(PlayerData::FindById("p1"), record);
    EXPECT_TRUE(record->IsConnected());
}

TEST_F(HostTest, APlayerOffTheRosterGetsNoRecord) {
    Cluster({"p1"});
    ASSERT_NE(Host(), nullptr);
    Join(a, "p2");
    // The result is not checked here; the expectation on the next line reports a client that was
    // not dropped.
    StepUntil([&] { return !a.isConnected(); }, 200);
    EXPECT_FALSE(a.isConnected());
    EXPECT_EQ(PlayerData::FindById("p2"), nullptr);
}

TEST_F(HostTest, KillServerKicksTheHumansAndDestroysTheBots) {
    // What the dedicated server reports to the backend as records come and go.
    std::vector<std::string> came;
    std::vector<std::string> went;
    // The handlers hold references to the two local vectors, so they are cleared at the end of the
    // test, before the vectors go away.
    Networking::MatchPlayerEvents::OnPlayerCreated.Add(
        [&](const std::string& id, const std::string& ticket) { came.push_back(id + "/" + ticket); });
    Networking::MatchPlayerEvents::OnPlayerDestroyed.Add([&](const std::string& id) { went.push_back(id); });
    Cluster({"p1"});
    ASSERT_NE(Host(), nullptr);
    Join(a, "p1");
    ASSERT_TRUE(StepUntil([] { return PlayerData::FindById("p1") != nullptr; }));
    ModeManagerBase* manager = ModeManagerBase::Inst();
    ASSERT_NE(manager, nullptr);
    manager->FillEmptyPlayerSlotsWithAI();
    // One human and five bots fill the six places.
    ASSERT_EQ(PlayerData::Spawned.size(), 6u);
    Engine::GameObject* characterTemplate = Template<Networking::NetworkCharacter>("character");
    // A character in the world, to show that the teardown removes more than records.
    Engine::Ref<Engine::GameObject> hero(
        Spawn<Networking::NetworkCharacter>(characterTemplate)->gameObject());

    GameplayManager::Inst()->KillServer();
    // The kick takes some steps to reach the client; the authority's own objects are checked once
    // it has arrived.
    ASSERT_TRUE(StepUntil([&] { return !a.isConnected(); }, 200));
    EXPECT_TRUE(PlayerData::Spawned.empty());
    EXPECT_FALSE(hero);
    EXPECT_EQ(ModeManagerBase::Inst(), nullptr);

    Step();
    // The order in which records come and go is no part of the rule, so both lists are sorted
    // before they are compared.
    std::sort(came.begin(), came.end());
    std::sort(went.begin(), went.end());
    // Each entry is the id, a slash and the ticket. The bots have the ids 0 to 4, and neither they
    // nor p1 have a ticket, so nothing follows the slash.
    EXPECT_EQ(came, (std::vector<std::string>{"0/", "1/", "2/", "3/", "4/", "p1/"}));
    EXPECT_EQ(went, (std::vector<std::string>{"0", "1", "2", "3", "4", "p1"}));
    Networking::MatchPlayerEvents::OnPlayerCreated.Clear();
    Networking::MatchPlayerEvents::OnPlayerDestroyed.Clear();
}

TEST_F(HostTest, EveryoneLeavingBeforeTheStartTearsTheMatchDown) {
    ASSERT_NE(Host(), nullptr);
    Engine::Testing::LogCapture log;
    // Raised by hand with no players and no mode, so the host's reaction to the status change is
    // tested alone.
    ModeEventsBase::RaiseOnMatchStatusChange(MatchStatus::Preparation, MatchStatus::Idle);
    const auto lines = log.Messages(Engine::LogType::Log);
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "All players have disconnected during wait / disconnected stage, killing the server"),
              lines.end());

    log.Clear();
    // Falling back to idle from a finished match is not the case of everyone leaving early, so it
    // logs nothing.
    ModeEventsBase::RaiseOnMatchStatusChange(MatchStatus::Finished, MatchStatus::Idle);
    EXPECT_TRUE(log.Messages(Engine::LogType::Log).empty());
    EXPECT_TRUE(GameplayManager::Inst()->MatchFinishedAction());
}

TEST_F(HostTest, TheServerSettingsSetTheNetworkingLogLevel) {
    Networking::ServerSettings present;
    present.logLevel = Netcode::LogLevel::Error;
    // Published before the host exists, so a host that only listened for later changes would miss
    // it.
    Networking::ServerSettings::Container().UpdateValue(present);
    ASSERT_NE(Host(), nullptr);
    Step(); // the host's first run takes the value already there
    EXPECT_EQ(Networking::Log::Level(), Netcode::LogLevel::Error);

    Networking::ServerSettings later;
    later.logLevel = Netcode::LogLevel::Debug;
    Networking::ServerSettings::Container().UpdateValue(later);
    // There is no step in between: a later change takes effect as soon as it is published.
    EXPECT_EQ(Networking::Log::Level(), Netcode::LogLevel::Debug);
    // Both the settings container and the log level are global, so they are reset for the tests
    // that follow.
    Networking::ServerSettings::Container().Destroy();
    Networking::Log::SetLevel(Netcode::LogLevel::Warning);
}

TEST_F(HostTest, StoppingTheAuthorityDestroysTheHost) {
    ASSERT_NE(Host(), nullptr);
    Engine::Ref<Engine::GameObject> host(GameplayManager::Inst()->gameObject());
    // Stands in for the authority shutting down. The host outlives scene loads, so it has to be
    // removed explicitly at this point.
    sceneData->OnServerStopped();
    Step();
    EXPECT_FALSE(host);
}

// A dedicated server starts as soon as its whole roster is ready, and ends the match when its last rostered
// human leaves an active match.
TEST_F(HostTest, ADedicatedServerStartsWithItsRosterAndEndsWhenItLeaves) {
    // Set before the cluster and the host are made, so both come up as on a dedicated server.
    Engine::Application::SetCommandLine({"vorn-server", "-batchmode"});
    Cluster({"p1", "p2"});
    ASSERT_NE(Host(), nullptr);
    Join(a, "p1");
    ASSERT_TRUE(StepUntil([] {
        PlayerData* record = PlayerData::FindById("p1");
        return record != nullptr && record->IsReady();
    }));
    ModeManagerBase* manager = ModeManagerBase::Inst();
    ASSERT_NE(manager, nullptr);
    // Compares by order, which relies on the statuses before Active having smaller values.
    EXPECT_LT(manager->GetMatchStatus(), MatchStatus::Active) << "half the roster is not enough";

    Join(b, "p2");
    ASSERT_TRUE(StepUntil([&] { return manager->GetMatchStatus() == MatchStatus::Active; }, 20))
        << "the last rostered player's readiness starts the match at once, not after the preparation";

    Engine::Testing::LogCapture log;
    // Changes the record directly and reads the log without a step, so the check for an empty
    // roster runs inside this call.
    PlayerData::FindById("p1")->SetIsConnected(false);
    EXPECT_TRUE(log.Messages(Engine::LogType::Log).empty()) << "one rostered player is still here";
    PlayerData::FindById("p2")->SetIsConnected(false);
    const auto lines = log.Messages(Engine::LogType::Log);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "All users have disconnected, KillServer()."),
              lines.end());
    // The shutdown is logged at once, but the mode manager may take some steps to disappear.
    EXPECT_TRUE(StepUntil([] { return ModeManagerBase::Inst() == nullptr; }, 20));
    // The command line is global; left as it was, later tests would run as a dedicated server.
    Engine::Application::SetCommandLine({"vorn-tests"});
}

} // namespace
} // namespace Vorn::Gameplay
