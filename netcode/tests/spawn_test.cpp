/*
 * Spawns, changes and destroys networked objects on a server and checks what its connected clients
 * end up holding. A test typically instantiates a template, passes it to Spawn, and steps frames
 * until the clients' copies, looked up by netId, reach the expected state. The copies record their
 * hooks and dictionary events, so the tests can check how often and in what order changes arrived
 * as well as the final values. Since nothing reaches a client until frames are stepped, client
 * checks follow a StepUntil, while server-side results can be read at once.
 */
#include "NetWorld.h"
#include "engine/core/Find.h"
#include "engine/core/Time.h"
#include "netcode/AuthoritySide.h"
#include "netcode/NetworkMessages.h"

namespace Netcode {
namespace {

using Testing::NetWorld;
using Testing::Record;
using Testing::StepFrames;
using Testing::StepUntil;
using Testing::SyncedDerived;

class SpawnTest : public NetWorld {};

/// Notes at its wake which side of its object it is on, as controllers that strip themselves do.
class SideAtWake : public Engine::Behaviour {
    ENGINE_TYPE("Tests.SideAtWake")
public:
    // The answer is stored because the test needs the one given during Awake, when a component
    // would decide whether to strip itself. Asking again after the spawn could hide a wrong answer
    // at wake.
    void Awake() override { authorityAtWake = AuthoritySide(*this); }
    bool authorityAtWake = false;
};

// Server, host and two remote clients live in one process here, so the side has to be decided per
// object and cannot be a global fact. The host works on the server's own object, while a and b
// each build a copy.
TEST_F(SpawnTest, CopiesMadeFromSpawnMessagesAreTheClientsSideBesideTheirServer) {
    // Part of the object below its identity too: the weapons' controllers sit on children.
    Engine::GameObject::CreateTemplate("Thing part", thingTemplate->transform())->AddComponent<SideAtWake>();
    // Both components go onto the template before Instantiate, so the server's object and each
    // client's copy carry two: one beside the identity and one on the child.
    thingTemplate->AddComponent<SideAtWake>();
    NetworkClient host;
    ASSERT_TRUE(host.ConnectHost(server));
    auto* object = Engine::Instantiate(thingTemplate);
    ASSERT_TRUE(server.Spawn(object));
    const std::uint32_t netId = object->GetComponent<NetworkIdentity>()->netId();
    ASSERT_TRUE(StepUntil([&] { return CopyOn<SideAtWake>(a, netId) && CopyOn<SideAtWake>(b, netId); }));
    struct Seen {
        const char* name;
        NetworkIdentity* identity;
        bool authority;
    };
    const Seen seen[] = {
        {"the server's, shared with the host", object->GetComponent<NetworkIdentity>(), true},
        {"client a's copy", a.FindSpawned(netId), false},
        {"client b's copy", b.FindSpawned(netId), false},
    };
    // The same pointer, not just the same netId: the host makes no copy of its own.
    EXPECT_EQ(host.FindSpawned(netId), seen[0].identity);
    for (const Seen& s : seen) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(s.identity->isClientCopy(), !s.authority);
        // Two are required before the loop, since an empty result would let the checks inside it
        // pass without testing anything.
        const auto sides = s.identity->gameObject()->GetComponentsInChildren<SideAtWake>(true);
        ASSERT_EQ(sides.size(), 2u);
        for (const SideAtWake* side : sides) {
            EXPECT_EQ(side->authorityAtWake, s.authority) << "at its wake";
            EXPECT_EQ(AuthoritySide(*side), s.authority) << "once spawned";
        }
    }
    // Read after the copies were made, so the mark for a copy in the making must have been taken
    // down again. Left up, it would still be set when the server makes its next object.
    EXPECT_FALSE(NetworkClient::MakingCopy());
    host.Disconnect();
}

// The fields are set before Spawn, so they travel with the spawn itself and the copies must hold
// them as soon as they can be found. No later delta is waited for.
TEST_F(SpawnTest, FieldsSetBeforeTheSpawnArriveWholeOnBothClients) {
    auto* object = Engine::Instantiate(thingTemplate);
    auto* original = object->GetComponent<SyncedDerived>();
    original->SetHealth(42);
    original->SetLabel("crate");
    original->SetSpeed(2.5f);
    // 70000 does not fit in 16 bits, so a target cut to that width would arrive as 4464.
    original->SetTarget(70000);
    std::vector<NetworkIdentity*> spawnedOnServer, spawnedOnA;
    server.OnSpawned().Add([&](NetworkIdentity* identity) { spawnedOnServer.push_back(identity); });
    a.OnSpawned().Add([&](NetworkIdentity* identity) { spawnedOnA.push_back(identity); });
    ASSERT_TRUE(server.Spawn(object));
    const std::uint32_t netId = object->GetComponent<NetworkIdentity>()->netId();
    ASSERT_NE(netId, 0u);
    // Checked with no frame stepped in between: the server raises OnSpawned inside Spawn. Client
    // a's list can only be compared after the wait below.
    EXPECT_EQ(spawnedOnServer, (std::vector<NetworkIdentity*>{object->GetComponent<NetworkIdentity>()}));

    ASSERT_TRUE(
        StepUntil([&] { return CopyOn<SyncedDerived>(a, netId) && CopyOn<SyncedDerived>(b, netId); }));
    for (auto* client : {&a, &b}) {
        auto* copy = CopyOn<SyncedDerived>(*client, netId);
        EXPECT_NE(copy, original); // each client has its own copy
        EXPECT_EQ(copy->health, 42);
        EXPECT_EQ(copy->label, "crate");
        EXPECT_EQ(copy->speed, 2.5f);
        EXPECT_EQ(copy->target, 70000u);
        EXPECT_TRUE(copy->isClient());
        EXPECT_FALSE(copy->isServer());
        // One hook call for the initial state, made while the fresh copy still held 0; 42 was
        // stored after the hook returned.
        ASSERT_EQ(copy->healthHooks.size(), 1u);
        EXPECT_EQ(copy->healthHooks[0].storedAtCall, 0);
    }
    EXPECT_EQ(spawnedOnA, (std::vector<NetworkIdentity*>{a.FindSpawned(netId)}));
    EXPECT_TRUE(original->isServer());
    EXPECT_FALSE(original->isClient());
    EXPECT_NE(CopyOn<SyncedDerived>(a, netId), CopyOn<SyncedDerived>(b, netId));
}

TEST_F(SpawnTest, AChangedFieldReachesBothClientsWithItsHookBeforeTheStore) {
    auto* object = Engine::Instantiate(thingTemplate);
    auto* original = object->GetComponent<SyncedDerived>();
    original->SetHealth(10);
    server.Spawn(object);
    const std::uint32_t netId = original->netId();
    ASSERT_TRUE(
        StepUntil([&] { return CopyOn<SyncedDerived>(a, netId) && CopyOn<SyncedDerived>(b, netId); }));

    // Changed only once both copies exist. Otherwise 11 could travel in the spawn state, and the
    // separate delta with its second hook would not be seen. It also lets the wait below use the
    // copies without a null check.
    original->SetHealth(11);
    ASSERT_TRUE(StepUntil([&] {
        return CopyOn<SyncedDerived>(a, netId)->health == 11 && CopyOn<SyncedDerived>(b, netId)->health == 11;
    }));
    for (auto* client : {&a, &b}) {
        const auto& hooks = CopyOn<SyncedDerived>(*client, netId)->healthHooks;
        // The first entry comes from the spawn state (10), the second from the delta. The second
        // saw 10 still stored when it was called with 11.
        ASSERT_EQ(hooks.size(), 2u);
        EXPECT_EQ(hooks[1].value, 11);
        EXPECT_EQ(hooks[1].storedAtCall, 10);
    }

    // An unchanged value sends nothing: no dirty bit, and the clients see no further state.
    original->SetHealth(11);
    EXPECT_FALSE(original->HasChanges());
    // Taken after the unchanged set, so the difference below covers just the five frames that
    // follow.
    const auto sent = server.transport().Counters().bytesSent;
    StepFrames(5);
    // Only the small time answers may have gone out, never an object state of this size or more.
    EXPECT_LT(server.transport().Counters().bytesSent - sent, 64u);
    EXPECT_EQ(CopyOn<SyncedDerived>(a, netId)->healthHooks.size(), 2u);
}

// Health changes in every frame, four times as often as the send rate allows, so several changes
// have to be merged into one delta. The hook count on the copy stands for the number of deltas
// received.
TEST_F(SpawnTest, DirtyStateGoesOutAtTheTickRate) {
    auto* object = Engine::Instantiate(thingTemplate);
    auto* original = object->GetComponent<SyncedDerived>();
    server.Spawn(object);
    const std::uint32_t netId = original->netId();
    ASSERT_TRUE(StepUntil([&] { return CopyOn<SyncedDerived>(a, netId) != nullptr; }));
    // 24 frames of 1/120 s with a change in each: 0.2 s at 30 sends per second is at most 7 deltas.
    for (int frame = 1; frame <= 24; ++frame) {
        original->SetHealth(static_cast<std::uint8_t>(frame));
        Engine::Application::Step(1.0f / 120.0f);
    }
    // Waits for the last value before counting, so that deltas still under way are not missed.
    ASSERT_TRUE(StepUntil([&] { return CopyOn<SyncedDerived>(a, netId)->health == 24; }));
    const auto hooks = CopyOn<SyncedDerived>(a, netId)->healthHooks.size();
    // 0.2 s at 30 a second is 6 sends. The range leaves room for where the frames fall against the
    // tick, yet a send in every frame would give about 24 and fail.
    EXPECT_GE(hooks, 5u);
    EXPECT_LE(hooks, 8u);
}

// Two jittered frames can be shorter than 1/30 s: at worst 2 × 12.7 = 25.4 ms. If each late send
// restarted the full interval, the wait would often stretch to a third frame and the rate would
// sink below 30, which is what the long run would reveal.
TEST_F(SpawnTest, AtSixtyFramesASecondWithJitterABehaviourGetsThirtyDeltasASecond) {
    auto* object = Engine::Instantiate(thingTemplate);
    auto* original = object->GetComponent<SyncedDerived>();
    server.Spawn(object);
    const std::uint32_t netId = original->netId();
    ASSERT_TRUE(StepUntil([&] { return CopyOn<SyncedDerived>(a, netId) != nullptr; }));
    const auto hooksBefore = CopyOn<SyncedDerived>(a, netId)->healthHooks.size();
    // Ten seconds of frames of 1/60 s give or take 4 ms, from a fixed sequence; a change in every one.
    std::uint32_t seed = 12345;
    double seconds = 0.0;
    for (int frame = 1; frame <= 600; ++frame) {
        // Unsigned arithmetic wraps by definition, so the sequence is the same on every run and
        // platform.
        seed = seed * 1664525u + 1013904223u;
        // The upper 24 bits divided by 2^24 give a value from 0 up to but not including 1. Less a
        // half and times 0.008, that is -4 ms up to almost +4 ms.
        const double jitter = (static_cast<double>(seed >> 8) / 16777216.0 - 0.5) * 0.008;
        const auto delta = static_cast<float>(1.0 / 60.0 + jitter);
        // Sums the float actually handed to Step, so the expected count rests on the time the
        // engine was given, not on a nominal ten seconds.
        seconds += delta;
        // Runs through 1 to 200 and starts over. Neighbouring frames always differ, so each one
        // makes the field dirty, and 255 does not occur before the final value.
        original->SetHealth(static_cast<std::uint8_t>(frame % 200 + 1));
        Engine::Application::Step(delta);
    }
    original->SetHealth(255); // a last value, so the copy can tell that everything has arrived
    ASSERT_TRUE(StepUntil([&] { return CopyOn<SyncedDerived>(a, netId)->health == 255; }));
    // Leaves out the hooks from before the run and the one for the closing 255.
    const auto deltas = CopyOn<SyncedDerived>(a, netId)->healthHooks.size() - hooksBefore - 1;
    // The tolerance is one delta per second: about 300 give or take 10 for the ten seconds.
    EXPECT_NEAR(static_cast<double>(deltas), 30.0 * seconds, seconds);
}

// The messages are built by hand and sent straight to client a, since a regular Spawn would write
// a well-formed state. Refusing whole means that neither a spawned entry nor a half-filled copy
// remains.
TEST_F(SpawnTest, ASpawnWhoseStateCannotBeReadIsRefusedWholeAndClosesTheLink) {
    // The thing's state: one part (SyncedDerived: health byte, label text, speed float, target packed).
    struct Case {
        const char* name;
        std::vector<std::uint8_t> state;
    };
    // The first byte is the part's length. In the first case it rightly says 4, but the label
    // inside claims 5 bytes and has one. In the second it says 9 with 2 bytes left. In the third
    // the 7 bytes read well, and the 0x63 after them is the fault.
    const std::vector<Case> cases = {
        {"label cut short", {0x04, 0x2A, 0x01, 0x05, 'a'}},
        {"part longer than the state", {0x09, 0x2A, 0x00}},
        {"bytes after the part", {0x07, 0x2A, 0x00, 0, 0, 0, 0, 0x00, 0x63}},
    };
    NetworkConnectionToClient* toA = ConnectionOf(a);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Counted before the message goes out, as client b and earlier cases share the same world
        // and the total alone would say nothing.
        const auto copiesBefore = Engine::FindObjectsOfType<SyncedDerived>(true).size();
        SpawnMessage spawn;
        spawn.netId = 4000;
        spawn.assetId = "thing";
        spawn.payload = c.state;
        toA->Send(spawn);
        ASSERT_TRUE(StepUntil([&] { return !a.IsActive(); }));
        EXPECT_EQ(a.FindSpawned(4000), nullptr);
        // One more frame before counting, so that a copy whose destruction waits for the end of a
        // frame is gone as well.
        StepFrames(1);
        EXPECT_EQ(Engine::FindObjectsOfType<SyncedDerived>(true).size(), copiesBefore);
        // The refusal closed the link, so the next case needs a new one. Waiting for two ready
        // clients makes sure the server has taken it in before its connection list is read.
        ASSERT_TRUE(a.Connect("127.0.0.1", server.Port()));
        ASSERT_TRUE(StepUntil([&] { return ReadyCount() == 2; }));
        toA = server.Connections().back(); // the newest connection
    }
}

// A pending change can reach a joining client twice: inside the full state and again as a delta.
// The joiner must skip the operations its full state already held, while client a, there from the
// start, needs them all.
TEST_F(SpawnTest, ALateJoinerGetsNoEventsForTheFullStateNorItsChangesAgain) {
    auto* object = Engine::Instantiate(recordTemplate);
    auto* original = object->GetComponent<Record>();
    original->data.Set("name", "ann");
    server.Spawn(object);
    const std::uint32_t netId = original->netId();
    ASSERT_TRUE(StepUntil([&] { return CopyOn<Record>(a, netId) != nullptr; }));
    // The next change waits in the record while a third client joins: its full state holds it.
    original->syncInterval = 1000.0f;
    // With the last sync set to now and an interval of 1000 s, the next send is far beyond the
    // test's run, so the red skin stays unsent while the third client joins.
    original->lastSyncTime = Engine::Time::realtimeSinceStartupAsDouble();
    original->data.Set("skin", "red");
    NetworkClient late;
    ASSERT_TRUE(late.Connect("127.0.0.1", server.Port()));
    ASSERT_TRUE(StepUntil([&] { return CopyOn<Record>(late, netId) != nullptr; }));
    EXPECT_TRUE(CopyOn<Record>(late, netId)->dataChanges.empty());
    // The items match although no event was raised, so the red skin came with the full state.
    EXPECT_EQ(CopyOn<Record>(late, netId)->data.Items(), original->data.Items());

    original->data.Set("skin", "blue");
    // An interval of 0 makes the record due at once, and both waiting operations, red and blue, go
    // out.
    original->syncInterval = 0.0f;
    ASSERT_TRUE(StepUntil([&] {
        return CopyOn<Record>(a, netId)->dataChanges.size() == 2 &&
               !CopyOn<Record>(late, netId)->dataChanges.empty();
    }));
    // Extra frames give an unwanted repeat time to arrive before the lists are compared.
    StepFrames(3);
    // In the recorded texts 0 marks a new key and 3 a new value for an existing key. Client a sees
    // both steps; the late one sees just the blue, as an overwrite of the red it already held.
    EXPECT_EQ(CopyOn<Record>(a, netId)->dataChanges, (std::vector<std::string>{"0:skin=red", "3:skin=blue"}));
    EXPECT_EQ(CopyOn<Record>(late, netId)->dataChanges, (std::vector<std::string>{"3:skin=blue"}));
    EXPECT_EQ(CopyOn<Record>(late, netId)->data.Items(), original->data.Items());
    late.Disconnect();
}

TEST_F(SpawnTest, DictionaryChangesArriveInOrder) {
    auto* object = Engine::Instantiate(recordTemplate);
    auto* original = object->GetComponent<Record>();
    original->data.Set("name", "ann");
    server.Spawn(object);
    const std::uint32_t netId = original->netId();
    ASSERT_TRUE(StepUntil([&] { return CopyOn<Record>(a, netId) && CopyOn<Record>(b, netId); }));
    EXPECT_EQ(CopyOn<Record>(a, netId)->data.Get("name").value_or(""), "ann");

    // No frame is stepped between these operations, so they wait together. The skin is added and
    // removed again before anything is sent, yet both events must arrive: the list carries
    // operations, not the difference between two states.
    original->data.Set("skin", "red");
    original->data.Set("name", "bob");
    original->data.Remove("skin");
    original->data.Set("name", "bob"); // unchanged: nothing recorded
    original->data.Set("lvl", "3");
    // The full state raised no events; the operations after the spawn arrive in order.
    const std::vector<std::string> expected = {"0:skin=red", "3:name=bob", "2:skin=red", "0:lvl=3"};
    // Waiting for the count first means a wrong order or text shows up in the comparison below
    // instead of as a timeout.
    ASSERT_TRUE(StepUntil([&] {
        return CopyOn<Record>(a, netId)->dataChanges.size() == expected.size() &&
               CopyOn<Record>(b, netId)->dataChanges.size() == expected.size();
    }));
    EXPECT_EQ(CopyOn<Record>(a, netId)->dataChanges, expected);
    EXPECT_EQ(CopyOn<Record>(b, netId)->dataChanges, expected);
    EXPECT_EQ(CopyOn<Record>(b, netId)->data.Items(), original->data.Items());
}

TEST_F(SpawnTest, DestroyThroughTheNetworkRemovesEveryCopy) {
    auto* object = Engine::Instantiate(thingTemplate);
    server.Spawn(object);
    const std::uint32_t netId = object->GetComponent<NetworkIdentity>()->netId();
    ASSERT_TRUE(
        StepUntil([&] { return CopyOn<SyncedDerived>(a, netId) && CopyOn<SyncedDerived>(b, netId); }));
    // A Ref turns false when its object is destroyed, so the wait below can test the copy itself
    // as well as the client's table. A plain pointer would dangle.
    Engine::Ref<SyncedDerived> copyA = CopyOn<SyncedDerived>(a, netId);
    server.Destroy(object);
    EXPECT_EQ(server.FindSpawned(netId), nullptr);
    ASSERT_TRUE(StepUntil(
        [&] { return !copyA && a.FindSpawned(netId) == nullptr && b.FindSpawned(netId) == nullptr; }));
}

// 70 batches of 1000 take 70000 ids, more than the 65536 values of 16 bits, so the low half passes
// the keeper's at least once. If the keeper had id 1, then 65537 would have to be skipped.
TEST_F(SpawnTest, NetIdsKeepTheirLow16BitsUniqueAmongLiveObjects) {
    // A long-lived object holds a low 16-bit value; ids that would repeat it are skipped when they wrap.
    auto* keeper = Engine::Instantiate(thingTemplate);
    server.Spawn(keeper);
    const auto keptLow =
        static_cast<std::uint16_t>(keeper->GetComponent<NetworkIdentity>()->netId() & 0xFFFF);
    for (int i = 0; i < 70000; i += 1000) {
        std::vector<Engine::GameObject*> batch;
        for (int k = 0; k < 1000; ++k) {
            batch.push_back(Engine::Instantiate(thingTemplate));
            server.Spawn(batch.back());
            const auto id = batch.back()->GetComponent<NetworkIdentity>()->netId();
            ASSERT_NE(static_cast<std::uint16_t>(id & 0xFFFF), keptLow);
            // A low half of zero is skipped as well, so 65536 is not handed out.
            ASSERT_NE(static_cast<std::uint16_t>(id & 0xFFFF), 0);
        }
        for (auto* object : batch) {
            // UnSpawn takes the object off the network but leaves it alive, so it is destroyed
            // separately and in that order. Clearing each batch keeps about a thousand objects
            // alive rather than 70000.
            server.UnSpawn(object);
            Engine::Object::DestroyImmediate(object);
        }
    }
}

// The server accepts the object and gives it a netId; it is the client that finds no template for
// the asset id. Unlike a state that cannot be read, this leaves the connection open.
TEST_F(SpawnTest, UnknownAssetIdIsRefusedWithALogLine) {
    Engine::Testing::LogCapture log;
    auto* object = Engine::GameObject::Create("unregistered");
    object->AddComponent<NetworkIdentity>()->SetAssetId("nobody-knows");
    server.Spawn(object);
    const std::uint32_t netId = object->GetComponent<NetworkIdentity>()->netId();
    ASSERT_TRUE(StepUntil([&] { return !log.Messages(Engine::LogType::Error).empty(); }));
    EXPECT_EQ(a.FindSpawned(netId), nullptr);
    EXPECT_TRUE(a.isConnected());
}

} // namespace
} // namespace Netcode
