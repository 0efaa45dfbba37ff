// vorn-server run as a program beside the stand-in backend hosted here, with vorn-client joining it:
// exit codes, the backend sign-in and the orderly stop, and admission from the roster only.

#include "apps/vorn-server/tests/ChildProcess.h"
#include "backend/core/testing/BackendFixture.h"
#include "backend/server/LumioBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Testing.h"
#include "models/utility/Logger.h"
#include "netcode/NetworkClient.h"
#include "netplay/CommunicationChannel.h"
#include "netplay/DeveloperChannel.h"
#include "netplay/DiagnosticChannels.h"

#include <algorithm>
#include <arpa/inet.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <random>
#include <regex>
#include <sstream>
#include <sys/socket.h>
#include <thread>

namespace Vorn::Server::Testing {
namespace {

using Clock = std::chrono::steady_clock;

// The fixture gives each test a temporary folder, a backend running in this process and a log of
// what that backend printed. The fixture updates its backend only inside the member WaitFor, so a
// wait on a program that talks to the backend should go through that method; a plain sleep would
// leave the backend unattended.
class ServerProcessTest : public ::testing::Test {
protected:
    // GoogleTest's fatal assertions cannot be used in a constructor, so a backend that fails to
    // start is only noted in `started`. Tests that need the backend begin by asserting that flag.
    ServerProcessTest() {
        std::random_device seed;
        // The random number keeps runs at the same time from sharing a folder, and so from sharing
        // a database or removing each other's files.
        folder = std::filesystem::temp_directory_path() / ("vorn-server-test-" + std::to_string(seed()));
        // This folder has no assets at all; it serves as the working directory of the "no arena"
        // case.
        std::filesystem::create_directories(folder / "empty");
        std::filesystem::create_directories(folder / "broken/assets/Scenes");
        std::ofstream(folder / "broken/assets/Scenes/build.json") << "{\"scenes\": [\"Broken\"]}";
        // The JSON stops in the middle of an object, so the build list names a scene that cannot
        // be parsed.
        std::ofstream(folder / "broken/assets/Scenes/Broken.json") << "{\"objects\": [{\"name\": ";
        // An arena whose gameplay settings do not list it.
        std::filesystem::create_directories(folder / "unlisted/assets/Scenes");
        std::filesystem::create_directories(folder / "unlisted/assets/Resources/Settings");
        std::ofstream(folder / "unlisted/assets/Scenes/build.json") << "{\"scenes\": [\"Nowhere\"]}";
        std::ofstream(folder / "unlisted/assets/Scenes/Nowhere.json")
            << R"({"objects": [{"id": 1, "name": "SceneData", "components": [{"id": 2, "type": )"
            << R"("Vorn.Gameplay.SceneData", "fields": {"gameplaySettings": {"asset": "Settings/Arenas"}}}]}]})";
        // The settings asset itself can be parsed, but its fields are empty, so the scene is
        // refused for not being listed and not for a missing file.
        std::ofstream(folder / "unlisted/assets/Resources/Settings/Arenas.json")
            << R"({"asset": "Vorn.Gameplay.GameplaySettings", "fields": {}})";
        // This must come before StartBackend, which loads its sign-in settings from the same file.
        WriteProof(ProofPath(), "game server proof of the process tests");
        // Only the secret differs from the good proof. The file is still well formed, so a refusal
        // comes from the sign-in and not from reading the file.
        WriteProof(folder / "wrong-proof.json", "not the deployment's proof");

        // The sink is set before the backend starts so that its first lines are kept too. It
        // captures `this`, so it must be taken out again before the fixture is gone.
        Lumio::Utility::Logger::SetSink(
            [this](Lumio::Utility::LogType, std::string_view line) { backendLog.emplace_back(line); });
        backend = StartBackend(folder / "backend.sqlite");
        started = backend != nullptr;
    }
    // The order matters. The backend goes first, while the sink and `backendLog` still exist for
    // its last lines and before its database file is deleted. Then the sink that points at this
    // object is dropped, and the folder is removed last. The error_code overload keeps a failed
    // removal from throwing out of a destructor.
    ~ServerProcessTest() override {
        backend.reset();
        Lumio::Utility::Logger::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::filesystem::path ProofPath() const { return folder / "proof.json"; }

    // A stand-in backend on its own database that game servers sign in to with the test's proof; null
    // when it cannot start.
    std::unique_ptr<Lumio::Backend::LumioBackend> StartBackend(const std::filesystem::path& database) const {
        Lumio::Backend::LumioBackendConfig config{database, Lumio::Backend::Testing::TestSettings()};
        // The proof is the one the constructor wrote, also for a second backend on another
        // database, so a server holding the test's proof can sign in to either.
        config.settings.gameServerSignIn = Lumio::Utility::SignInHashSettings::Load(ProofPath()).Value();
        auto created = Lumio::Backend::LumioBackend::Create(config);
        if (!created) {
            return nullptr;
        }
        std::unique_ptr<Lumio::Backend::LumioBackend> made = std::move(created).Value();
        // Port 0 lets the system pick a free port, which is read back later with Port(). When
        // Start fails, the backend is destroyed on return and the caller gets null.
        return made->Start(0, "127.0.0.1") ? std::move(made) : nullptr;
    }
    // This dereferences `backend`, so it may be called only after a successful start and before a
    // test resets it. Client() calls it as well and has the same precondition.
    std::string Backend() const { return "127.0.0.1:" + std::to_string(backend->Port()); }

    // The secret goes into the JSON text as it is, so it must not hold quotes or backslashes. The
    // temporary stream is closed at the end of the statement, so the file is complete when the
    // method returns.
    static void WriteProof(const std::filesystem::path& path, const std::string& secret) {
        std::ofstream(path) << "{\"multiplier\": 131, \"modulus\": 1000000007, \"secret\": \"" << secret
                            << "\", \"alphabet\": \"ABCDEFGHJKLMNPQRSTUVWXYZ23456789\"}";
    }

    // Pumps the backend and reads the programs until `done` or the time-out.
    bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit,
                 std::initializer_list<ChildProcess*> children) {
        // The qualified name reaches the free function; without it the call would find this member
        // instead. The result is false when the limit passes before `done` holds.
        return Testing::WaitFor(
            [&] {
                // The pointer is null after a test has dropped the backend on purpose, and the
                // wait must still go on reading the children then.
                if (backend) {
                    backend->Update();
                }
                // The condition is tested after the update, so it already sees the log lines that
                // this round produced.
                return done();
            },
            limit, children);
    }

    std::unique_ptr<ChildProcess> Server(const std::vector<std::string>& args,
                                         std::map<std::string, std::string> environment = {},
                                         const std::filesystem::path& directory = {}) {
        // emplace does not replace an existing key, so a test can pass its own XDG_DATA_HOME.
        // Otherwise the server's data stays inside the test folder and off the user's own.
        environment.emplace("XDG_DATA_HOME", (folder / "server-data").string());
        return std::make_unique<ChildProcess>(VORN_SERVER_PROGRAM, args, environment, directory);
    }

    // The data folder is named after the device id, so two runs with the same id share their
    // stored data. Tests rely on this: PlayerIdOf signs a device in, and a later client with that
    // id joins as the same player.
    std::unique_ptr<ChildProcess> Client(const std::string& deviceId, const std::vector<std::string>& more,
                                         const std::filesystem::path& directory = {}) {
        std::vector<std::string> args{"--no-window", "--backend", Backend(), "--device-id", deviceId};
        // The test's arguments follow the fixed ones.
        args.insert(args.end(), more.begin(), more.end());
        return std::make_unique<ChildProcess>(
            VORN_CLIENT_PROGRAM, args,
            std::map<std::string, std::string>{{"XDG_DATA_HOME", (folder / ("client-" + deviceId)).string()}},
            directory);
    }

    // The stop signal ends the server with 0 within the time an orderly stop takes (2 s, slower under the
    // sanitizers); `other` is read meanwhile.
    void StopServer(ChildProcess& server, int signal, ChildProcess* other = nullptr) {
        server.Signal(signal);
        // The clock starts after the signal is sent, so the measured time covers the stop alone.
        const auto signalled = Clock::now();
        // Without another program the server's pointer fills both places in the list of children.
        ChildProcess* reading = other != nullptr ? other : &server;
        // The wait allows far more than the expected two seconds, so a slow stop is reported as a
        // missed time and not as a hang. A failed ASSERT returns from this helper only; the
        // calling test runs on.
        ASSERT_TRUE(WaitFor([&] { return server.ExitCode().has_value(); }, Allowance(10), {&server, reading}))
            << server.err;
        EXPECT_LE(Clock::now() - signalled, Allowance(2));
        EXPECT_EQ(*server.ExitCode(), 0) << server.err;
    }

    // The server's port once it says it listens; 0 when it did not.
    int PortOf(ChildProcess& server) {
        static constexpr std::string_view kListening = "vorn-server: listening on port ";
        // Waiting for the newline means the port number has arrived whole. The exit code ends the
        // wait early when the server gives up before it listens.
        WaitFor([&] { return server.out.find('\n') != std::string::npos || server.ExitCode(); },
                Allowance(30), {&server});
        const auto at = server.out.find(kListening);
        // stoi stops at the first character that is not a digit, so "listening on port 40123"
        // followed by a newline gives 40123. Zero is free to mean failure, because the server
        // prints the port it really got and not the 0 it was asked for.
        return at == std::string::npos ? 0 : std::stoi(server.out.substr(at + kListening.size()));
    }

    // Signs the device in once and returns its player id.
    std::string PlayerIdOf(const std::string& deviceId) {
        // Zero seconds and no --connect make this a run that only signs in. It has to finish
        // before a server is started with this player on its roster, since the id is not known
        // earlier.
        auto client = Client(deviceId, {"--seconds", "0"});
        static constexpr std::string_view kSignedIn = "signed in as player ";
        WaitFor([&] { return client->ExitCode().has_value(); }, Allowance(30), {client.get()});
        const auto at = client->out.find(kSignedIn);
        // An empty id means the sign-in did not happen; callers assert that the id is not empty
        // before they use it.
        if (at == std::string::npos) {
            return {};
        }
        const std::string rest = client->out.substr(at + kSignedIn.size());
        // The id ends at the first space or newline: "signed in as player P-7 on" gives "P-7".
        // When neither follows, find_first_of returns npos and the whole rest is taken.
        return rest.substr(0, rest.find_first_of(" \n"));
    }

    std::filesystem::path folder;
    std::unique_ptr<Lumio::Backend::LumioBackend> backend;
    bool started = false;
    // Members are destroyed in reverse order, so this list would go before `backend`. That is why
    // the destructor resets the backend by hand in its body.
    std::vector<std::string> backendLog;
};

TEST_F(ServerProcessTest, BadSettingsMissingContentAndUnusableProofsStopWithTheirExitCodes) {
    ASSERT_TRUE(started);
    // A UDP port held without address reuse: the server cannot bind it.
    const int held = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    // The port is left at zero by the initialiser, so bind picks a free one; getsockname then
    // tells which, and ntohs turns it into the number passed on the command line.
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    ASSERT_EQ(::bind(held, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    socklen_t length = sizeof(address);
    ::getsockname(held, reinterpret_cast<sockaddr*>(&address), &length);
    const std::string heldPort = std::to_string(ntohs(address.sin_port));

    struct Case {
        std::vector<std::string> args;
        std::map<std::string, std::string> environment;
        std::string directory; // under the test folder; empty: the repository
        int code;
        std::string error;
    };
    const std::string proof = ProofPath().string();
    // This path exists but is a folder, so it can be named in the setting and still not be read as
    // a proof. Its random name also makes it easy to search for in the output below.
    const std::string notAProof = (folder / "empty").string();
    // The codes fall into groups: 2 for settings that cannot be used, 3 for a port that cannot be
    // opened, 4 for content or an allocation that cannot be played, and 5 for the backend sign-in.
    // A new case should follow the same grouping.
    const std::vector<Case> cases = {
        {{"--port", "abc"}, {}, "", 2, "usage: vorn-server"},
        {{"--no-such-flag"}, {}, "", 2, "unknown argument '--no-such-flag'"},
        {{}, {{"FRAME_RATE", "fast"}}, "", 2, "bad value for FRAME_RATE (environment)"},
        {{"--port", heldPort}, {}, "", 3, "port " + heldPort + " cannot be opened"},
        {{"--port", "0"}, {}, "empty", 4, "no arena"},
        {{"--port", "0"}, {}, "broken", 4, "the arena 'Broken' did not load"},
        {{"--port", "0"}, {}, "unlisted", 4, "the arena 'Nowhere' cannot host a match"},
        {{"--port", "0", "--backend", Backend()}, {}, "", 5, "BACKEND is set but GAME_SERVER_PROOF is not"},
        {{"--port", "0", "--backend", Backend()},
         {{"GAME_SERVER_PROOF", notAProof}},
         "",
         5,
         "GAME_SERVER_PROOF does not name a usable proof file"},
        // Assigned players whose records nothing can read would hold their match back for ever.
        {{"--port", "0", "--assigned-users", "P-1"},
         {},
         "",
         2,
         "ASSIGNED_USERS is set but BACKEND is not: the server cannot read the assigned players' records"},
        {{"--port", "0", "--allocate-mode", "brawl", "--allocate-scene", "Atlantis"},
         {},
         "",
         4,
         "ALLOCATE_SCENE 'Atlantis' is not in the build list (assets/Scenes/build.json)"},
        {{"--port", "0", "--allocate-mode", "brawl", "--allocate-scene", "RaceCourse"},
         {},
         "",
         4,
         "ALLOCATE_SCENE 'RaceCourse' cannot host the brawl mode"},
        {{"--port", "0"},
         {{"ALLOCATE_MODE", "joust"}},
         "",
         4,
         "ALLOCATE_MODE 'joust' is not a mode of the gameplay settings"},
    };
    // The cases run one after another, each with a fresh server, while the held port stays bound
    // until the loop is over.
    for (const Case& c : cases) {
        auto server = Server(c.args, c.environment,
                             c.directory.empty() ? std::filesystem::path{} : folder / c.directory);
        ASSERT_TRUE(server->Started());
        ASSERT_TRUE(WaitFor([&] { return server->ExitCode().has_value(); }, Allowance(30), {server.get()}))
            << c.error;
        // The code and the message are both checked, since several cases share a code and only the
        // text tells which check stopped the server.
        EXPECT_EQ(*server->ExitCode(), c.code) << c.error << "\n" << server->err;
        EXPECT_NE(server->err.find(c.error), std::string::npos) << server->err;
        EXPECT_EQ(server->err.find(notAProof), std::string::npos) << "the proof setting is never echoed";
        // Each of these faults has to be found before the server announces its port; whoever
        // starts it may take that line as a sign that it works.
        EXPECT_EQ(server->out.find("listening"), std::string::npos);
        // A refused allocation must be turned down before any scene is switched, not after.
        EXPECT_EQ(server->err.find("Switched scene"), std::string::npos) << server->err;
    }
    ::close(held);
}

TEST_F(ServerProcessTest, TheServerSignsInReportsReadyAndStopsOnSigtermReportingShutdown) {
    ASSERT_TRUE(started);
    // The two tickets are given in one comma-separated variable; the stop must later list both.
    auto server = Server({"--port", "0", "--backend", Backend(), "--game-server-proof", ProofPath().string()},
                         {{"ASSIGNED_TICKETS", "T-1,T-2"}});
    ASSERT_GT(PortOf(*server), 0) << server->err;
    // The two lines may come in either order, so both are required in the same check. The signal
    // below is meant for a server that is signed in and ready.
    ASSERT_TRUE(WaitFor(
        [&] {
            return server->err.find("GS Lumio Client authenticated") != std::string::npos &&
                   server->err.find("Cluster Set Ready") != std::string::npos;
        },
        Allowance(30), {server.get()}))
        << server->err;
    // The first newline must also be the last character, so a second line or an unfinished one
    // fails. PortOf has already shown that the output is not empty; with empty output both sides
    // would be npos and compare equal.
    EXPECT_EQ(server->out.find("\n"), server->out.size() - 1)
        << "one line on standard output: " << server->out;

    StopServer(*server, SIGTERM);
    // The condition never holds, so this simply updates the backend for 200 ms more. The server is
    // gone by now, but its last messages may still wait to be handled and logged.
    WaitFor([&] { return false; }, std::chrono::milliseconds(200), {});

    std::vector<std::string> states;
    for (const std::string& line : backendLog) {
        if (const auto at = line.find(" state ");
            line.starts_with("Game server ") && at != std::string::npos) {
            // " state " is seven characters long, so the text after it is the bare state: "Game
            // server X state Ready" gives "Ready".
            states.push_back(line.substr(at + 7));
        }
    }
    const std::vector<std::string> expected = {"Scheduled", "Ready", "Shutdown"};
    // Comparing the whole list checks the order and also that no state was reported twice or in
    // between.
    EXPECT_EQ(states, expected);
    EXPECT_NE(server->err.find("Destroying tickets : [\"T-1\",\"T-2\"]"), std::string::npos) << server->err;
    // The secret in the proof file must not turn up in the log, even after a successful sign-in.
    EXPECT_EQ(server->err.find("game server proof of the process tests"), std::string::npos);
}

TEST_F(ServerProcessTest, AnAssignedPlayerJoinsAMatchFilledWithBotsAndIsToldOfTheShutdown) {
    ASSERT_TRUE(started);
    // The device signs in before the server starts, because the roster is handed to the server in
    // its environment and cannot be filled in afterwards.
    const std::string player = PlayerIdOf("match-player");
    ASSERT_FALSE(player.empty());
    auto server = Server({"--port", "0", "--backend", Backend()},
                         {{"GAME_SERVER_PROOF", ProofPath().string()}, {"ASSIGNED_USERS", player}});
    const int port = PortOf(*server);
    ASSERT_GT(port, 0) << server->err;
    ASSERT_TRUE(WaitFor([&] { return server->err.find("Cluster Set Ready") != std::string::npos; },
                        Allowance(30), {server.get()}))
        << server->err;

    // The 120 seconds are well beyond what the steps below need, so the client ends because the
    // server tells it to and not because its own time is up.
    auto client =
        Client("match-player", {"--seconds", "120", "--connect", "127.0.0.1:" + std::to_string(port)});
    // The client's exit also ends the wait, so an early failure shows at once with its output; the
    // assertion after it tells the two outcomes apart.
    ASSERT_TRUE(WaitFor(
        [&] { return client->out.find("match status Active") != std::string::npos || client->ExitCode(); },
        Allowance(60), {client.get(), server.get()}))
        << client->out << client->err << server->err;
    ASSERT_FALSE(client->ExitCode().has_value()) << client->out << client->err;

    // The client is passed along so that its output is read while the server stops.
    StopServer(*server, SIGTERM, client.get());
    ASSERT_TRUE(WaitFor([&] { return client->ExitCode().has_value(); }, Allowance(10), {client.get()}));
    // The client ends with 3 here, as in the roster tests, where the server also ends the
    // connection and gives a reason; runs that end by themselves give 0.
    EXPECT_EQ(*client->ExitCode(), 3) << client->out;
    EXPECT_NE(client->out.find("match endpoint 127.0.0.1:" + std::to_string(port) + " scene Rooftop"),
              std::string::npos)
        << client->out;
    EXPECT_NE(client->out.find("match disconnect Server is shutting down"), std::string::npos) << client->out;
    std::smatch summary;
    // The four groups are the controller, the team, the last status and the number of records. One
    // line such as "match controller 1 team 2 status Active records 6" satisfies all the checks
    // below.
    const std::regex line("match controller (\\d+) team (\\d+) status (\\w+) records (\\d+)");
    ASSERT_TRUE(std::regex_search(client->out, summary, line)) << client->out;
    EXPECT_GE(std::stoi(summary[1]), 1);
    EXPECT_TRUE(summary[2] == "1" || summary[2] == "2") << summary[2];
    EXPECT_EQ(summary[3], "Active");
    EXPECT_EQ(summary[4], "6") << "the player and five bots";

    // The backend gets another 200 ms of updates so that the player's disconnection reaches the
    // log before it is searched.
    WaitFor([&] { return false; }, std::chrono::milliseconds(200), {});
    const auto logged = [&](const std::string& text) {
        return std::any_of(backendLog.begin(), backendLog.end(),
                           [&](const std::string& entry) { return entry.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(logged(" user connected " + player));
    EXPECT_TRUE(logged(" user disconnected " + player));
    // The orderly stop ends the match on the authority, never taking it for a client.
    EXPECT_EQ(server->err.find("called on client"), std::string::npos) << server->err;
}

// The game's content with a brawl that lasts `seconds`, so that a whole match fits in a test.
void WriteShortBrawlContent(const std::filesystem::path& into, double seconds) {
    // The parent must exist before the copy, which creates only the last folder of its target. The
    // target should be fresh, because without an overwrite option copy throws on files that
    // already exist.
    std::filesystem::create_directories(into);
    // The source path is relative, so the test program has to run from the folder that holds the
    // game's assets.
    std::filesystem::copy("assets", into / "assets", std::filesystem::copy_options::recursive);
    const auto settingsFile = into / "assets/Resources/Settings/GameplaySettings.json";
    // ordered_json keeps the keys in the order of the file, so apart from layout only the duration
    // changes. The input stream is a temporary and is closed before the same file is written again
    // below.
    nlohmann::ordered_json settings = nlohmann::ordered_json::parse(std::ifstream(settingsFile));
    for (auto& mode : settings["fields"]["allModes"]) {
        if (mode["m_Settings"]["mode"] == "Brawl") {
            mode["m_Settings"]["MaxDuration"] = seconds;
        }
    }
    std::ofstream(settingsFile) << settings.dump(1);
}

std::vector<std::string> ResultLines(const std::string& out, const std::string& program) {
    // The program's name is cut off with the prefix, so the lines of server and client can be
    // compared directly: "vorn-server: match result team 1" and the client's counterpart both
    // become "team 1". The order of the lines is kept.
    const std::string prefix = program + ": match result ";
    std::vector<std::string> lines;
    std::istringstream text(out);
    for (std::string line; std::getline(text, line);) {
        if (line.starts_with(prefix)) {
            lines.push_back(line.substr(prefix.size()));
        }
    }
    return lines;
}

TEST_F(ServerProcessTest, AServerFullOfBotsPlaysAWholeMatchWithOneClientAndBothPrintTheSameResult) {
    ASSERT_TRUE(started);
    const std::string player = PlayerIdOf("whole-match-player");
    ASSERT_FALSE(player.empty());
    // Only the server gets the shortened content as its working directory; the client runs with
    // the default one and learns of the end from the match.
    WriteShortBrawlContent(folder / "short", 6.0);
    auto server =
        Server({"--port", "0", "--backend", Backend()},
               {{"GAME_SERVER_PROOF", ProofPath().string()}, {"ASSIGNED_USERS", player}}, folder / "short");
    const int port = PortOf(*server);
    ASSERT_GT(port, 0) << server->err;
    auto client =
        Client("whole-match-player", {"--seconds", "120", "--connect", "127.0.0.1:" + std::to_string(port)});
    ASSERT_TRUE(
        WaitFor([&] { return client->ExitCode().has_value(); }, Allowance(90), {client.get(), server.get()}))
        << client->out << client->err << server->err;
    // Here the client leaves by itself when the match is over, hence 0, unlike the clients that a
    // server disconnects.
    EXPECT_EQ(*client->ExitCode(), 0) << client->out << client->err;
    EXPECT_NE(client->out.find("match status Finished"), std::string::npos) << client->out;
    // The client may exit before the server's result lines have been read, so they get a few
    // seconds more. The outcome of this wait is tested by the assertion on `served`.
    WaitFor([&] { return !ResultLines(server->out, "vorn-server").empty(); }, Allowance(5), {server.get()});

    const std::vector<std::string> served = ResultLines(server->out, "vorn-server");
    const std::vector<std::string> received = ResultLines(client->out, "vorn-client");
    // This has to come before the comparison, since two empty lists would count as equal.
    ASSERT_FALSE(served.empty()) << server->out << server->err;
    EXPECT_EQ(received, served);
    const auto players = std::count_if(served.begin(), served.end(),
                                       [](const std::string& line) { return line.starts_with("player "); });
    EXPECT_EQ(players, 6) << "the player and five bots";
    // The space after the id keeps a longer id with the same beginning from matching, as "P-1"
    // would otherwise match "P-12".
    EXPECT_EQ(
        std::count_if(served.begin(), served.end(),
                      [&](const std::string& line) { return line.starts_with("player " + player + " "); }),
        1);
    StopServer(*server, SIGTERM);
}

TEST_F(ServerProcessTest, AnInitialSceneBringsAJoiningClientIntoThatArena) {
    ASSERT_TRUE(started);
    const std::string player = PlayerIdOf("scene-player");
    ASSERT_FALSE(player.empty());
    // The initial scene comes from the environment while the proof comes from an argument, and the
    // server has to honour both together.
    auto server = Server({"--port", "0", "--backend", Backend(), "--game-server-proof", ProofPath().string()},
                         {{"INITIAL_SCENE", "ConcretePark"}, {"ASSIGNED_USERS", player}});
    const int port = PortOf(*server);
    ASSERT_GT(port, 0) << server->err;
    ASSERT_TRUE(WaitFor(
        [&] {
            return server->err.find("Switched scene ConcretePark") != std::string::npos &&
                   server->err.find("Cluster Set Ready") != std::string::npos;
        },
        Allowance(30), {server.get()}))
        << "the backend sign-in outlives the switch: " << server->err;

    // The match is not played out: the client's three seconds run out, which counts as a normal
    // end with 0.
    auto client =
        Client("scene-player", {"--seconds", "3", "--connect", "127.0.0.1:" + std::to_string(port)});
    ASSERT_TRUE(
        WaitFor([&] { return client->ExitCode().has_value(); }, Allowance(60), {client.get(), server.get()}))
        << client->err;
    EXPECT_EQ(*client->ExitCode(), 0) << client->out << client->err;
    EXPECT_NE(client->out.find("scene ConcretePark"), std::string::npos) << client->out;
    // The search starts one character after the first hit, so it finds only a second switch. The
    // wait above has already made sure that there is a first one.
    EXPECT_EQ(server->err.find("Switched scene", server->err.find("Switched scene") + 1), std::string::npos)
        << "the server switches once: " << server->err;
    StopServer(*server, SIGTERM);
}

TEST_F(ServerProcessTest, AnAllocationWithAModeAndSceneMovesTheServerToThatArena) {
    // No backend is involved, so the test neither asserts `started` nor passes a proof.
    auto server = Server({"--port", "0", "--allocate-mode", "brawl", "--allocate-scene", "ConcretePark"});
    ASSERT_GT(PortOf(*server), 0) << server->err;
    ASSERT_TRUE(WaitFor([&] { return server->err.find("Switched scene ConcretePark") != std::string::npos; },
                        Allowance(30), {server.get()}))
        << server->err;
    const auto ready = server->err.find("Allocation state Ready");
    const auto allocated = server->err.find("Allocation state Allocated");
    ASSERT_NE(allocated, std::string::npos) << server->err;
    // A missing Ready line gives npos, which is larger than any position, so this fails for a
    // missing line as well as for the wrong order.
    EXPECT_LT(ready, allocated);
    StopServer(*server, SIGTERM);
}

TEST_F(ServerProcessTest, ArenasHoldingTheClientsEffectsLoadWithoutThemAndWithoutComplaint) {
    // The server links none of the effects that these arenas and the brawl's pickup template name.
    for (const char* arena : {"Rooftop", "TurbinePlant"}) {
        SCOPED_TRACE(arena);
        // Each arena gets a server of its own, so a complaint found in the log belongs to the
        // arena named in the trace.
        auto server = Server({"--port", "0", "--allocate-mode", "brawl", "--allocate-scene", arena});
        ASSERT_GT(PortOf(*server), 0) << server->err;
        const std::string switched = std::string("Switched scene ") + arena;
        ASSERT_TRUE(WaitFor([&] { return server->err.find(switched) != std::string::npos; }, Allowance(30),
                            {server.get()}))
            << server->err;
        // The server runs on for half a second after the switch so that complaints from its first
        // frames are caught too, not only those made while loading.
        WaitFor([&] { return false; }, std::chrono::milliseconds(500), {server.get()});
        EXPECT_EQ(server->err.find("[Error]"), std::string::npos) << server->err;
        EXPECT_EQ(server->err.find("[Warning]"), std::string::npos) << server->err;
        StopServer(*server, SIGTERM);
    }
}

// A developer client in this process: it asks the server to register it and hears the answer.
struct DeveloperProbe : Networking::IClientDeveloperListener {
    // One entry for each answer heard, true for admitted. The length matters as much as the value:
    // an empty list means that nobody answered.
    std::vector<bool> answers;
    bool IsClientListening(Networking::DeveloperMessageType type) override {
        return type == Networking::DeveloperMessageType::ServerBooleanResponse;
    }
    void OnClientReceive(Netcode::NetworkConnection&, Networking::DeveloperMessage& message) override {
        // Only a single argument equal to 1 counts as admitted. Missing arguments or a different
        // number of them are recorded as a refusal and still add an entry.
        answers.push_back(message.args && message.args->size() == 1 && (*message.args)[0] == 1);
    }
};

TEST_F(ServerProcessTest, TheDeveloperStreamAdmitsAllowListedAddressesOnlyWhenSwitchedOn) {
    struct Case {
        const char* stream;
        const char* addresses;
        std::optional<bool> answer; // none: no developer channel answers at all
    };
    // The first two cases differ only in the allowed address, the first and third only in the
    // switch. A refusal is an answer, while a channel that is off stays silent.
    const Case cases[] = {
        {"on", "127.0.0.1", true},
        {"on", "10.1.2.3", false},
        {"off", "127.0.0.1", std::nullopt},
    };
    for (const Case& c : cases) {
        auto server =
            Server({"--port", "0", "--developer-stream", c.stream, "--developer-addresses", c.addresses});
        const int port = PortOf(*server);
        ASSERT_GT(port, 0) << server->err;

        // The engine is declared before the client and the probe, so it is destroyed after both,
        // and each case starts with a new one.
        Engine::Testing::EngineScope engine;
        Netcode::NetworkClient client;
        Networking::DeveloperChannelSettings clientSide;
        // The client's side is switched on in every case, so the outcome depends on the server's
        // settings alone.
        clientSide.enabled = true;
        ASSERT_NE(Networking::DeveloperChannel::Open(clientSide), nullptr);
        Networking::DiagnosticChannels::Listen(nullptr, &client);
        DeveloperProbe probe;
        Networking::DeveloperChannel::Register(&probe);
        // The fixture's WaitFor does not step the engine, and this client lives in the test's own
        // process. So each round advances the engine by a sixtieth of a second, reads the server's
        // output and sleeps briefly. The last call of `done` lets a condition met in the final
        // step still count.
        const auto step = [&](const std::function<bool()>& done, std::chrono::milliseconds limit) {
            const auto deadline = Clock::now() + limit;
            while (Clock::now() < deadline && !done()) {
                Engine::Application::Step(1.0f / 60.0f);
                server->Poll();
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            return done();
        };
        ASSERT_TRUE(client.Connect("127.0.0.1", static_cast<std::uint16_t>(port)));
        ASSERT_TRUE(step([&] { return client.isConnected(); }, Allowance(10)));
        ASSERT_TRUE(Networking::DeveloperChannel::ClientSendRegisterMessage(&client));
        // The result is not checked, because with the stream off the full time must pass without
        // an answer. The checks below judge what was heard.
        step([&] { return !probe.answers.empty(); }, Allowance(2));
        if (c.answer) {
            // Exactly one answer is required, so a repeated reply to a single request fails as
            // well.
            ASSERT_EQ(probe.answers.size(), 1u) << c.stream << " " << c.addresses;
            EXPECT_EQ(probe.answers[0], *c.answer) << c.addresses;
        } else {
            EXPECT_TRUE(probe.answers.empty()) << "the switch is off";
        }
        // The channels are used through static calls and so outlast one round of the loop. They
        // are closed and reset while the client and the probe still exist, so that the next case
        // does not meet this one's listeners.
        client.Disconnect();
        Networking::DeveloperChannel::Close();
        Networking::CommunicationChannel<Networking::DeveloperMessage>::Reset();
        StopServer(*server, SIGTERM);
    }
}

TEST_F(ServerProcessTest, AClientOnLoopbackShowsTheServersFrameRatesOnlyWhileTheStreamIsOn) {
    ASSERT_TRUE(started);
    const std::string player = PlayerIdOf("telemetry-player");
    ASSERT_FALSE(player.empty());
    // "[S]" marks the figures that came from the server. The client's own line lacks it and does
    // not match, so the two texts tell the sources apart.
    const std::regex serverFps("telemetry \\[S\\] FPS  min (\\d+)  max (\\d+)  avg (\\d+)");
    const std::string ownFps = "telemetry FPS  min ";
    for (const bool stream : {true, false}) {
        SCOPED_TRACE(stream ? "stream on" : "stream off");
        auto server =
            Server({"--port", "0", "--developer-stream", stream ? "on" : "off", "--backend", Backend()},
                   {{"ASSIGNED_USERS", player}, {"GAME_SERVER_PROOF", ProofPath().string()}});
        const int port = PortOf(*server);
        ASSERT_GT(port, 0) << server->err;
        ASSERT_TRUE(WaitFor([&] { return server->err.find("Cluster Set Ready") != std::string::npos; },
                            Allowance(30), {server.get()}))
            << server->err;
        auto client =
            Client("telemetry-player", {"--seconds", "30", "--connect", "127.0.0.1:" + std::to_string(port)});
        // Off, the overlay's own lines and a match status prove the client joined and looked; it then
        // watches for a good many sends' worth more.
        const bool seen = WaitFor(
            [&] {
                return std::regex_search(client->err, serverFps) || client->ExitCode().has_value() ||
                       (!stream && client->err.find(ownFps) != std::string::npos &&
                        client->out.find("match status ") != std::string::npos);
            },
            Allowance(60), {client.get(), server.get()});
        ASSERT_TRUE(seen) << client->out << client->err;
        ASSERT_FALSE(client->ExitCode().has_value()) << client->out << client->err;
        if (stream) {
            std::smatch figures;
            ASSERT_TRUE(std::regex_search(client->err, figures, serverFps)) << client->err;
            // The second figure is the maximum. The minimum is not tested, since it may well be
            // zero.
            EXPECT_GT(std::stoi(figures[2]), 0) << "the server's maximum frame rate";
        } else {
            // Showing that something does not appear needs time: the client is watched for two
            // more seconds after it is known to be in the match.
            WaitFor([&] { return false; }, std::chrono::milliseconds(2000), {client.get(), server.get()});
            EXPECT_NE(client->err.find(ownFps), std::string::npos) << client->err;
            EXPECT_FALSE(std::regex_search(client->err, serverFps)) << client->err;
            // This is wider than the pattern above: no line marked as the server's may appear,
            // whatever it measures.
            EXPECT_EQ(client->err.find("[S]"), std::string::npos) << client->err;
        }
        StopServer(*server, SIGTERM, client.get());
        // The client has to be gone before the next round, which starts another one with the same
        // device id and thus the same data folder.
        ASSERT_TRUE(WaitFor([&] { return client->ExitCode().has_value(); }, Allowance(10), {client.get()}));
    }
}

TEST_F(ServerProcessTest, ASecondSignalEndsTheOrderlyStopAtOnce) {
    ASSERT_TRUE(started);
    auto server =
        Server({"--port", "0", "--backend", Backend(), "--game-server-proof", ProofPath().string()});
    ASSERT_GT(PortOf(*server), 0) << server->err;
    ASSERT_TRUE(WaitFor([&] { return server->err.find("Cluster Set Ready") != std::string::npos; },
                        Allowance(30), {server.get()}));
    // The signal is sent directly, since StopServer expects exit code 0 and this stop is meant to
    // end differently.
    server->Signal(SIGTERM);
    // The backend manager holds the quit back for its clean-up; the second signal does not wait for it.
    ASSERT_TRUE(WaitFor([&] { return server->err.find("Stop signal received") != std::string::npos; },
                        Allowance(10), {server.get()}));
    // A different signal is used so that the exit code shows which one ended the program: SIGINT
    // is 2 and gives 130, whereas SIGTERM is 15 and would give 143.
    server->Signal(SIGINT);
    ASSERT_TRUE(WaitFor([&] { return server->ExitCode().has_value(); }, Allowance(10), {server.get()}));
    EXPECT_EQ(*server->ExitCode(), 128 + SIGINT) << server->err;
}

TEST_F(ServerProcessTest, ALostBackendStopsTheServerWithFive) {
    ASSERT_TRUE(started);
    auto server =
        Server({"--port", "0", "--backend", Backend(), "--game-server-proof", ProofPath().string()});
    ASSERT_GT(PortOf(*server), 0) << server->err;
    ASSERT_TRUE(WaitFor([&] { return server->err.find("Cluster Set Ready") != std::string::npos; },
                        Allowance(30), {server.get()}))
        << server->err;
    // Dropping the backend closes it under a server that is ready. From here WaitFor finds a null
    // pointer and only reads the child.
    backend.reset();
    ASSERT_TRUE(WaitFor([&] { return server->ExitCode().has_value(); }, Allowance(20), {server.get()}))
        << server->err;
    // Losing the backend later gives the same code as failing to sign in at the start; the message
    // tells them apart.
    EXPECT_EQ(*server->ExitCode(), 5) << server->err;
    EXPECT_NE(server->err.find("the backend connection was lost"), std::string::npos) << server->err;
}

TEST_F(ServerProcessTest, AWrongProofIsRefusedByTheBackendAndExitsFive) {
    ASSERT_TRUE(started);
    auto server = Server({"--port", "0", "--backend", Backend()},
                         {{"GAME_SERVER_PROOF", (folder / "wrong-proof.json").string()}});
    ASSERT_TRUE(WaitFor([&] { return server->ExitCode().has_value(); }, Allowance(40), {server.get()}))
        << server->err;
    EXPECT_EQ(*server->ExitCode(), 5) << server->err;
    EXPECT_NE(server->err.find("the backend refused the game-server log-in"), std::string::npos)
        << server->err;
    // The refused secret must not be printed in the explanation.
    EXPECT_EQ(server->err.find("not the deployment's proof"), std::string::npos);
}

TEST_F(ServerProcessTest, APlayerOffTheRosterIsKickedWithItsReasonWhileTheServerRuns) {
    ASSERT_TRUE(started);
    const std::string player = PlayerIdOf("roster-outsider");
    ASSERT_FALSE(player.empty());
    // The roster is not empty but names someone else, so the client is turned away for not being
    // on it. The server itself is signed in with a good proof.
    auto server = Server({"--port", "0", "--backend", Backend(), "--game-server-proof", ProofPath().string()},
                         {{"ASSIGNED_USERS", "SOMEONE-ELSE"}});
    const int port = PortOf(*server);
    ASSERT_GT(port, 0) << server->err;

    auto client =
        Client("roster-outsider", {"--seconds", "30", "--connect", "127.0.0.1:" + std::to_string(port)});
    ASSERT_TRUE(
        WaitFor([&] { return client->ExitCode().has_value(); }, Allowance(60), {client.get(), server.get()}))
        << client->err;
    EXPECT_EQ(*client->ExitCode(), 3) << client->out << client->err;
    EXPECT_NE(client->out.find("match disconnect Player is not on the match roster: playerID " + player),
              std::string::npos)
        << client->out;
    // Turning one player away must not end the server for the others.
    EXPECT_FALSE(server->ExitCode().has_value()) << server->err;

    // SIGINT is used here in place of SIGTERM, so the orderly stop with 0 is checked for both
    // signals.
    StopServer(*server, SIGINT);
}

TEST_F(ServerProcessTest, AnAssignedPlayerWhoseRecordCannotBeReadIsToldSoAndLetGo) {
    ASSERT_TRUE(started);
    const std::string player = PlayerIdOf("unreadable-player");
    ASSERT_FALSE(player.empty());
    // The player signed in elsewhere: the server's own backend has no record of it.
    std::unique_ptr<Lumio::Backend::LumioBackend> stranger = StartBackend(folder / "stranger.sqlite");
    ASSERT_NE(stranger, nullptr);
    auto server = Server({"--port", "0", "--backend", "127.0.0.1:" + std::to_string(stranger->Port()),
                          "--game-server-proof", ProofPath().string()},
                         {{"ASSIGNED_USERS", player}});
    // WaitFor updates only the fixture's backend, so the conditions are wrapped to update the
    // second one as well. `done` is captured by value because the returned function outlives the
    // parameter; `stranger` is captured by reference and must outlive the waits.
    const auto pumped = [&](const std::function<bool()>& done) {
        return [&, done] {
            stranger->Update();
            return done();
        };
    };
    // PortOf does not update the stranger, so the server must print its port without waiting for
    // that backend to answer.
    const int port = PortOf(*server);
    ASSERT_GT(port, 0) << server->err;
    ASSERT_TRUE(WaitFor(pumped([&] { return server->err.find("Cluster Set Ready") != std::string::npos; }),
                        Allowance(30), {server.get()}))
        << server->err;

    // The client signs in to the fixture's backend while the server asks the stranger. That is how
    // the player has a valid id and the server still finds no record of it.
    auto client =
        Client("unreadable-player", {"--seconds", "60", "--connect", "127.0.0.1:" + std::to_string(port)});
    ASSERT_TRUE(WaitFor(pumped([&] { return client->ExitCode().has_value(); }), Allowance(60),
                        {client.get(), server.get()}))
        << client->out << client->err << server->err;
    EXPECT_EQ(*client->ExitCode(), 3) << client->out << client->err;
    EXPECT_NE(client->out.find("match disconnect The server cannot read your player record"),
              std::string::npos)
        << client->out;
    const std::string error = "[Error] No backend data for player " + player + ": ";
    const auto logged = server->err.find(error);
    EXPECT_NE(logged, std::string::npos) << server->err;
    // Searching on from just after the first hit finds a repetition, so a server that logs the
    // same failure on each new attempt fails here.
    EXPECT_EQ(server->err.find(error, logged + 1), std::string::npos) << "logged once: " << server->err;
    EXPECT_FALSE(server->ExitCode().has_value()) << server->err;
    // StopServer does not update the stranger either, so this stop has to finish in time without
    // that backend's help.
    StopServer(*server, SIGTERM);
}

// Processes whose command line or environment names `text`.
std::vector<std::string> ProcessesNaming(const std::string& text) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string pid = entry.path().filename().string();
        // Processes are the entries of /proc whose names are all digits; everything else there is
        // skipped.
        if (pid.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        // The environment is searched too, because a child inherits it even when its command line
        // does not show the text.
        for (const char* part : {"cmdline", "environ"}) {
            std::ifstream file(entry.path() / part, std::ios::binary);
            // A process that has just ended, or whose environment may not be read, gives an empty
            // string and so counts as not matching.
            const std::string content((std::istreambuf_iterator<char>(file)),
                                      std::istreambuf_iterator<char>());
            if (content.find(text) != std::string::npos) {
                found.push_back(pid);
                // A process that matches in its command line is not looked at again, so each id is
                // listed once.
                break;
            }
        }
    }
    return found;
}

TEST_F(ServerProcessTest, TheServerRoadScriptPlaysAMatchOrSaysWhyAndLeavesNoProcessBehind) {
    WriteShortBrawlContent(folder / "short", 6.0);
    // Three steps up lead from the program to the build folder: a program at X/a/b/program gives
    // X. Moving the server's target to another depth in the build tree would break this.
    const std::filesystem::path buildDir =
        std::filesystem::path(VORN_SERVER_PROGRAM).parent_path().parent_path().parent_path();
    struct Case {
        const char* mode;
        int code;
        std::vector<std::string> out;
        std::vector<std::string> err;
    };
    // In the second case the server ends with 4 but the script with 1: the script has a code of
    // its own and only quotes the server's in its message.
    const std::vector<Case> cases = {
        {"brawl",
         0,
         {"run-server: match id GS.", "run-server: match mode brawl arena ", "run-server: match result team ",
          "run-server: the server reported the same result"},
         {}},
        {"joust",
         1,
         {},
         {"vorn-server: ALLOCATE_MODE 'joust' is not a mode of the gameplay settings",
          "run-server: vorn-server did not get ready (exit code 4)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Each mode gets its own folder for temporary files. Its path, passed as TMPDIR, also
        // marks the script and whatever inherits its environment, so that leftovers can be found
        // afterwards.
        const std::filesystem::path temporary = folder / (std::string("tmp-") + c.mode);
        std::filesystem::create_directories(temporary);
        ChildProcess road("scripts/run-server", {c.mode},
                          {{"VORN_BUILD_DIR", buildDir.string()},
                           {"VORN_SERVER_ROOT", (folder / "short").string()},
                           {"TMPDIR", temporary.string()}});
        ASSERT_TRUE(road.Started());
        // Start-ups, the sign-ins and a six-second brawl; bounded below ctest's limit also when slowed.
        const auto limit = std::min<std::chrono::milliseconds>(Allowance(90), std::chrono::seconds(240));
        ASSERT_TRUE(WaitFor([&] { return road.ExitCode().has_value(); }, limit, {&road}))
            << road.out << road.err;
        EXPECT_EQ(*road.ExitCode(), c.code) << road.out << road.err;
        for (const std::string& text : c.out) {
            EXPECT_NE(road.out.find(text), std::string::npos) << text << "\n" << road.out << road.err;
        }
        for (const std::string& text : c.err) {
            EXPECT_NE(road.err.find(text), std::string::npos) << text << "\n" << road.err;
        }
        if (c.code == 0) {
            std::vector<std::string> players;
            std::istringstream lines(road.out);
            for (std::string line; std::getline(lines, line);) {
                if (line.starts_with("run-server: match result player ")) {
                    players.push_back(line);
                }
            }
            EXPECT_EQ(players.size(), 6u) << "the player and five bots: " << road.out;
        }
        // The test's own environment and command line do not hold this path, so a hit can only be
        // something the script started and left running.
        EXPECT_EQ(ProcessesNaming(temporary.string()), std::vector<std::string>{}) << "all stopped";
        // The folder itself was made by the test and stays; what must be gone is everything that
        // the script put into it.
        EXPECT_TRUE(std::filesystem::is_empty(temporary)) << "the run's folder is removed";
    }
}

} // namespace
} // namespace Vorn::Server::Testing
