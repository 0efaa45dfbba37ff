// The server log and telemetry over loopback: a dedicated server and a remote client in one process,
// and a host.

#include "NetplayTestSupport.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkServer.h"
#include "netplay/CommunicationChannel.h"
#include "netplay/DeveloperChannel.h"
#include "netplay/DiagnosticChannels.h"
#include "netplay/FPSTracker.h"
#include "netplay/MirrorManager.h"
#include "netplay/ServerLog.h"
#include "netplay/ServerTelemetry.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace Vorn::Networking {
namespace {

using Testing::StepUntil;

/// What a developer client hears: log lines, telemetry and the answers to its requests.
struct DeveloperClientProbe : IClientListener<LogMessage>,
                              IClientListener<TelemtryMessage>,
                              IClientDeveloperListener {
    std::vector<std::string> lines;
    int telemetry = 0;
    TelemtryMessage last;
    std::vector<bool> answers;

    // Engine lines other than the tests' own may be streamed too, so only text starting with
    // "probe" is kept. The level goes in front as its number: a warning arrives as "2:probe
    // warning".
    void OnClientReceive(Netcode::NetworkConnection&, LogMessage& message) override {
        const std::string text = message.message.value_or("");
        if (text.rfind("probe", 0) == 0) {
            lines.push_back(std::to_string(static_cast<int>(message.type)) + ":" + text);
        }
    }
    void OnClientReceive(Netcode::NetworkConnection&, TelemtryMessage& message) override {
        ++telemetry;
        message.CopyTo(last);
    }
    // Takes the yes-or-no answers and leaves other developer messages alone, so `answers` grows by
    // one for each reply to a request.
    bool IsClientListening(DeveloperMessageType type) override {
        return type == DeveloperMessageType::ServerBooleanResponse;
    }
    void OnClientReceive(Netcode::NetworkConnection&, DeveloperMessage& message) override {
        // True needs exactly one argument with the value 1; missing arguments, a longer list or
        // another value count as false.
        answers.push_back(message.args && message.args->size() == 1 && (*message.args)[0] == 1);
    }
};

class DiagnosticsLoopback : public ::testing::Test {
protected:
    // Brings both ends up first and attaches the channels afterwards. Port 0 takes a free port for
    // the remote case; a host connects to the server object directly and needs none.
    void Start(std::vector<std::string> allowed, bool host = false) {
        ASSERT_TRUE(server.Listen(0));
        if (host) {
            ASSERT_TRUE(client.ConnectHost(server));
        } else {
            ASSERT_TRUE(client.Connect("127.0.0.1", server.Port()));
        }
        // Both sides are awaited, as the client can know of the connection before the server lists
        // it, or the other way round.
        ASSERT_TRUE(StepUntil([&] { return client.isConnected() && !server.Connections().empty(); }));
        DeveloperChannelSettings settings;
        settings.enabled = true;
        settings.allowedAddresses = std::move(allowed);
        ASSERT_NE(DeveloperChannel::Open(settings), nullptr);
        DiagnosticChannels::Listen(&server, &client);
        // The channels are static and keep a pointer to the probe, a member of the fixture, so
        // TearDown has to reset them before the probe is destroyed.
        CommunicationChannel<LogMessage>::Register(&probe);
        CommunicationChannel<TelemtryMessage>::Register(&probe);
        DeveloperChannel::Register(&probe);
    }

    // True means that an answer came, not that it was yes; a refused client gets true here as
    // well, so tests look into `answers`. The count is taken before sending, so an earlier answer
    // is not mistaken for the new one.
    bool RegisterDeveloper() {
        const std::size_t before = probe.answers.size();
        return DeveloperChannel::ClientSendRegisterMessage(&client) &&
               StepUntil([&] { return probe.answers.size() > before; });
    }

    void TearDown() override {
        // The connections are closed before the channels, so nothing more can arrive for listeners
        // about to be dropped.
        Engine::Debug::Guarded([&] {
            client.Disconnect();
            server.Shutdown();
        });
        DeveloperChannel::Close();
        CommunicationChannel<LogMessage>::Reset();
        CommunicationChannel<TelemtryMessage>::Reset();
        CommunicationChannel<DeveloperMessage>::Reset();
    }

    Engine::Testing::EngineScope engine;
    Netcode::NetworkServer server;
    Netcode::NetworkClient client;
    DeveloperClientProbe probe;
};

TEST_F(DiagnosticsLoopback, EngineLinesStreamAsTheLevelAdmits) {
    Start({"127.0.0.1"});
    auto* serverLog = Engine::GameObject::Create("ServerLog")->AddComponent<ServerLog>();
    serverLog->m_sendLog = true;
    serverLog->m_sendEngineLog = true;
    ASSERT_TRUE(RegisterDeveloper());
    EXPECT_EQ(probe.answers, std::vector<bool>{true});
    ASSERT_EQ(DeveloperChannel::DeveloperClients.size(), 1u);

    Engine::Testing::LogCapture quiet;
    // A precondition for the expected list: at Warning, plain lines and assertions are held back,
    // while warnings, errors and exceptions go out.
    ASSERT_EQ(Log::Level(), LogLevel::Warning);
    Engine::Debug::Log("probe plain");
    Engine::Debug::LogAssertion("probe assert");
    Engine::Debug::LogWarning("probe warning");
    Engine::Debug::LogError("probe error");
    Engine::Debug::LogException(std::runtime_error("probe exception"));
    // Handed to the component directly instead of through the engine's log, and it arrives
    // although Debug lies beyond the level that held back "probe plain".
    serverLog->OnDebug("probe direct");
    // Levels as numbers: Error is 1, Warning 2 and Debug 3, and an exception travels as an error.
    // The order is that of the calls.
    const std::vector<std::string> expected = {"2:probe warning", "1:probe error", "1:probe exception",
                                               "3:probe direct"};
    EXPECT_TRUE(StepUntil([&] { return probe.lines.size() >= expected.size(); }));
    // The wait ends as soon as enough lines are in. These extra frames give an unwanted one time
    // to arrive before the exact comparison.
    Testing::StepFrames(5);
    EXPECT_EQ(probe.lines, expected);
}

// Nothing was registered, yet the answer is true: it tells that the client is off the list now,
// not that it was on it.
TEST_F(DiagnosticsLoopback, UnregisteringAnUnknownConnectionIsAnsweredTrue) {
    Start({"127.0.0.1"});
    const std::size_t before = probe.answers.size();
    ASSERT_TRUE(DeveloperChannel::ClientSendUnregisterMessage(&client));
    ASSERT_TRUE(StepUntil([&] { return probe.answers.size() > before; }));
    EXPECT_EQ(probe.answers, std::vector<bool>{true});
    EXPECT_TRUE(DeveloperChannel::DeveloperClients.empty());
}

TEST_F(DiagnosticsLoopback, TelemetryReachesAnAllowedClientTenTimesASecond) {
    Start({"127.0.0.1"});
    Engine::GameObject::Create("Fps")->AddComponent<FPSTracker>();
    Engine::GameObject::Create("Telemetry")->AddComponent<ServerTelemetry>();
    ASSERT_TRUE(RegisterDeveloper());
    const int before = probe.telemetry;
    // Two seconds of game time in frames of 10 ms; each message is sent once the 0.1 s have passed.
    Testing::StepFrames(200, 0.01f);
    // Frames of zero length let messages still under way arrive without moving game time, so no
    // further ones fall due. Two seconds at one per 0.1 s make about 20; the bounds of 16 and 21
    // leave room for intervals that stretch to the next frame and for one at the edge.
    ASSERT_TRUE(StepUntil([&] { return probe.telemetry - before >= 16; }, 200, 0.0f));
    EXPECT_LE(probe.telemetry - before, 21);
    // The average comes from the FPSTracker created above.
    EXPECT_GT(probe.last.avgFps, 0);
}

TEST_F(DiagnosticsLoopback, AConnectionOffTheListGetsFalseAndNothing) {
    // The list holds an address other than the client's, so the request is answered, with false,
    // and the client is not added.
    Start({"10.20.30.40"});
    Engine::GameObject::Create("Telemetry")->AddComponent<ServerTelemetry>();
    auto* serverLog = Engine::GameObject::Create("ServerLog")->AddComponent<ServerLog>();
    serverLog->m_sendLog = true;
    ASSERT_TRUE(RegisterDeveloper());
    EXPECT_EQ(probe.answers, std::vector<bool>{false});
    EXPECT_TRUE(DeveloperChannel::DeveloperClients.empty());
    serverLog->OnError("probe refused");
    // Absence can't be waited for, so sixty frames pass: at the default frame length a log line or
    // a telemetry message would have had time to come through.
    Testing::StepFrames(60);
    EXPECT_TRUE(probe.lines.empty());
    EXPECT_EQ(probe.telemetry, 0);
}

// The host's own client is let onto the developer list, so the empty result is not due to a
// refusal: the log is withheld because sender and receiver share one process.
TEST_F(DiagnosticsLoopback, AHostStreamsNoLog) {
    Start({"localhost"}, true);
    auto* serverLog = Engine::GameObject::Create("ServerLog")->AddComponent<ServerLog>();
    serverLog->m_sendLog = true;
    ASSERT_TRUE(RegisterDeveloper());
    ASSERT_EQ(DeveloperChannel::DeveloperClients.size(), 1u);
    serverLog->Send(LogLevel::Error, "probe host");
    Testing::StepFrames(10);
    EXPECT_TRUE(probe.lines.empty());
}

// A phone host started after its arena's telemetry woke (a developer's connection panel starts it so): a
// client whose arena asks for the stream sends the register request on connecting, and stays connected.
TEST(PhoneHostDiagnostics, AClientsRegisterRequestKeepsItConnectedWhetherOrNotTheChannelIsOpen) {
    struct Case {
        const char* name;
        // Nullopt leaves the decision to the settings asset.
        std::optional<DeveloperChannel::Switch> processSwitch;
        // Serves twice: as the replies expected by the guest, and by its size as the number of
        // registered developer clients, 0 or 1.
        std::vector<bool> answers;
    };
    const Case cases[] = {
        {"the shipped settings: no channel, no answer", std::nullopt, {}},
        {"a channel open to the client", DeveloperChannel::Switch{true, {"127.0.0.1"}}, {true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Testing::EngineScope engine;
        Engine::Testing::LogCapture log;
        Engine::Resources::SetRoot("assets/Resources");
        // Set before the telemetry wakes and the host starts, so whichever of them opens the
        // channel finds the switch in place.
        DeveloperChannel::SetSwitch(c.processSwitch);
        Engine::GameObject::Create("Fps")->AddComponent<FPSTracker>();
        auto* telemetry = Engine::GameObject::Create("Telemetry")->AddComponent<ServerTelemetry>();
        telemetry->SetReceiveServerTelemetry(true);
        auto* host = Engine::GameObject::Create("NetworkManager")->AddComponent<MirrorManager>();
        ASSERT_TRUE(host->StartHost(0));
        Netcode::NetworkClient guest;
        DeveloperClientProbe probe;
        DeveloperChannel::Register(&probe);
        DiagnosticChannels::Listen(nullptr, &guest); // as its own arena's telemetry does
        ASSERT_TRUE(guest.Connect("127.0.0.1", host->server()->Port()));
        ASSERT_TRUE(StepUntil([&] { return guest.isConnected(); }));
        ASSERT_TRUE(DeveloperChannel::ClientSendRegisterMessage(&guest));
        // Long enough for the request to arrive and for a closing to come back.
        StepUntil([&] { return !guest.isConnected() || (!c.answers.empty() && !probe.answers.empty()); },
                  200);
        // The result of the wait above is left unread: with the channel shut no answer comes, and
        // running through all its frames is the expected course. These frames then give a late
        // disconnect the chance to show.
        Testing::StepFrames(20);
        EXPECT_TRUE(guest.isConnected());
        EXPECT_EQ(probe.answers, c.answers);
        EXPECT_EQ(DeveloperChannel::DeveloperClients.size(), c.answers.size());
        // Even with the channel shut, the server must know the message type. An unknown id would
        // show in the log.
        for (const std::string& line : log.Lines()) {
            EXPECT_EQ(line.find("unknown message id"), std::string::npos) << line;
        }
        Engine::Debug::Guarded([&] {
            guest.Disconnect();
            host->StopHost();
        });
        // The probe and the guest are locals of one turn of the loop, while channels and switch
        // are static. All of it is undone here, or the next case would call a dead listener or
        // start with this case's switch.
        DeveloperChannel::Unregister(&probe);
        DeveloperChannel::Close();
        DeveloperChannel::SetSwitch(std::nullopt);
        CommunicationChannel<TelemtryMessage>::Reset();
        CommunicationChannel<DeveloperMessage>::Reset();
    }
}

TEST(DeveloperChannelSettingsTest, TheShippedSettingsKeepTheChannelShut) {
    Engine::Testing::EngineScope engine;
    Engine::Resources::SetRoot("assets/Resources");
    const DeveloperChannelSettings* settings = DeveloperChannelSettings::Load();
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->enabled);
    EXPECT_EQ(settings->allowedAddresses, std::vector<std::string>{"127.0.0.1"});
    // The address is listed and the channel still stays shut: `enabled` alone is enough to decide
    // against it.
    EXPECT_EQ(DeveloperChannel::Open(), nullptr);
}

TEST(DeveloperChannelSettingsTest, TheProcessSwitchTakesTheAssetsPlace) {
    Engine::Testing::EngineScope engine;
    // A root of its own for each process, with the asset under the same relative path as in the
    // real resources. The asset says enabled, so the case with the switch off can fail only if the
    // switch is ignored.
    const auto root =
        std::filesystem::temp_directory_path() / ("developer-switch-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Settings");
    std::ofstream(root / "Settings/DeveloperChannel.json")
        << R"({"asset": "Vorn.Networking.DeveloperChannelSettings", "fields": {"enabled": true,
              "allowedAddresses": ["127.0.0.1"]}})";
    Engine::Resources::SetRoot(root.string());
    struct Case {
        std::optional<DeveloperChannel::Switch> processSwitch;
        bool opens;
    };
    const Case cases[] = {
        {std::nullopt, true},                                    // the asset decides
        {DeveloperChannel::Switch{false, {"127.0.0.1"}}, false}, // off, though the asset says on
        {DeveloperChannel::Switch{true, {"127.0.0.1"}}, true},
    };
    for (const Case& c : cases) {
        DeveloperChannel::SetSwitch(c.processSwitch);
        EXPECT_EQ(DeveloperChannel::Open() != nullptr, c.opens);
        // Closed after each case, so the next Open has to decide afresh and can't return a channel
        // left open.
        DeveloperChannel::Close();
    }
    DeveloperChannel::SetSwitch(std::nullopt);
    Engine::Resources::SetRoot("assets/Resources");
    std::filesystem::remove_all(root);
}

TEST(ServerLogTest, ReceivedLinesPrintWithTheServerPrefix) {
    Engine::Testing::EngineScope engine;
    // Created before the log capture begins, because the whole captured list is compared and a
    // line from its start-up would upset it.
    auto* serverLog = Engine::GameObject::Create("ServerLog")->AddComponent<ServerLog>();
    Engine::Testing::LogCapture log;
    Testing::NullConnection connection;
    LogMessage message;
    for (const auto level : {LogLevel::Error, LogLevel::Warning, LogLevel::Debug, LogLevel::None}) {
        message.type = level;
        message.message = "x";
        serverLog->OnClientReceive(connection, message);
    }
    // Error and Warning keep their kind, while Debug and None both come out as plain log lines, so
    // a line without a level is printed rather than dropped.
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Error: [SERVER] x", "Warning: [SERVER] x",
                                                     "Log: [SERVER] x", "Log: [SERVER] x"}));
}

} // namespace
} // namespace Vorn::Networking
