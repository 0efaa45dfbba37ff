/*
 * Pins the wire bytes of three message types and the behaviour of the static listener lists, the
 * shared log level and the frame-rate tracker. Messages are packed into a frame, stripped of their
 * id and compared with literal bytes, so a change of field order, width or encoding fails here.
 * The listener tests call the channel's handlers directly on a null connection, with no server or
 * client started. The listener lists and the log level outlive a single test, so the tests that
 * change them put them back.
 */
#include "NetplayTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "netcode/NetworkManager.h"
#include "netplay/CommunicationChannel.h"
#include "netplay/DeveloperMessage.h"
#include "netplay/FPSTracker.h"
#include "netplay/Log.h"
#include "netplay/LogMessage.h"
#include "netplay/TelemtryMessage.h"

#include <gtest/gtest.h>
#include <vector>

namespace Vorn::Networking {
namespace {

using Bytes = std::vector<std::uint8_t>;

template <Netcode::Message T>
Bytes Framed(const T& message) {
    Netcode::NetworkWriter writer;
    Netcode::PackMessage(message, writer);
    return writer.ToArray();
}

/// The frame without its 2-byte id.
template <Netcode::Message T>
Bytes MessagePayload(const T& message) {
    const Bytes frame = Framed(message);
    return {frame.begin() + 2, frame.end()};
}

using Testing::Read;

TEST(ChannelMessages, GoldenBytes) {
    DeveloperMessage request;
    request.type = DeveloperMessageType::ServerRegisterDeveloper;
    // An engaged but empty args differs from an absent one: after the two type bytes, low byte
    // first, it is written as presence byte 0x01 and count 0x00.
    request.args.emplace();
    EXPECT_EQ(MessagePayload(request), (Bytes{0x14, 0x00, 0x01, 0x00}));

    DeveloperMessage answer;
    answer.type = DeveloperMessageType::ServerBooleanResponse;
    answer.args = Bytes{0x01};
    EXPECT_EQ(MessagePayload(answer), (Bytes{0x05, 0x00, 0x01, 0x01, 0x01}));
    const auto back = Read<DeveloperMessage>(MessagePayload(answer));
    EXPECT_EQ(back.type, DeveloperMessageType::ServerBooleanResponse);
    EXPECT_EQ(back.args, (Bytes{0x01}));

    TelemtryMessage telemetry;
    telemetry.minFps = 29;
    telemetry.avgFps = 30;
    telemetry.maxFps = 31;
    telemetry.packetsSentPerSecond = 30;
    telemetry.upSpeedPerSecond = 1500.0f;
    telemetry.packetsReceivedPerSecond = 30;
    telemetry.downSpeedPerSecond = 800.0f;
    // The three frame rates take one byte each. The packet counts are zigzag encoded, so 30
    // becomes 60, or 0x3C. The speeds are 16-bit values that fit a range of 0 to 51200: 1500 /
    // 51200 * 65534 - 32767 rounds to -30847, which is 0x8781, low byte first. One step is about
    // 0.78, hence the tolerance of 1 below.
    EXPECT_EQ(MessagePayload(telemetry), (Bytes{0x1D, 0x1E, 0x1F, 0x3C, 0x81, 0x87, 0x3C, 0x01, 0x84}));
    const auto figures = Read<TelemtryMessage>(MessagePayload(telemetry));
    EXPECT_EQ(figures.avgFps, 30);
    EXPECT_NEAR(figures.upSpeedPerSecond, 1500.0f, 1.0f);
    EXPECT_NEAR(figures.downSpeedPerSecond, 800.0f, 1.0f);

    LogMessage line;
    line.type = LogLevel::Warning;
    line.message = "hi";
    EXPECT_EQ(MessagePayload(line), (Bytes{0x02, 0x01, 0x02, 'h', 'i'}));
    LogMessage none;
    // Missing text costs a single 0x00 presence byte after the level, and reads back as missing
    // rather than as an empty string.
    EXPECT_EQ(MessagePayload(none), (Bytes{0x00, 0x00}));
    EXPECT_FALSE(Read<LogMessage>(MessagePayload(none)).message.has_value());
}

TEST(ChannelMessages, ResetClearsEveryField) {
    TelemtryMessage telemetry;
    telemetry.maxFps = 9;
    telemetry.downSpeedPerSecond = 3.0f;
    TelemtryMessage copy;
    telemetry.CopyTo(copy);
    // Shows that the copy really holds a non-default value, otherwise the check after Reset would
    // prove nothing.
    EXPECT_EQ(copy.maxFps, 9);
    copy.Reset();
    // Comparing against the encoding of a fresh message covers the serialized fields without
    // listing them.
    EXPECT_EQ(MessagePayload(copy), MessagePayload(TelemtryMessage{}));

    DeveloperMessage request;
    request.type = DeveloperMessageType::ServerUnregisterDeveloper;
    request.args = Bytes{1, 2};
    request.Reset();
    EXPECT_EQ(request.type, DeveloperMessageType::None);
    EXPECT_FALSE(request.args.has_value());
}

// Listens on both sides of the channel and writes "server:" or "client:" plus its label to a
// shared list, so one vector shows who was called and in which order. The sink is not owned and
// must outlive the recorder.
struct Recorder : IServerListener<LogMessage>, IClientListener<LogMessage> {
    Recorder(std::vector<std::string>* sink, std::string label, bool leave = false)
        : calls(sink), name(std::move(label)), leaveOnReceive(leave) {}
    std::vector<std::string>* calls;
    std::string name;
    bool leaveOnReceive;
    void OnServerReceive(Netcode::NetworkConnection&, LogMessage&) override {
        calls->push_back("server:" + name);
        if (leaveOnReceive) {
            // Unregisters while the channel is still walking its listeners, which is the case the
            // dispatch loop has to survive.
            CommunicationChannel<LogMessage>::Unregister(this);
        }
    }
    void OnClientReceive(Netcode::NetworkConnection&, LogMessage&) override {
        calls->push_back("client:" + name);
    }
};

class ChannelListeners : public ::testing::Test {
protected:
    // The recorders are locals of the tests, so pointers left in the static lists would dangle by
    // the time the next test dispatches.
    void TearDown() override { CommunicationChannel<LogMessage>::Reset(); }
};

TEST_F(ChannelListeners, RegisteredOnceInEachListOfItsKinds) {
    std::vector<std::string> calls;
    Recorder a(&calls, "a");
    CommunicationChannel<LogMessage>::Register(&a);
    // A second registration of the same pointer must not add an entry, or the listener would get
    // each message twice.
    CommunicationChannel<LogMessage>::Register(&a);
    EXPECT_EQ(CommunicationChannel<LogMessage>::ServerListeners.size(), 1u);
    EXPECT_EQ(CommunicationChannel<LogMessage>::ClientListeners.size(), 1u);
    CommunicationChannel<LogMessage>::Unregister(&a);
    EXPECT_TRUE(CommunicationChannel<LogMessage>::ServerListeners.empty());
    EXPECT_TRUE(CommunicationChannel<LogMessage>::ClientListeners.empty());
}

TEST_F(ChannelListeners, ALeavingListenerDoesNotStopTheOthers) {
    std::vector<std::string> calls;
    Recorder a(&calls, "a");
    Recorder b(&calls, "b", true);
    Recorder c(&calls, "c");
    // b is registered in the middle so that its removal during dispatch has a neighbour on either
    // side that could be skipped or called twice.
    for (auto* r : {&a, &b, &c}) {
        CommunicationChannel<LogMessage>::Register(r);
    }
    Testing::NullConnection connection;
    LogMessage message;
    CommunicationChannel<LogMessage>::ServerHandleMessage(connection, message);
    CommunicationChannel<LogMessage>::ServerHandleMessage(connection, message);
    CommunicationChannel<LogMessage>::ClientHandleMessage(connection, message);
    // Last registered first; b leaves both lists during the first message and still got it.
    EXPECT_EQ(calls, (std::vector<std::string>{"server:c", "server:b", "server:a", "server:c", "server:a",
                                               "client:c", "client:a"}));
}

TEST(ChannelSends, WithoutAnActiveSideNothingIsSent) {
    Engine::Testing::EngineScope engine;
    Engine::Testing::LogCapture log;
    LogMessage message;
    EXPECT_FALSE(CommunicationChannel<LogMessage>::ClientSend(message, 0));
    CommunicationChannel<LogMessage>::ServerSend(message, 0);
    // The id is computed rather than written out, so the expected text follows the message type's
    // own id.
    const auto id = std::to_string(Netcode::MessageId<LogMessage>());
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"Error: Can't send as Client, NetworkClient is not active " + id,
                                        "Error: Can't send as Server, NetworkServer is not active " + id}));
}

TEST(LogGate, LevelsPrintAndAdmit) {
    Engine::Testing::EngineScope engine;
    Engine::Testing::LogCapture log;
    struct Restore {
        // The level is shared by the whole process; a destructor restores it on each way out of
        // the test.
        ~Restore() { Log::SetLevel(LogLevel::Warning); }
    } restore;
    Log::SetLevel(LogLevel::None);
    // Errors are printed even at level None, while the warning and the debug line after it are
    // dropped. Has, tested below, still answers false for an error at None, so the two must not be
    // taken for the same gate.
    Log::Error("e");
    Log::Warning("w");
    Log::Debug("d");
    Log::SetLevel(LogLevel::Debug);
    Log::Warning("w2");
    Log::Debug("d2");
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Error: e", "Warning: w2", "Log: d2"}));

    using T = Engine::LogType;
    // Each level admits what the one below it admits plus one more kind; exceptions go with
    // errors, and assertions are admitted at no level.
    struct Case {
        LogLevel level;
        bool error, exception, warning, plain, assertion;
    };
    for (const Case c : {Case{LogLevel::None, false, false, false, false, false},
                         Case{LogLevel::Error, true, true, false, false, false},
                         Case{LogLevel::Warning, true, true, true, false, false},
                         Case{LogLevel::Debug, true, true, true, true, false}}) {
        SCOPED_TRACE(static_cast<int>(c.level));
        EXPECT_EQ(LogExtension::Has(c.level, T::Error), c.error);
        EXPECT_EQ(LogExtension::Has(c.level, T::Exception), c.exception);
        EXPECT_EQ(LogExtension::Has(c.level, T::Warning), c.warning);
        EXPECT_EQ(LogExtension::Has(c.level, T::Log), c.plain);
        EXPECT_EQ(LogExtension::Has(c.level, T::Assert), c.assertion);
    }
}

TEST(LogGate, OneLevelForTheGameAndTheLibrary) {
    Engine::Testing::EngineScope engine;
    struct Restore {
        ~Restore() { Log::SetLevel(LogLevel::Warning); }
    } restore;
    auto* manager = Engine::GameObject::Create("Network")->AddComponent<Netcode::NetworkManager>();
    ASSERT_TRUE(manager->StartServer(0));
    // Set after the server has started, so the new level has to reach the manager's settings and
    // those of the running server, not just a value read at start.
    Log::SetLevel(LogLevel::Debug);
    EXPECT_EQ(manager->settings.logLevel, LogLevel::Debug);
    EXPECT_EQ(manager->server()->Settings().logLevel, LogLevel::Debug);
    EXPECT_TRUE(Log::HasDebug());
    manager->StopServer();
}

TEST(FPSTrackerTest, AverageFillsOverTheRingAndTheMinimumResets) {
    Engine::Testing::EngineScope engine;
    auto* tracker = Engine::GameObject::Create("Fps")->AddComponent<FPSTracker>();
    const float dt = 1.0f / 30.0f;
    for (int i = 0; i < 63; ++i) {
        tracker->Sample(dt);
    }
    // The average is taken over 64 slots, and unfilled ones pull it down: 63 samples at 30 give
    // about 63 * 30 / 64 = 29.5. The 64th sample brings it to 30.
    EXPECT_LT(tracker->AverageFPS(), 29.9f);
    tracker->Sample(dt);
    EXPECT_NEAR(tracker->AverageFPS(), 30.0f, 1e-3f);
    // A zero frame time is no sample.
    tracker->Sample(0.0f);
    EXPECT_NEAR(tracker->CurrentFPS(), 30.0f, 1e-3f);

    tracker->Sample(0.05f); // lowered to 20
    EXPECT_NEAR(tracker->MinFPS(), 20.0f, 1e-3f);
    for (int i = 0; i < 59; ++i) { // 1.97 s
        tracker->Sample(dt);
    }
    // The window runs from the sample that lowered the minimum and leaves out that sample's own
    // 0.05 s, which would already carry 1.97 s past 2 s.
    EXPECT_NEAR(tracker->MinFPS(), 20.0f, 1e-3f);
    // The 60th sample lands at about 2.0 s, where float rounding could decide either way; the
    // 61st, at about 2.03 s, is clearly past the limit.
    tracker->Sample(dt);
    tracker->Sample(dt); // past 2 s: the minimum starts again from the current rate
    EXPECT_NEAR(tracker->MinFPS(), 30.0f, 1e-3f);
    EXPECT_NEAR(tracker->MaxFPS(), 30.0f, 1e-3f);
}

} // namespace
} // namespace Vorn::Networking
