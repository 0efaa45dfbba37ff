// The dedicated server's orchestration state and backend client: tracked values, the components removing
// themselves without orchestration or a proof, the server settings from title data, and a whole server
// life against the stand-in backend (sign-in with the proof file, ready, players, shut-down).

#include "backend/progress/ProgressService.h"
// The backend's models come before the game client's headers (see the backend's own tests).
#include "backend/core/testing/BackendFixture.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "lumio/schema/GameServerMessages.h"
#include "lumio/schema/PushMessages.h"
#include "models/SharedCatalog.h"
#include "models/utility/Logger.h"
#include "netplay/ClusterManager.h"
#include "netplay/GSLumioManager.h"
#include "netplay/IOrchestrationProvider.h"
#include "netplay/NetplayTypes.h"
#include "netplay/ServerSettings.h"
#include "online/containers/Title.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace Vorn::Networking {
namespace {

using Lumio::Shared::Queries::AllocationState;
namespace Q = Lumio::Shared::Queries;
namespace M = Lumio::Shared::Messages;

// The lines are fetched once into a local, so begin and end belong to the same list. The match is
// by substring, so a test can give the telling part of a line and leave out whatever stands around
// it.
bool HasLine(const Engine::Testing::LogCapture& log, const std::string& text) {
    const auto lines = log.Lines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// Stands in for the hosting platform and records what the cluster asks of it. Ready and Shutdown
// are counted rather than flagged, so a wait for `ready == 1` does not pass when a start announces
// itself twice within one frame.
class FakeProvider : public IOrchestrationProvider {
public:
    void Attach(ClusterManager& cluster) override { attached = &cluster; }
    void Detach(ClusterManager&) override { attached = nullptr; }
    void Ready() override { ++ready; }
    void Shutdown() override { ++shutdowns; }

    ClusterManager* attached = nullptr;
    int ready = 0;
    int shutdowns = 0;
};

// Installs the provider for one test only.
struct ProviderScope {
    // Installs a plain pointer in a process-wide slot, so the provider has to outlive the scope.
    // The fixtures declare the provider first and the scope after it: members are destroyed in
    // reverse order, and the slot is emptied before the provider goes.
    explicit ProviderScope(IOrchestrationProvider* provider) { IOrchestrationProvider::Install(provider); }
    ~ProviderScope() { IOrchestrationProvider::Install(nullptr); }
};

// An engine with the fake orchestration installed.
class WithProvider : public ::testing::Test {
protected:
    // Declared first and so destroyed last: the log capture, the provider and its scope are gone
    // before the engine is torn down.
    Engine::Testing::EngineScope engine;
    Engine::Testing::LogCapture log;
    FakeProvider provider;
    ProviderScope scope{&provider};
};

// A dedicated server's scene: the cluster, then the backend client with its designer fields set before it
// wakes.
GSLumioManager* AddServerObjects(const std::function<void(GSLumioManager&)>& designer) {
    // The cluster is made before the backend client, which works with it. The client is added to
    // an inactive object, which holds back its waking until SetActive(true); fields written after
    // that point would come too late for whatever it reads on waking. The returned pointer is good
    // while the component lives, and the component can remove itself in a later frame.
    Engine::GameObject::Create("Cluster")->AddComponent<ClusterManager>();
    auto* object = Engine::GameObject::Create("Backend");
    object->SetActive(false);
    auto* manager = object->AddComponent<GSLumioManager>();
    designer(*manager);
    object->SetActive(true);
    return manager;
}

// Covers the three ways to raise the event: TryUpdateValue raises on a change, UpdateValue raises
// even for an equal value, and RaiseOnUpdatedEvent raises without touching the value. Listeners
// get the new value first, the old one second.
TEST(TrackableValueX, UpdatesRaiseNewAndOldAndEqualValuesRaiseNothing) {
    Engine::Testing::EngineScope engine;
    ClusterManager::TrackableValueX<std::string> value;
    EXPECT_FALSE(value.HasValue());
    std::vector<std::pair<std::string, std::string>> raised;
    value.OnUpdated.Add([&](const std::string& now, const std::string& old) { raised.emplace_back(now, old); });

    // Game time has to move before the update, so that the stamp checked below is compared with a
    // clock that has already run.
    Engine::Application::Step(0.5f);
    EXPECT_TRUE(value.TryUpdateValue("brawl"));
    // An equal value returns false and adds nothing to `raised`; that is why the expected list has
    // one entry for these two calls.
    EXPECT_FALSE(value.TryUpdateValue("brawl"));
    EXPECT_TRUE(value.HasValue());
    EXPECT_FLOAT_EQ(value.updateTime, Engine::Time::time());
    Engine::Application::Step(0.25f);
    EXPECT_FLOAT_EQ(value.ElapsedSinceLastUpdate(), 0.25f);
    value.UpdateValue("brawl"); // unconditional
    // The argument is passed on as the old value, next to the current one: the listener hears
    // ("brawl", "crown") although the value was never "crown".
    value.RaiseOnUpdatedEvent("crown");
    // In order: the first TryUpdateValue goes from the empty string to "brawl", UpdateValue
    // repeats "brawl" over "brawl", and the hand-raised event reports "crown" as old.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"brawl", ""}, {"brawl", "brawl"}, {"brawl", "crown"}};
    EXPECT_EQ(raised, expected);
}

// An optional value starts empty, so offering nullopt is no change and raises nothing. Going from
// empty to a room returns true and raises once, which leaves `raised` at 1.
TEST(TrackableValueX, AnAbsentRoomStaysUnchangedAndAnyRoomIsAChange) {
    ClusterManager::TrackableValueX<std::optional<Lumio::Shared::Models::RoomModel>> room;
    int raised = 0;
    room.OnUpdated.Add([&](const auto&, const auto&) { ++raised; });
    EXPECT_FALSE(room.TryUpdateValue(std::nullopt));
    Lumio::Shared::Models::RoomModel model;
    model.id = "R:1";
    EXPECT_TRUE(room.TryUpdateValue(model));
    EXPECT_TRUE(room.HasValue());
    EXPECT_EQ(raised, 1);
}

// No ProviderScope here, so no orchestration is installed. Both components decide by themselves to
// go, and the checks come after one frame, by which time the removal has to be complete.
TEST(DedicatedServerComponents, WithoutAProviderBothRemoveThemselves) {
    Engine::Testing::EngineScope engine;
    Engine::Testing::LogCapture log;
    Engine::GameObject::Create("Cluster")->AddComponent<ClusterManager>();
    auto* backendObject = Engine::GameObject::Create("Backend");
    backendObject->AddComponent<GSLumioManager>();
    Engine::Application::Step(0.02f);

    EXPECT_FALSE(ClusterManager::HasInstanceCheck());
    EXPECT_FALSE(GSLumioManager::HasInstanceCheck());
    EXPECT_TRUE(HasLine(log, "#GAME SERVER directive is disabled"));
}

// With a provider but no proof file named on the component, the two part ways: the cluster stays
// in its starting state, Scheduled and without a room, and the backend client alone goes.
TEST_F(WithProvider, WithoutAProofTheBackendClientRemovesItself) {
    auto* cluster = Engine::GameObject::Create("Cluster")->AddComponent<ClusterManager>();
    // Checked before the first frame: the cluster attaches itself to the provider while it is
    // being added, not in a later update.
    EXPECT_EQ(provider.attached, cluster);
    Engine::GameObject::Create("Backend")->AddComponent<GSLumioManager>();
    Engine::Application::Step(0.02f);

    EXPECT_TRUE(ClusterManager::HasInstanceCheck());
    EXPECT_EQ(ClusterManager::Inst()->AllocationState.Value, AllocationState::Scheduled);
    EXPECT_FALSE(ClusterManager::Inst()->AssignedRoom.Value.has_value());
    EXPECT_FALSE(GSLumioManager::HasInstanceCheck());
    EXPECT_TRUE(HasLine(log, "#GAME SERVER directive is disabled"));
}

// Title data is laid over the defaults field by field. The JSON names maxSessionsInLifespan and
// not maxLifespanInMinutes, so the first becomes 5 while the second keeps its 360. The number 3
// for logLevel reads as Debug.
TEST(ServerSettings, DefaultsAndTitleData) {
    const ServerSettings defaults;
    EXPECT_EQ(defaults.session.maxSessionsInLifespan, 3);
    EXPECT_EQ(defaults.session.maxLifespanInMinutes, 360);
    EXPECT_TRUE(defaults.aiSettings.empty());
    EXPECT_EQ(defaults.logLevel, Netcode::LogLevel::Warning);

    // The container is fetched before the title data arrives, so this is the order in which the
    // update reaches an existing container; the next test takes the opposite order.
    auto& container = ServerSettings::Container();
    TitleData data;
    data.insert_or_assign("server_settings",
                          R"({"session":{"maxSessionsInLifespan":5},"aiSettings":[{"mode":"brawl"}],"logLevel":3})");
    EXPECT_TRUE(Title::Update(data));
    EXPECT_TRUE(container.HasNonDefaultValue());
    EXPECT_EQ(container.Value.session.maxSessionsInLifespan, 5);
    EXPECT_EQ(container.Value.session.maxLifespanInMinutes, 360);
    ASSERT_EQ(container.Value.aiSettings.size(), 1u);
    EXPECT_EQ(container.Value.logLevel, Netcode::LogLevel::Debug);
    // Title data is static and would carry over into later tests of the same process.
    Title::Destroy();
}

TEST(ServerSettings, TitleDataArrivingBeforeTheFirstReadIsKeptOnceTheTypesAreRegistered) {
    // A phone registers its types at start-up and signs in long before an arena reads the settings.
    RegisterNetplayTypes();
    TitleData data;
    data.insert_or_assign("server_settings", R"({"aiSettings":[{"mode":"brawl"},{"mode":"race"}]})");
    // The update comes before this test's first call of Container(). It is the registration above
    // that lets the data under "server_settings" find its type, and both aiSettings entries must
    // still be there when the container is read.
    ASSERT_TRUE(Title::Update(data));
    EXPECT_EQ(ServerSettings::Container().Value.aiSettings.size(), 2u);
    Title::Destroy();
}

// A backend that lets game servers in with the test's proof, the server's two components in a scene,
// and the requests the server sends on its way out.
class DedicatedServerLife : public ::testing::Test {
protected:
    // Static, because it initialises the `settings` member before the constructor's body runs. The
    // values have to agree with the JSON proof the constructor writes: `rolling` holds the
    // multiplier and the modulus, in that order. If one side changes alone, the sign-in is refused
    // and the tests waiting for readiness time out.
    static Lumio::Backend::BackendSettings WithServerProof() {
        auto settings = Lumio::Backend::Testing::TestSettings();
        Lumio::Utility::SignInHashSettings proof;
        proof.secret = u"GameServerTestOnlySecret";
        proof.alphabet = u"ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
        proof.rolling = Lumio::Utility::RollingHashParameters{41, 1000003};
        settings.gameServerSignIn = proof;
        return settings;
    }

    DedicatedServerLife() {
        // Port 0 lets the system pick a free port, which StartServer reads back through
        // host.Port(). EXPECT is used since a fatal ASSERT cannot be placed in a constructor.
        EXPECT_TRUE(host.Start(0, "127.0.0.1"));
        // The stream is a temporary, so the file is flushed and closed at the end of the
        // statement, before a server can read it.
        std::ofstream(proofPath) << R"({"multiplier":41,"modulus":1000003,)"
                                 << R"("secret":"GameServerTestOnlySecret","alphabet":"ABCDEFGHJKLMNPQRSTUVWXYZ23456789"})";
        host.Server().Messages().AddListener<M::UserConnectedMessage>(
            [this](const std::int32_t&, const M::UserConnectedMessage& message) {
                // User and ticket are joined into one string, so player p1 with ticket t1 is
                // recorded as "p1/t1"; an absent part becomes empty text.
                connected.push_back(message.userID.value_or("") + "/" + message.ticket.value_or(""));
            });
        host.Server().Messages().AddListener<M::UserDisconnectedMessage>(
            [this](const std::int32_t&, const M::UserDisconnectedMessage& message) {
                disconnected.push_back(message.userID.value_or(""));
            });
        // Both requests below are registered with the gameServer option, as their sender is a
        // connection signed in with the server proof.
        const Lumio::Backend::HandleOptions gameServer{.gameServer = true};
        host.Handle<Q::GameServerDestroyTicketsRequest, Q::OkResponse>(
            [this](Lumio::Backend::RequestContext&, const Q::GameServerDestroyTicketsRequest& request) {
                destroyedTickets = request.ticketIds.value_or(std::vector<std::string>{});
                return Q::OkResponse::Ok();
            },
            gameServer);
        host.Handle<Q::GameServerUnassignRoomMatchRequest, Q::GameServerUnassignRoomMatchResponse>(
            [this](Lumio::Backend::RequestContext&, const Q::GameServerUnassignRoomMatchRequest& request) {
                // The value_or keeps two cases apart: a request without a room id stores an empty
                // string, while no request at all leaves the optional unset.
                unassignedRoom = request.roomId.value_or("");
                return Q::GameServerUnassignRoomMatchResponse{};
            },
            gameServer);
    }

    ~DedicatedServerLife() override {
        // The engine goes down first, while the backend host and the provider still exist, because
        // components may use them as they are destroyed. Only then are the static leftovers
        // cleared: the installed provider, the title data and the shared catalog, the last two
        // having been filled by the sign-in.
        Engine::Application::Shutdown();
        IOrchestrationProvider::Install(nullptr);
        Title::Destroy();
        Lumio::Shared::Models::SharedCatalog::Reset();
        std::filesystem::remove(proofPath);
    }

    // The server's scene, connecting straight to the test's backend.
    GSLumioManager* StartServer(std::string proofFile) {
        // The lambda holds `proofFile` by reference and moves from it. This works because
        // AddServerObjects calls it once, before returning.
        return AddServerObjects([&](GSLumioManager& manager) {
            manager.proofFile = std::move(proofFile);
            manager.overrideSettings.endpoints = {"127.0.0.1:" + std::to_string(host.Port())};
        });
    }

    // Frames of 20 ms with the backend pumped in between, until `done` or three seconds of real time.
    bool RunUntil(const std::function<bool()>& done) {
        // The limit is in real time, since the messages cross a real socket, while game time moves
        // 20 ms per turn however long the turn takes. With a pause of 0.2 ms, game time can run up
        // to about a hundred times faster than the clock, so in-game delays of some seconds fit
        // within the limit.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!done()) {
            // `done` is tested before the deadline, so a condition met in the last frame still
            // counts, and one that already holds returns without a step.
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            Engine::Application::Step(0.02f);
            host.Update();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }

    // The state the backend last heard from the (one) game server signed in to it.
    std::optional<AllocationState> ReportedState() {
        // Connections that have not signed in as a game server are passed over. Until one has, the
        // result is nullopt, which compares unequal to every state, so a wait for a given state
        // simply goes on.
        for (const std::int32_t connection : host.Server().ConnectionIds()) {
            if (host.IsGameServer(connection)) {
                return progress.ReportedState(host.GameServerId(connection));
            }
        }
        return std::nullopt;
    }

    Engine::Testing::EngineScope engine;
    Engine::Testing::LogCapture log;
    FakeProvider provider;
    ProviderScope scope{&provider};
    // The process id in the name keeps test processes running side by side from overwriting each
    // other's proof.
    std::filesystem::path proofPath =
        std::filesystem::temp_directory_path() / ("gs_proof_" + std::to_string(::getpid()) + ".json");

    // The backend's clock is a callback returning this member. It is read once from the system and
    // not moved by these tests, so backend time stands still during a test.
    std::int64_t now = Lumio::Utility::Time::UtcNow();
    // From here the declaration order matters: `host` is built from `db`, `settings` and the clock
    // above, and `progress` from `host`. Members are initialised in the order declared, whatever
    // their order of use in the constructor.
    Lumio::Backend::BackendSettings settings = WithServerProof();
    Lumio::Backend::Database db{":memory:"};
    Lumio::Backend::BackendHost host{db, Lumio::Backend::Testing::TestContent(settings), settings,
                                     [this] { return now; }};
    Lumio::Backend::Progress::ProgressService progress{host, {}, 7};

    std::vector<std::string> connected;
    std::vector<std::string> disconnected;
    std::vector<std::string> destroyedTickets;
    std::optional<std::string> unassignedRoom;
};

// Follows one server from start to quit. The first wait ends at the provider's Ready call, by
// which time sign-in, title data and catalog must all be done.
TEST_F(DedicatedServerLife, SignsInReportsPlayersAndShutsDown) {
    GSLumioManager* manager = StartServer(proofPath.string());
    ASSERT_TRUE(RunUntil([&] { return provider.ready == 1; }));
    EXPECT_TRUE(HasLine(log, "GS Lumio Client authenticated"));
    EXPECT_TRUE(HasLine(log, "Cluster Set Ready"));
    EXPECT_TRUE(Title::IsFetched);
    EXPECT_TRUE(Lumio::Shared::Models::SharedCatalog::IsFetched());
    // Waited for separately: the provider hearing Ready does not mean the state report has already
    // reached the backend.
    ASSERT_TRUE(RunUntil([&] { return ReportedState() == AllocationState::Scheduled; }));

    // Two arrivals and one departure should give exactly three messages. The wait goes by the
    // counts, and the contents are compared afterwards so that a mismatch is printed.
    MatchPlayerEvents::OnPlayerCreated.Invoke("p1", "t1");
    MatchPlayerEvents::OnPlayerCreated.Invoke("p2", "t1");
    MatchPlayerEvents::OnPlayerDestroyed.Invoke("p1");
    ASSERT_TRUE(RunUntil([&] { return connected.size() == 2 && disconnected.size() == 1; }));
    EXPECT_EQ(connected, (std::vector<std::string>{"p1/t1", "p2/t1"}));
    EXPECT_EQ(disconnected, (std::vector<std::string>{"p1"}));

    ClusterManager* cluster = ClusterManager::Inst();
    // Tickets and room are set before the state, because the change to Shutdown reads them on the
    // spot. Set afterwards, they would be missing from the requests to the backend.
    cluster->AssignedTickets.UpdateValue({"t1", "t2"});
    Lumio::Shared::Models::RoomModel room;
    room.id = "R:room";
    cluster->AssignedRoom.UpdateValue(room);
    cluster->AllocationState.UpdateValue(AllocationState::Shutdown);

    // No frame has run since the update: the state is copied, the log lines written and the
    // cluster's tickets and room cleared inside the UpdateValue call itself.
    EXPECT_EQ(manager->State.allocationState, AllocationState::Shutdown);
    EXPECT_TRUE(HasLine(log, "ApplicationExit"));
    EXPECT_TRUE(HasLine(log, "Destroying tickets : [\"t1\",\"t2\"]"));
    EXPECT_TRUE(HasLine(log, "Unassign Room Match : R:room"));
    EXPECT_TRUE(cluster->AssignedTickets.Value.empty());
    EXPECT_FALSE(cluster->AssignedRoom.Value.has_value());

    // The application must not quit at once. This frame runs without pumping the backend, so at
    // this point the requests sent on the way out have yet to be handled there.
    Engine::Application::Step(0.25f);
    EXPECT_FALSE(Engine::Application::isQuitting());
    ASSERT_TRUE(RunUntil([&] {
        return destroyedTickets.size() == 2 && unassignedRoom.has_value() && Engine::Application::isQuitting();
    }));
    EXPECT_EQ(destroyedTickets, (std::vector<std::string>{"t1", "t2"}));
    EXPECT_EQ(*unassignedRoom, "R:room");
    // Still answered after the quit has begun, so the server's connection is signed in at that
    // moment and its last report was Shutdown.
    EXPECT_EQ(ReportedState(), AllocationState::Shutdown);
}

TEST_F(DedicatedServerLife, TheEnvironmentNamesTheProofFileAndALostConnectionShutsTheClusterDown) {
    ::setenv(GSLumioManager::ProofFileVariable, proofPath.c_str(), 1);
    // The designer's path leads nowhere, so reaching Ready proves that the variable takes
    // precedence. The variable is read while the object wakes inside this call, so it can be unset
    // right after and does not leak into other tests.
    GSLumioManager* manager = StartServer("no/such/proof.json");
    ::unsetenv(GSLumioManager::ProofFileVariable);
    ASSERT_TRUE(RunUntil([&] { return provider.ready == 1; }));

    // Cuts the connection from the client's side, without any change of the allocation state. The
    // loss alone has to travel through the cluster to the provider's Shutdown; how often that is
    // called is left open.
    manager->Client()->Client.Disconnect();
    ASSERT_TRUE(RunUntil([&] { return provider.shutdowns > 0; }));
    EXPECT_TRUE(HasLine(log, "Cluster Shutdown"));
}

TEST_F(DedicatedServerLife, AWrongProofNeverBecomesReady) {
    // Opening the stream empties the file the constructor wrote. Multiplier, modulus and alphabet
    // stay as they were, so the refusal can come only from the differing secret.
    std::ofstream(proofPath) << R"({"multiplier":41,"modulus":1000003,)"
                             << R"("secret":"NotTheDeployedSecret","alphabet":"ABCDEFGHJKLMNPQRSTUVWXYZ23456789"})";
    std::vector<std::string> clientLog;
    // The sink is process-wide and writes to a local list, so it has to be reset before the list
    // goes out of scope.
    Lumio::Utility::Logger::SetSink(
        [&](Lumio::Utility::LogType, std::string_view line) { clientLog.emplace_back(line); });
    StartServer(proofPath.string());
    const auto refused = [&] {
        return std::any_of(clientLog.begin(), clientLog.end(),
                           [](const std::string& line) { return line.find("Authentication error") == 0; });
    };
    // EXPECT rather than ASSERT: on a timeout the test goes on and still reaches the Reset below,
    // instead of leaving a sink that points to a dead list.
    EXPECT_TRUE(RunUntil(refused));
    Lumio::Utility::Logger::Reset();
    EXPECT_EQ(provider.ready, 0);
    EXPECT_FALSE(HasLine(log, "NotTheDeployedSecret"));
}

TEST_F(WithProvider, PlainHttpConnectionSettingsAreRefused) {
    const auto proofPath = std::filesystem::temp_directory_path() / "gs_proof_http.json";
    // A readable proof is needed here, or the client would remove itself before it looked at the
    // settings URLs. Its contents don't matter, as no sign-in takes place.
    std::ofstream(proofPath) << R"({"multiplier":41,"modulus":1000003,"secret":"s","alphabet":"AB"})";
    GSLumioManager* manager = AddServerObjects([&](GSLumioManager& designer) {
        designer.proofFile = proofPath.string();
        designer.settingsUrls = {"http://settings.invalid/lumio.json"};
    });
    Engine::Application::Step(0.02f);

    EXPECT_TRUE(HasLine(log, "Connection settings URL refused, not https: http://settings.invalid/lumio.json"));
    EXPECT_TRUE(HasLine(log, "Unable to fetch settings [\"http://settings.invalid/lumio.json\"]"));
    // With the one URL refused there is nothing to connect with, and the settings keep their
    // default value.
    EXPECT_FALSE(manager->Settings.HasNonDefaultValue());
    std::filesystem::remove(proofPath);
}

} // namespace
} // namespace Vorn::Networking
