// A projectile weapon's shooting status: the message's bytes and its seed on both sides, the range mend, and
// when the authority sends it.

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "netcode/NetworkMessage.h"
#include "netcode/NetworkReader.h"
#include "netcode/NetworkWriter.h"
#include "paint/weapons/AssaultWeaponStatusMessage.h"
#include "paint/weapons/WeaponAssaultStatus.h"
#include "paint/weapons/WeaponMessagesManager.h"
#include "paint/weapons/tests/WeaponWorld.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace Vorn::Gameplay::Weapons {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Engine::Vector3;

// Follows a shooting status from its bytes to the listeners that hear it. The message tests
// prepare a message, serialize it and read it back, comparing body, seed and clamped points. The
// sending tests write into MessageToSend, step the world, and count how often listeners are told
// of a new ReceivedMessage. The last tests add a client in the authority's own process, where a
// shot must be heard whatever the order in which client and weapon started.
Bytes Body(const AssaultWeaponStatusMessage& message) {
    Netcode::NetworkWriter writer;
    message.Serialize(writer);
    return writer.ToArray();
}

struct WireCase {
    const char* name;
    std::uint8_t status;
    Vector3 position;
    Vector3 origin;
    // What Serialize writes after PrepareToSend: 14 bytes in the case with barrel 0 set, 8 in the
    // two without it, where the origin is left out.
    Bytes body;
    std::int32_t seed;
};

class AssaultStatusWireTest : public ::testing::TestWithParam<WireCase> {};

TEST_P(AssaultStatusWireTest, TheBodyAndTheSeedAreTheSameForTheWriterAndEveryReader) {
    const WireCase& c = GetParam();
    AssaultWeaponStatusMessage sent;
    sent.controllerId = 3;
    sent.status = c.status;
    sent.position = c.position;
    sent.origin = c.origin;
    // Comes before Body, since it pulls the points into range and sets the seed that is compared
    // below.
    sent.PrepareToSend({});
    EXPECT_EQ(Body(sent), c.body);
    EXPECT_EQ(sent.Seed, c.seed);

    const Bytes body = Body(sent);
    Netcode::NetworkReader reader(body);
    AssaultWeaponStatusMessage received;
    // The receiving side makes no PrepareToSend call: Deserialize alone has to arrive at the
    // writer's seed, or the two sides would draw different spreads.
    received.Deserialize(reader);
    EXPECT_EQ(received.Seed, sent.Seed);
    EXPECT_EQ(received.controllerId, 3);
    EXPECT_EQ(received.status, c.status);
}

INSTANTIATE_TEST_SUITE_P(
    Records, AssaultStatusWireTest,
    ::testing::Values(
        WireCase{"BarrelZeroWithItsOrigin",
                 0x01,
                 {1, 2, 3},
                 {0, 1, 0},
                 {0x03, 0x01, 0x41, 0x00, 0x83, 0x00, 0xc4, 0x00, 0x00, 0x00, 0x41, 0x00, 0x00, 0x00},
                 925465300},
        WireCase{"BarrelTwoHasNoOrigin",
                 0x04,
                 {1, 2, 3},
                 {0, 1, 0},
                 {0x03, 0x04, 0x41, 0x00, 0x83, 0x00, 0xc4, 0x00},
                 751915},
        WireCase{"AllZero", 0x00, {0, 0, 0}, {0, 0, 0}, {0x03, 0x00, 0, 0, 0, 0, 0, 0}, 685193}),
    Super::Testing::CaseName<WireCase>);

TEST(AssaultStatusMessageTest, ItsTypeIdFollowsFromItsName) {
    // Pinned as a number because both ends tell messages apart by it; a peer with another id would
    // not recognise the message.
    EXPECT_EQ(Netcode::MessageId<AssaultWeaponStatusMessage>(), 0x64d9);
}

TEST(AssaultStatusMessageTest, PointsOutsideTheRangeArePulledInAndOnesNotFiniteBecomeTheMuzzle) {
    AssaultWeaponStatusMessage message;
    message.SetWeaponBit(0);
    // One infinite axis replaces the whole point, so 900 and -700 are not clamped here and do not
    // survive: the result is the muzzle (1, 2, 3).
    message.position = {900, -700, std::numeric_limits<float>::infinity()};
    message.origin = {std::numeric_limits<float>::quiet_NaN(), 0, 0};
    message.PrepareToSend({1, 2, 3});
    EXPECT_EQ(message.position, (Vector3{1, 2, 3})) << "a point with one axis not finite is the muzzle";
    EXPECT_EQ(message.origin, (Vector3{1, 2, 3}));
    // With all axes finite each is clamped on its own to 500 either way: 900 becomes 500, -700
    // becomes -500 and 10 stays.
    message.position = {900, -700, 10};
    message.PrepareToSend({1, 2, 3});
    EXPECT_EQ(message.position, (Vector3{500, -500, 10}));

    const Bytes body = Body(message);
    Netcode::NetworkReader reader(body);
    AssaultWeaponStatusMessage received;
    received.Deserialize(reader);
    EXPECT_NEAR(received.position.x, 500.0f, 0.01f) << "the edge, not a wrap to the other side";
    EXPECT_NEAR(received.position.y, -500.0f, 0.01f);
}

using WeaponWorldStatusHost = Testing::WeaponWorld;

class CallbackStatusListener : public Engine::Behaviour, public IWeaponStatusUpdateListener {
    ENGINE_TYPE("Tests.CallbackStatusListener")
public:
    int WeaponStatusOrder() const override { return 999; }
    void OnWeaponStatusUpdated() override {
        // Calling an empty std::function throws, so an update that comes before onUpdate is set is
        // ignored.
        if (onUpdate) {
            onUpdate();
        }
    }
    std::function<void()> onUpdate;
};

/// A dedicated server's weapon with its status: every send to all is also its own receipt.
class AssaultStatusSendTest : public Testing::WeaponWorld {
protected:
    void SetUp() override {
        WeaponWorld::SetUp();
        // Added to the template before ReadyWeapon, so that the weapon made from it has the status
        // as a controller.
        weaponTemplate->AddComponent<WeaponAssaultStatus>();
        weapon = ReadyWeapon(Dragon());
        status = weapon->GetController<WeaponAssaultStatus>();
        ASSERT_NE(status, nullptr);
        heard = Engine::GameObject::Create("listener")->AddComponent<CountingListener>();
        status->AddListener(heard);
    }

    class CountingListener : public Engine::Behaviour, public IWeaponStatusUpdateListener {
        ENGINE_TYPE("Tests.CountingStatusListener")
    public:
        int WeaponStatusOrder() const override { return 999; }
        void OnWeaponStatusUpdated() override { ++count; }
        int count = 0;
    };

    PaintWeapon* weapon = nullptr;
    WeaponAssaultStatus* status = nullptr;
    CountingListener* heard = nullptr;
};

TEST_F(AssaultStatusSendTest, EveryFrameWithABarrelBitGoesOutAndTheReleaseOnce) {
    // Lets the first frame pass, so that a send on starting up is not counted.
    Step();
    const int before = heard->count;
    status->MessageToSend.SetWeaponBit(0);
    Step();
    Step();
    EXPECT_EQ(heard->count - before, 2) << "a shot held over two frames reaches every machine twice";
    EXPECT_TRUE(status->ReceivedMessage.GetWeaponBit(0));
    status->MessageToSend.UnsetAllBits();
    // Five frames after the release add one update, not five: 2 for the held shot plus 1 makes 3.
    for (int i = 0; i < 5; ++i) {
        Step();
    }
    EXPECT_EQ(heard->count - before, 3) << "the release once, then nothing while nothing changes";
    EXPECT_FALSE(status->ReceivedMessage.GetWeaponBit(0));
}

TEST_F(AssaultStatusSendTest, AimAloneGoesToAllOnlyWhenItMovedFarAndNotFasterThanTheInterval) {
    Step();
    const int before = heard->count;
    status->MessageToSend.position = {40, 0, 0};
    Step();
    EXPECT_EQ(heard->count, before) << "40 m on one axis is within the threshold";
    status->MessageToSend.position = {60, 0, 0};
    Step();
    EXPECT_EQ(heard->count, before + 1);
    // 60 m from the point last sent, which is far enough, so the interval is what holds it back.
    status->MessageToSend.position = {120, 0, 0};
    Step();
    EXPECT_EQ(heard->count, before + 1) << "within the interval of the last send";
    StepUntil([&] { return Engine::Time::time() > status->nextSendToAllTime; }, 10);
    Step();
    EXPECT_EQ(heard->count, before + 2);
}

TEST_F(AssaultStatusSendTest, ABotsWeaponNeverSendsToAnOwnerAndTheStatusSaysWhetherItFocuses) {
    for (int i = 0; i < 10; ++i) {
        // Moves one metre a frame and ends 9 m from the start, while the time of the next send to
        // an owner stays untouched.
        status->MessageToSend.position = {static_cast<float>(i), 0, 0};
        Step();
    }
    EXPECT_FLOAT_EQ(status->nextSendToOwnerTime, 0.0f) << "nobody's own client to send to";
    EXPECT_FALSE(status->IsFocusing());
    // No step follows, so the focus can come only from MessageToSend; ReceivedMessage has not
    // changed.
    status->MessageToSend.SetFocusBit();
    EXPECT_TRUE(status->IsFocusing()) << "on the authority, the record it writes";
}

TEST_F(AssaultStatusSendTest, AReceivedStatusIsReadAndHeard) {
    AssaultWeaponStatusMessage message;
    message.controllerId = 1;
    message.SetWeaponBit(1).SetFocusBit();
    message.PrepareToSend({});
    const int before = heard->count;
    // Handed over directly, and the listener is called within OnMessage, with no step between.
    status->OnMessage(message);
    EXPECT_EQ(heard->count, before + 1);
    EXPECT_EQ(status->ReceivedMessage.status, message.status);
    EXPECT_EQ(status->ReceivedMessage.Seed, message.Seed);
}

TEST_F(WeaponWorldStatusHost, AHostsClientStartedAfterTheArenaHearsItsShotsAndStaysConnected) {
    // The arena's message manager wakes before the phone starts hosting, as a local match loads.
    Engine::GameObject::Create("messages")->AddComponent<WeaponMessagesManager>();
    BecomeHost();
    weaponTemplate->AddComponent<WeaponAssaultStatus>();
    PaintWeapon* weapon = ReadyWeapon(Dragon());
    auto* status = weapon->GetController<WeaponAssaultStatus>();
    // Capturing starts after the set-up, so the warnings looked for are those of the shot itself.
    const Engine::Testing::LogCapture log;
    status->MessageToSend.SetWeaponBit(0);
    Step();
    status->MessageToSend.UnsetAllBits();
    EXPECT_TRUE(StepUntil([&] { return status->ReceivedMessage.GetWeaponBit(0); }, 5))
        << "the shot reached the host's own client";
    Step();
    EXPECT_TRUE(hostClient.isConnected());
    EXPECT_TRUE(log.Messages(Engine::LogType::Warning).empty()) << ::testing::PrintToString(log.Lines());
}

TEST_F(WeaponWorldStatusHost, AnAuthorityHearsEachOfItsShotsOnceWhenItsProcessClientStartsBeforeOrAfterOrLeaves) {
    // A client in the authority's process that started before the weapon was ready hands the record back
    // to it; one started after lists only its own copy, so the authority hears its own send.
    struct Case {
        const char* name;
        bool clientFirst;
        bool clientLeaves;
    };
    const Case cases[] = {{"client started first", true, false},
                          {"client started after the weapon", false, false},
                          {"client started first and gone", true, true}};
    weaponTemplate->AddComponent<WeaponAssaultStatus>();
    Engine::GameObject::Create("messages")->AddComponent<WeaponMessagesManager>();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        if (row.clientFirst) {
            // A failed ASSERT inside Connect would leave just that function; the macro ends the
            // test as well.
            ASSERT_NO_FATAL_FAILURE(Connect(a));
            WeaponMessagesManager::Inst()->EnsureClientHandler();
        }
        PaintWeapon* weapon = ReadyWeapon(Dragon());
        auto* status = weapon->GetController<WeaponAssaultStatus>();
        ASSERT_NE(status, nullptr);
        if (!row.clientFirst) {
            ASSERT_NO_FATAL_FAILURE(Connect(a));
            WeaponMessagesManager::Inst()->EnsureClientHandler();
        }
        if (row.clientLeaves) {
            a.Disconnect();
            Step();
        }
        int heard = 0;
        bool shotHeard = false;
        auto* listener = Engine::GameObject::Create("listener")->AddComponent<CallbackStatusListener>();
        listener->onUpdate = [&] {
            ++heard;
            // Kept once true, because the release overwrites ReceivedMessage with the bit cleared
            // soon afterwards.
            shotHeard = shotHeard || status->ReceivedMessage.GetWeaponBit(0);
        };
        status->AddListener(listener);
        status->MessageToSend.SetWeaponBit(0);
        // One frame with the bit set gives one shot record and the next frame carries the release,
        // so two updates are expected. A third would mean that the authority heard both its own
        // send and the copy handed back by the client.
        Step();
        status->MessageToSend.UnsetAllBits();
        for (int i = 0; i < 10; ++i) {
            Step();
        }
        EXPECT_TRUE(shotHeard) << "the authority flies its own shot";
        EXPECT_EQ(heard, 2) << "the shot and its release, each once";
        // The callback refers to variables of this loop pass, so it has to be removed before they
        // go.
        status->RemoveListener(listener);
        // The next case must begin without a client; in the last case it has already left.
        if (!row.clientLeaves) {
            a.Disconnect();
            Step();
        }
    }
}

} // namespace
} // namespace Vorn::Gameplay::Weapons
