/*
 * Checks where remote calls run, who may send them and what a bad one does to its link. CallsTest
 * uses a server with two separate clients, so every machine holds its own copy of the player;
 * HostTest adds a client that shares the server's instances next to a remote one. Both send
 * through Record or with hand-built messages, step frames until an effect shows, and then compare
 * the recorded lines and the captured log.
 */
#include "NetWorld.h"
#include "netcode/NetworkMessages.h"

#include <algorithm>

namespace Netcode {
namespace {

using Testing::NetWorld;
using Testing::Record;
using Testing::StepFrames;
using Testing::StepUntil;
using Testing::SyncedDerived;

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The fixture starts each test with a player owned by client a, already visible on client b.
class CallsTest : public NetWorld {
protected:
    void SetUp() override {
        NetWorld::SetUp();
        a.Send(AddPlayerMessage{});
        // The order matters: a's player has to exist before its net id can be read, and b must
        // have its copy before a test looks it up there. A failed ASSERT here also keeps the test
        // body from running on null pointers.
        ASSERT_TRUE(StepUntil([&] { return a.localPlayer() != nullptr; }));
        playerA = a.localPlayer()->GetComponent<Record>();
        netId = playerA->netId();
        ASSERT_TRUE(StepUntil([&] { return CopyOn<Record>(b, netId) != nullptr; }));
        original = server.FindSpawned(netId)->GetComponent<Record>();
        // Kept as a number because some tests close this connection and then look it up to see
        // that it is gone.
        idA = original->connectionToClient()->connectionId();
    }

    // playerA is the copy on client a and original is the server's instance. They share a net id
    // but not their calls vectors, which is how a test tells where a body ran.
    Record* playerA = nullptr;
    Record* original = nullptr;
    std::uint32_t netId = 0;
    int idA = -1;
};

TEST_F(CallsTest, CommandFromTheOwnerRunsOnTheServer) {
    EXPECT_TRUE(playerA->isLocalPlayer());
    EXPECT_TRUE(playerA->isOwned());
    playerA->CmdSay("hi");
    ASSERT_TRUE(StepUntil([&] { return !original->calls.empty(); }));
    EXPECT_EQ(original->calls, (std::vector<std::string>{"cmd:hi@" + std::to_string(idA)}));
}

// Goes through three refusals: the client's own ownership check, the server's authority check, and
// the server's check that the sender is ready. None of them may run the body.
TEST_F(CallsTest, CommandFromANonOwnerOrANotReadyConnectionIsRefused) {
    Engine::Testing::LogCapture log;
    Record* copyOnB = CopyOn<Record>(b, netId);
    EXPECT_FALSE(copyOnB->isOwned());
    // The client does not send a command for an object it does not own.
    const auto sentByB = b.transport().Counters().bytesSent;
    copyOnB->CmdSay("intruder");
    ASSERT_EQ(log.Messages(Engine::LogType::Warning).size(), 1u);
    EXPECT_NE(log.Messages(Engine::LogType::Warning)[0].find("does not own"), std::string::npos);
    // Flushing first lets a queued command reach the byte counter, so an unchanged count means
    // nothing was queued.
    b.transport().Flush();
    EXPECT_EQ(b.transport().Counters().bytesSent, sentByB);

    // One made by hand is refused by the server.
    log.Clear();
    // Built field by field to get past the ownership check in CmdSay, so that the server's own
    // check is what gets tested.
    CommandMessage forged;
    forged.netId = netId;
    forged.componentIndex = static_cast<std::uint8_t>(copyOnB->ComponentIndex());
    forged.functionHash = RemoteCalls::Hash("CmdSay");
    auto args = NetworkWriterPool::Get();
    RemoteCalls::WriteArguments(*args, std::string("intruder"));
    const auto argBytes = args->ToSpan();
    // ToSpan() only views the pooled writer's buffer, so the bytes are copied into the message.
    forged.payload.assign(argBytes.begin(), argBytes.end());
    b.Send(forged);
    ASSERT_TRUE(StepUntil([&] { return !log.Messages(Engine::LogType::Warning).empty(); }));
    EXPECT_NE(log.Messages(Engine::LogType::Warning)[0].find("without authority"), std::string::npos);
    EXPECT_TRUE(original->calls.empty());
    EXPECT_TRUE(b.isConnected()); // refused, not closed

    // Cleared so that entry 0 below is the new warning and not the last one.
    log.Clear();
    server.SetClientNotReady(*server.Connection(idA));
    // Client a still owns the player, so ownership is no obstacle here. The call is made before
    // another frame runs, straight after the server has changed its state.
    playerA->CmdSay("early");
    ASSERT_TRUE(StepUntil([&] { return !log.Messages(Engine::LogType::Warning).empty(); }));
    EXPECT_NE(log.Messages(Engine::LogType::Warning)[0].find("not ready"), std::string::npos);
    EXPECT_TRUE(original->calls.empty());
}

TEST_F(CallsTest, ClientCallsArriveOnBothChannels) {
    original->RpcShout("reliable", Transport::ReliableChannel);
    original->RpcShout("unreliable", Transport::UnreliableChannel);
    for (auto* client : {&a, &b}) {
        // Waits for the count only. The two channels give no common order, so the lines are looked
        // up with Contains and not compared as a list.
        ASSERT_TRUE(StepUntil([&] { return CopyOn<Record>(*client, netId)->calls.size() == 2; }));
        const auto& calls = CopyOn<Record>(*client, netId)->calls;
        EXPECT_TRUE(Contains(calls, "rpc:reliable"));
        EXPECT_TRUE(Contains(calls, "rpc:unreliable"));
    }
    // A dedicated server runs no client call itself.
    EXPECT_TRUE(original->calls.empty());
}

TEST_F(CallsTest, TargetCallReachesOnlyItsClient) {
    original->TargetWhisper(nullptr, "secret"); // null: the owner
    ASSERT_TRUE(StepUntil([&] { return !playerA->calls.empty(); }));
    // The wait above ends at the first arrival. These extra frames give a second delivery, or one
    // to b, time to show up before the exact comparison.
    StepFrames(5);
    EXPECT_EQ(playerA->calls, (std::vector<std::string>{"target:secret"}));
    EXPECT_TRUE(CopyOn<Record>(b, netId)->calls.empty());
}

// Tries one send and three invocations on the side where they do not belong. Each must log its own
// error and leave the body alone.
TEST_F(CallsTest, GuardsLogOnTheWrongSide) {
    Engine::Testing::LogCapture log;
    playerA->RpcShout("from a client", 0);
    // An empty reader is enough: the side is checked before arguments are read, so the expected
    // errors name the wrong side and not missing text.
    NetworkReader reader;
    RemoteCalls::Invoke(RemoteCallType::ClientRpc, *original, RemoteCalls::Hash("RpcShout"), reader, nullptr);
    RemoteCalls::Invoke(RemoteCallType::TargetRpc, *original, RemoteCalls::Hash("TargetWhisper"), reader,
                        nullptr);
    RemoteCalls::Invoke(RemoteCallType::Command, *playerA, RemoteCalls::Hash("CmdSay"), reader, nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{
                  "RPC Function RpcShout called on client.", "RPC RpcShout called on server.",
                  "TargetRPC TargetWhisper called on server.", "Command CmdSay called on client."}));
    EXPECT_TRUE(original->calls.empty());
    EXPECT_TRUE(playerA->calls.empty());
}

// A command can cross with the object's removal on its way to the server, so an unknown net id is
// no proof of a broken client. It costs a warning, not the link.
TEST_F(CallsTest, CommandForAnUnknownObjectIsRefusedWithoutClosing) {
    Engine::Testing::LogCapture log;
    CommandMessage stray;
    stray.netId = 999999;
    stray.functionHash = RemoteCalls::Hash("CmdSay");
    a.Send(stray);
    ASSERT_TRUE(StepUntil([&] { return !log.Messages(Engine::LogType::Warning).empty(); }));
    EXPECT_EQ(log.Messages(Engine::LogType::Warning)[0],
              "Spawned object not found when handling Command message [netId=999999]");
    EXPECT_TRUE(a.isConnected());
}

// Unlike an unknown net id, a behaviour index that the existing object does not have counts as
// malformed, and the server drops the connection.
TEST_F(CallsTest, MalformedCommandClosesItsSender) {
    Engine::Testing::LogCapture log;
    CommandMessage bad;
    bad.netId = netId;
    bad.componentIndex = 9; // no such behaviour
    a.Send(bad);
    // The client learns of the closing over the link, so its state is awaited; after that the
    // server's side can be checked directly.
    ASSERT_TRUE(StepUntil([&] { return !a.IsActive(); }));
    EXPECT_EQ(server.Connection(idA), nullptr);
    // Its player went with it, on the server and on the other client.
    ASSERT_TRUE(StepUntil([&] { return b.FindSpawned(netId) == nullptr; }));
    EXPECT_EQ(server.FindSpawned(netId), nullptr);
}

using Bytes = std::vector<std::uint8_t>;

// One payload and its outcome. An empty calls list also marks the case as a refusal, and the loops
// below branch on that.
struct ArgumentCase {
    const char* name;
    Bytes payload;
    std::vector<std::string> calls; // what the body recorded: nothing when the arguments do not read
};

// The arguments must use up the payload exactly. In "text cut short" the length byte promises five
// characters and two follow; in "a byte left over" all three values read well, yet the trailing
// zero still makes the whole call invalid. In both, the body must not run with the part that was
// read.
TEST_F(CallsTest, ClientCallArgumentsAreReadWholeBeforeTheBodyRuns) {
    // RpcScore(int points packed zig-zag, bool critical, text who): -3 is 0x05, "ann" is 01 03 'a' 'n' 'n'.
    const std::vector<ArgumentCase> cases = {
        {"whole", {0x05, 0x01, 0x01, 0x03, 'a', 'n', 'n'}, {"score:-3!ann"}},
        {"no arguments", {}, {}},
        {"text cut short", {0x05, 0x01, 0x01, 0x05, 'a', 'n'}, {}},
        {"text missing", {0x05, 0x01}, {}},
        {"a byte left over", {0x05, 0x00, 0x01, 0x03, 'a', 'n', 'n', 0x00}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so the warning count below starts from zero.
        Engine::Testing::LogCapture log;
        playerA->calls.clear();
        RpcMessage call;
        call.netId = netId;
        call.componentIndex = static_cast<std::uint8_t>(original->ComponentIndex());
        call.functionHash = RemoteCalls::Hash("RpcScore");
        call.payload = c.payload;
        // Sent straight through a's connection, so the hand-made payload arrives as it is and only
        // at that client.
        server.Connection(idA)->Send(call);
        // Either outcome ends the wait: a recorded call for a good payload, a log entry for a bad
        // one.
        ASSERT_TRUE(StepUntil([&] { return !playerA->calls.empty() || !log.Entries().empty(); }));
        EXPECT_EQ(playerA->calls, c.calls);
        EXPECT_EQ(log.Messages(Engine::LogType::Warning).size(), c.calls.empty() ? 1u : 0u);
        EXPECT_TRUE(a.isConnected()); // a bad client call is dropped, the link stays
    }
}

// The whole payload is 13 bytes, one for the step and four for each of three floats. The short one
// stops after 9, so z is missing. The same fault that only drops a client call closes the sender
// when it arrives as a command.
TEST_F(CallsTest, CommandArgumentsAreReadWholeBeforeTheBodyRunsOrTheSenderIsClosed) {
    // CmdMove(uint step packed, Vector3 to): 7 is 0x07; 1, 2, 3 are little-endian floats.
    const std::vector<ArgumentCase> cases = {
        {"whole", {0x07, 0, 0, 0x80, 0x3F, 0, 0, 0, 0x40, 0, 0, 0x40, 0x40}, {"move:7@1,2,3"}},
        {"vector cut short", {0x07, 0, 0, 0x80, 0x3F, 0, 0, 0, 0x40}, {}},
    };
    // The sender's player goes with its link; what reached it is kept here.
    std::vector<std::string> calls;
    original->callSink = &calls;
    // The refused case has to stay last: it closes a's link and removes the player, and SetUp does
    // not run again between cases.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        CommandMessage command;
        command.netId = netId;
        command.componentIndex = static_cast<std::uint8_t>(playerA->ComponentIndex());
        command.functionHash = RemoteCalls::Hash("CmdMove");
        command.payload = c.payload;
        a.Send(command);
        if (c.calls.empty()) {
            ASSERT_TRUE(StepUntil([&] { return !a.IsActive(); }));
            EXPECT_EQ(server.Connection(idA), nullptr);
        } else {
            ASSERT_TRUE(StepUntil([&] { return !calls.empty(); }));
            EXPECT_TRUE(a.isConnected());
        }
        // Reads the local list, because in the refused case original points to an object that went
        // with its connection.
        EXPECT_EQ(calls, c.calls);
    }
}

// Host setup: the host client joins the server directly and works on the same object instances,
// while remote connects over loopback and gets its own copies.
class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        SpawnRegistry::Clear();
        recordTemplate = Engine::GameObject::CreateTemplate("Record");
        recordTemplate->AddComponent<NetworkIdentity>();
        recordTemplate->AddComponent<Record>();
        SpawnRegistry::Register("record", recordTemplate);
        thingTemplate = Engine::GameObject::CreateTemplate("Thing");
        thingTemplate->AddComponent<NetworkIdentity>();
        thingTemplate->AddComponent<SyncedDerived>();
        SpawnRegistry::Register("thing", thingTemplate);
        server.SetPlayerTemplate(recordTemplate);
        // Port 0 leaves the choice of a free port to the system; remote then asks the server which
        // one it got.
        ASSERT_TRUE(server.Listen(0));
        ASSERT_TRUE(host.ConnectHost(server));
        ASSERT_TRUE(remote.Connect("127.0.0.1", server.Port()));
        // Both conditions are needed: every listed connection is ready, and there are two of them.
        // Without the count, the host alone could end the wait before remote has joined.
        ASSERT_TRUE(StepUntil([&] {
            for (auto* c : server.Connections()) {
                if (!c->isReady()) {
                    return false;
                }
            }
            return server.Connections().size() == 2;
        }));
    }
    void TearDown() override {
        remote.Disconnect();
        host.Disconnect();
        server.Shutdown();
        // The registries are static and outlive the fixture, so they are emptied to keep templates
        // and call bodies from reaching the next test.
        SpawnRegistry::Clear();
        RemoteCalls::Clear();
    }

    // Declared first, so it is built before the server and clients and destroyed after them.
    Engine::Testing::EngineScope engine;
    Engine::GameObject* recordTemplate = nullptr;
    Engine::GameObject* thingTemplate = nullptr;
    NetworkServer server;
    NetworkClient host;
    NetworkClient remote;
};

TEST_F(HostTest, ClientCallRunsExactlyOnceOnTheSharedInstance) {
    auto* object = Engine::Instantiate(recordTemplate);
    auto* shared = object->GetComponent<Record>();
    server.Spawn(object);
    EXPECT_TRUE(shared->isServer());
    EXPECT_TRUE(shared->isClient());
    // The host's lookup gives the server's own identity, not a copy. A call that ran once for each
    // role would therefore show up twice in the same vector.
    EXPECT_EQ(host.FindSpawned(shared->netId()), shared->netIdentity());
    ASSERT_TRUE(StepUntil([&] { return remote.FindSpawned(shared->netId()) != nullptr; }));

    shared->RpcShout("one", 0);
    shared->RpcShout("two", 1);
    Engine::Application::Step(1.0f / 60.0f); // delivered in this frame's network update, in send order
    EXPECT_EQ(shared->calls, (std::vector<std::string>{"rpc:one", "rpc:two"}));
    // The remote client has its own copy, so further frames must not add to the shared list.
    StepFrames(5);
    EXPECT_EQ(shared->calls.size(), 2u);
    ASSERT_TRUE(StepUntil(
        [&] { return remote.FindSpawned(shared->netId())->GetComponent<Record>()->calls.size() == 2; }));
}

TEST_F(HostTest, ClientCallSentJustBeforeADestroyReachesTheHostOnceBeforeTheDestroy) {
    auto* object = Engine::Instantiate(recordTemplate);
    auto* shared = object->GetComponent<Record>();
    server.Spawn(object);
    // Saved now, since the object is gone by the time the later lookups need its id.
    const std::uint32_t netId = shared->netId();
    ASSERT_TRUE(StepUntil([&] { return remote.FindSpawned(netId) != nullptr; }));
    // An Engine::Ref turns false once its object is destroyed, so it can be tested afterwards
    // where a raw pointer could not.
    Engine::Ref<Record> onRemote = remote.FindSpawned(netId)->GetComponent<Record>();

    Engine::Testing::LogCapture log;
    Engine::Ref<Record> alive = shared;
    std::vector<std::string> calls;
    // The object's own list disappears with it; this one remains to show that the call ran before
    // the destroy.
    shared->callSink = &calls;
    shared->RpcShout("last", 0);
    server.Destroy(object);
    EXPECT_EQ(host.FindSpawned(netId), shared->netIdentity()); // let go in queue order, after the call
    Engine::Application::Step(1.0f / 60.0f);
    EXPECT_FALSE(alive);
    EXPECT_EQ(calls, (std::vector<std::string>{"rpc:last"}));
    EXPECT_EQ(host.FindSpawned(netId), nullptr);
    ASSERT_TRUE(StepUntil([&] { return !onRemote; }));
    EXPECT_TRUE(log.Messages(Engine::LogType::Warning).empty()); // no call for an unknown object anywhere
}

// Each spawn hands out a new net id, so one frame's queue holds a call for the first id, its
// unspawn, the second spawn and a call for the second id, all for one instance. Handled in that
// order, both calls run once.
TEST_F(HostTest, ObjectUnspawnedAndSpawnedAgainInOneFrameGetsEachCallOnce) {
    auto* object = Engine::Instantiate(recordTemplate);
    auto* shared = object->GetComponent<Record>();
    server.Spawn(object);
    const std::uint32_t first = shared->netId();
    shared->RpcShout("before", 0);
    server.UnSpawn(object);
    server.Spawn(object);
    const std::uint32_t second = shared->netId();
    ASSERT_NE(first, second);
    shared->RpcShout("after", 0);
    Engine::Application::Step(1.0f / 60.0f);
    EXPECT_EQ(shared->calls, (std::vector<std::string>{"rpc:before", "rpc:after"}));
    EXPECT_EQ(host.FindSpawned(first), nullptr);
    EXPECT_EQ(host.FindSpawned(second), shared->netIdentity());
    // The first id's unspawn is handled after the object has been spawned again on the server, and
    // must not leave it without its client role.
    EXPECT_TRUE(shared->isClient());
}

// No frame is stepped here: closing the local connection takes effect within the call, and the
// event fires once.
TEST_F(HostTest, ServerClosingTheLocalConnectionStopsTheHostClient) {
    int disconnects = 0;
    host.OnDisconnected().Add([&] { ++disconnects; });
    server.Disconnect(*server.LocalConnection(), "bye");
    EXPECT_FALSE(host.IsActive());
    EXPECT_EQ(disconnects, 1);
    EXPECT_EQ(server.LocalConnection(), nullptr);
    EXPECT_TRUE(remote.isConnected());
}

TEST_F(HostTest, CommandRunsInlineAndSetterCallsTheHookUnderAGuard) {
    host.Send(AddPlayerMessage{});
    ASSERT_TRUE(StepUntil([&] { return host.localPlayer() != nullptr; }));
    auto* player = host.localPlayer()->GetComponent<Record>();
    player->CmdSay("now");
    // Checked without stepping a frame, since the host's command runs inside CmdSay. The sender id
    // 0 is that of the local connection.
    EXPECT_EQ(player->calls, (std::vector<std::string>{"cmd:now@0"}));

    auto* object = Engine::Instantiate(thingTemplate);
    auto* thing = object->GetComponent<SyncedDerived>();
    server.Spawn(object);
    thing->SetHealth(5);
    thing->SetHealth(5);
    // The hook runs on every host write, before the store; the dirty bit only on the change.
    ASSERT_EQ(thing->healthHooks.size(), 2u);
    EXPECT_EQ(thing->healthHooks[0].storedAtCall, 0);
    EXPECT_EQ(thing->healthHooks[1].storedAtCall, 5);
    // Bit 1 is health. No frame has run since the spawn, so the mask still shows what the two
    // writes left.
    EXPECT_EQ(thing->syncVarDirtyBits(), 1u);
    ASSERT_TRUE(StepUntil([&] {
        auto* copy = remote.FindSpawned(thing->netId());
        return copy != nullptr && copy->GetComponent<SyncedDerived>()->health == 5;
    }));
}

} // namespace
} // namespace Netcode
