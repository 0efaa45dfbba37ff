// What a client can put on the wire that the server must survive: each frame is either refused with one
// warning (the link stays) or closes its sender; the server and the other client carry on.

#include "NetWorld.h"
#include "netcode/NetworkMessages.h"
#include "netcode/NetworkWriter.h"

#include <string>
#include <vector>

namespace Netcode {
namespace {

using Testing::NetWorld;
using Testing::Record;
using Testing::StepFrames;
using Testing::StepUntil;
using Bytes = std::vector<std::uint8_t>;

/// Net ids the frames may name.
struct Targets {
    std::uint32_t own = 0;   // the sender's player
    std::uint32_t other = 0; // the other client's player
    std::uint32_t stale = 0; // an object that was spawned and destroyed
    std::uint8_t component = 0;
};

enum class Outcome {
    Refused, // warned about each time, the link stays: a command can name an object that just went
    Closed,
};

struct FrameCase {
    const char* name;
    Bytes (*make)(const Targets&);
    Outcome outcome;
};

template <Message T>
Bytes Pack(const T& message) {
    NetworkWriter writer;
    PackMessage(message, writer);
    const auto span = writer.ToSpan();
    return Bytes(span.begin(), span.end());
}

Bytes Cut(Bytes bytes, std::size_t drop) {
    bytes.resize(bytes.size() - drop);
    return bytes;
}

Bytes Extra(Bytes bytes) {
    bytes.push_back(0);
    return bytes;
}

Bytes Say(std::uint32_t netId, std::uint8_t component, const char* call = "CmdSay") {
    CommandMessage command;
    command.netId = netId;
    command.componentIndex = component;
    command.functionHash = RemoteCalls::Hash(call);
    NetworkWriter args;
    args.WriteString("hello");
    const auto span = args.ToSpan();
    command.payload.assign(span.begin(), span.end());
    return Pack(command);
}

Bytes Ready() {
    ReadyMessage ready;
    ready.sceneChange = 300; // two bytes packed
    return Pack(ready);
}

const FrameCase kFrames[] = {
    {"EmptyFrame", [](const Targets&) { return Bytes{}; }, Outcome::Closed},
    {"HalfAnId", [](const Targets&) { return Bytes{0x01}; }, Outcome::Closed},
    {"UnknownId",
     [](const Targets&) {
         return Bytes{0xEF, 0xBE, 1, 2, 3};
     },
     Outcome::Closed},
    {"UnknownIdAlone",
     [](const Targets&) {
         return Bytes{0xEF, 0xBE};
     },
     Outcome::Closed},
    {"ReadyCutShort", [](const Targets&) { return Cut(Ready(), 1); }, Outcome::Closed},
    {"ReadyWithAByteLeftOver", [](const Targets&) { return Extra(Ready()); }, Outcome::Closed},
    {"AddPlayerWithAByteLeftOver", [](const Targets&) { return Extra(Pack(AddPlayerMessage{})); },
     Outcome::Closed},
    {"PingCutShort", [](const Targets&) { return Cut(Pack(NetworkPingMessage{}), 4); }, Outcome::Closed},
    {"CommandCutShort", [](const Targets& t) { return Cut(Say(t.own, t.component), 3); }, Outcome::Closed},
    {"CommandWithAByteLeftOver", [](const Targets& t) { return Extra(Say(t.own, t.component)); },
     Outcome::Closed},
    {"CommandPayloadLongerThanTheFrame",
     [](const Targets& t) {
         Bytes bytes = Cut(Say(t.own, t.component), 7); // "hello" and its text header go
         bytes.back() = 200;                            // the payload's packed length now promises 200 bytes
         return bytes;
     },
     Outcome::Closed},
    {"CommandForADestroyedObject", [](const Targets& t) { return Say(t.stale, 0); }, Outcome::Refused},
    {"CommandForAnUnknownObject", [](const Targets&) { return Say(0x7FFFFFFF, 0); }, Outcome::Refused},
    {"CommandForAnotherClientsObject", [](const Targets& t) { return Say(t.other, t.component); },
     Outcome::Refused},
    {"CommandForAMissingComponent", [](const Targets& t) { return Say(t.own, 200); }, Outcome::Closed},
    {"UnknownCommand", [](const Targets& t) { return Say(t.own, t.component, "CmdNoSuchCall"); },
     Outcome::Closed},
};

class MalformedFrameTest : public NetWorld, public ::testing::WithParamInterface<FrameCase> {
protected:
    void SetUp() override {
        NetWorld::SetUp();
        for (auto* client : {&a, &b}) {
            client->Send(AddPlayerMessage{});
        }
        ASSERT_TRUE(StepUntil([&] { return a.localPlayer() != nullptr && b.localPlayer() != nullptr; }));
        targets.own = a.localPlayer()->netId();
        targets.other = b.localPlayer()->netId();
        targets.component =
            static_cast<std::uint8_t>(a.localPlayer()->GetComponent<Record>()->ComponentIndex());
        idA = server.FindSpawned(targets.own)->ownerConnectionId();

        Engine::GameObject* thing = Engine::Instantiate(thingTemplate);
        ASSERT_TRUE(server.Spawn(thing));
        targets.stale = thing->GetComponent<NetworkIdentity>()->netId();
        server.Destroy(thing);
        StepFrames(2);
        ASSERT_EQ(server.FindSpawned(targets.stale), nullptr);
        original = server.FindSpawned(targets.own)->GetComponent<Record>();
    }

    void SendRaw(const Bytes& bytes) {
        a.transport().Send(0, Transport::ReliableChannel, bytes);
        a.transport().Flush();
    }

    Targets targets;
    int idA = -1;
    Record* original = nullptr;
};

TEST_P(MalformedFrameTest, ServerRefusesOrClosesAndCarriesOn) {
    const FrameCase& c = GetParam();
    Engine::Testing::LogCapture log;
    const Bytes frame = c.make(targets);
    if (c.outcome != Outcome::Closed) {
        for (int i = 0; i < 3; ++i) {
            SendRaw(frame);
        }
        ASSERT_TRUE(StepUntil([&] { return !log.Messages(Engine::LogType::Warning).empty(); }));
        StepFrames(10);
        EXPECT_TRUE(a.isConnected());
        EXPECT_NE(server.Connection(idA), nullptr);
        const auto warnings = log.Messages(Engine::LogType::Warning);
        EXPECT_EQ(warnings.size(), 3u) << ::testing::PrintToString(warnings);
        EXPECT_TRUE(original->calls.empty());
        // The link still carries good commands.
        ASSERT_NE(a.localPlayer(), nullptr);
        a.localPlayer()->GetComponent<Record>()->CmdSay("after");
        ASSERT_TRUE(StepUntil([&] { return !original->calls.empty(); }));
    } else {
        SendRaw(frame);
        ASSERT_TRUE(StepUntil([&] { return !a.IsActive(); }));
        EXPECT_EQ(server.Connection(idA), nullptr);
        EXPECT_FALSE(log.Messages(Engine::LogType::Warning).empty());
    }
    EXPECT_TRUE(server.IsActive());
    EXPECT_TRUE(b.isConnected());
    ASSERT_TRUE(StepUntil([&] { return b.FindSpawned(targets.other) != nullptr; }));
}

INSTANTIATE_TEST_SUITE_P(Frames, MalformedFrameTest, ::testing::ValuesIn(kFrames),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace Netcode
