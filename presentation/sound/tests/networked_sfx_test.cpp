// The networked sound player: the packing of positions (rounding to even, the wrap past the bounds), the
// calls' bytes, the refusals on either side, and the arena's instance serving the hero code's hazards.

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "hero/NetworkedSFX.h"
#include "netcode/NetworkReader.h"
#include "netcode/NetworkWriter.h"
#include "presentation/sound/NetworkedSFX.h"
#include "presentation/sound/tests/SoundMatchWorld.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Sound {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A coordinate in metres and the byte it must become between bounds of -350 and 350.
struct AxisCase {
    const char* name;
    float value;
    std::uint8_t packed;
};

class PackAxisTest : public ::testing::TestWithParam<AxisCase> {};

TEST_P(PackAxisTest, TheDefaultHorizontalBoundsGiveTheByte) {
    EXPECT_EQ(NetworkedSFX::PackAxis(GetParam().value, -350.0f, 350.0f), GetParam().packed);
}

// The byte is (value + 350) / 700 * 255, rounded. Zero gives 127.5, which goes to the even 128.
// 352 gives about 255.7, rounds to 256 and wraps to 0, while -352 gives about -0.7, rounds to -1
// and wraps to 255. The huge values do not fit an integer, where a plain cast would be undefined,
// so a result of 0 is pinned for them.
INSTANTIATE_TEST_SUITE_P(
    Axes, PackAxisTest,
    ::testing::Values(AxisCase{"Centre", 0.0f, 128}, AxisCase{"LowBound", -350.0f, 0},
                      AxisCase{"HighBound", 350.0f, 255}, AxisCase{"JustPastHighWraps", 352.0f, 0},
                      AxisCase{"PastLowWraps", -352.0f, 255}, AxisCase{"FarOffStaysDefined", 1.0e30f, 0},
                      AxisCase{"FarOffBelow", -1.0e30f, 0}),
    [](const ::testing::TestParamInfo<AxisCase>& row) { return std::string(row.param.name); });

// Packing loses precision: 128 / 255 * 700 - 350 is about 1.37, not the 0 that was packed. The
// vertical range is only -50 to 50, so there the error is about 0.20. The two ends, 0 and 255,
// come back exactly.
TEST(NetworkedSFXPacking, TheCentreUnpacksToTheNearestStep) {
    NetworkedSFX sfx;
    const Engine::Vector3 v = sfx.Unpack(128, 128, 128);
    EXPECT_NEAR(v.x, 1.37f, 0.01f);
    EXPECT_NEAR(v.y, 0.20f, 0.01f);
    EXPECT_NEAR(v.z, 1.37f, 0.01f);
    EXPECT_EQ(sfx.Unpack(0, 0, 0), Engine::Vector3(-350.0f, -50.0f, -350.0f));
    EXPECT_EQ(sfx.Unpack(255, 255, 255), Engine::Vector3(350.0f, 50.0f, 350.0f));
}

class NetworkedSFXWorld : public Testing::SoundMatchWorld {
protected:
    void SetUp() override {
        SoundMatchWorld::SetUp();
        // The hero code's player is reached through static calls and remembers what it played, so
        // it is reset around each test to keep one test's sounds out of the next.
        Character::NetworkedSFX::Reset();
    }
    void TearDown() override {
        SoundMatchWorld::TearDown();
        Character::NetworkedSFX::Reset();
    }

    /// The brawl with client `a` connected and the call captured there; the authority's copy.
    NetworkedSFX* Started(const std::string& call) {
        // The order matters: the brawl must run before a client can join it, and the capture is
        // placed on that client before the caller plays anything.
        StartBrawl();
        Connect(a);
        CaptureOnA(call);
        NetworkedSFX* sfx = ServerCopy<NetworkedSFX>();
        EXPECT_NE(sfx, nullptr);
        return sfx;
    }
    // Also used for the opposite check: when nothing should arrive, the 40 steps run out in full
    // before false is returned.
    bool Arrived(std::size_t count) {
        return StepUntil([&] { return captured.size() >= count; }, 40);
    }
};

TEST_F(NetworkedSFXWorld, TheCallsCarryTheIdPackedAndThePositionInThreeBytes) {
    NetworkedSFX* sfx = Started("RpcPlay");
    ASSERT_NE(sfx, nullptr);
    sfx->Play(200);
    ASSERT_TRUE(Arrived(1));
    // The id is zigzag-coded and then packed: 200 becomes 400, which is over 240 and takes two
    // bytes, 0xF1 and 400 - 240 = 0xA0.
    EXPECT_EQ(captured.front(), (Bytes{0xF1, 0xA0}));

    // Emptied because the checks read the first captured call, which would still be the one from
    // the call without a position.
    captured.clear();
    CaptureOnA("RpcPlayAtPosition");
    sfx->Play(5, Engine::Vector3(0.0f, 0.0f, 0.0f));
    ASSERT_TRUE(Arrived(1));
    // Id 5 becomes 10 and fits one byte. Each zero coordinate packs to 128, or 0x80.
    EXPECT_EQ(captured.front(), (Bytes{0x0A, 0x80, 0x80, 0x80}));
}

TEST_F(NetworkedSFXWorld, TheArenaInstanceSendsTheHazardsSoundsOfTheHeroCode) {
    Started("RpcPlayAtPosition");
    Character::NetworkedSFX::Play(7, Engine::Vector3(350.0f, -50.0f, -350.0f));
    ASSERT_TRUE(Arrived(1));
    // Id 7 becomes 14, or 0x0E. Then x at its upper bound gives 0xFF, while y and z at their lower
    // bounds give 0x00 each.
    EXPECT_EQ(captured.front(), (Bytes{0x0E, 0xFF, 0x00, 0x00}));
    EXPECT_TRUE(Character::NetworkedSFX::Inst().played.empty()) << "sent, not only remembered";
}

// Only x varies, so a single bad coordinate is enough to have the position refused.
struct RefusalCase {
    const char* name;
    std::int32_t identityId;
    float x;
    const char* error;
};

class NetworkedSFXRefusalTest : public NetworkedSFXWorld,
                                public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(NetworkedSFXRefusalTest, TheAuthorityLogsAndSendsNothing) {
    const RefusalCase& c = GetParam();
    NetworkedSFX* sfx = Started("RpcPlayAtPosition");
    ASSERT_NE(sfx, nullptr);
    Engine::Testing::LogCapture log;
    sfx->Play(c.identityId, Engine::Vector3(c.x, 0.0f, 0.0f));
    EXPECT_FALSE(Arrived(1));
    // Comparing the whole list means exactly one error, with no second message from a later check.
    EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{c.error});
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, NetworkedSFXRefusalTest,
    ::testing::Values(
        RefusalCase{"NoIdentity", 0, 0.0f, "Sound identityId is null"},
        RefusalCase{"NotANumber", 5, std::numeric_limits<float>::quiet_NaN(), "Sound position is not finite"},
        RefusalCase{"Infinite", 5, std::numeric_limits<float>::infinity(), "Sound position is not finite"}),
    [](const ::testing::TestParamInfo<RefusalCase>& row) { return std::string(row.param.name); });

TEST_F(NetworkedSFXWorld, AClientsCopyRefusesToPlayAndSendsNothing) {
    NetworkedSFX* served = Started("RpcPlay");
    // The client's copy appears some steps after the connection, so it is awaited before it is
    // fetched and used.
    ASSERT_TRUE(StepUntil([&] { return CopyOnA(served) != nullptr; }, 40));
    NetworkedSFX* copy = CopyOnA(served);
    Engine::Testing::LogCapture log;
    copy->Play(200);
    copy->Play(200, Engine::Vector3(0.0f, 0.0f, 0.0f));
    // One warning for each overload, so both the call with a position and the one without are
    // refused.
    EXPECT_EQ(log.Messages(Engine::LogType::Warning).size(), 2u);
    EXPECT_FALSE(Arrived(1));
}

TEST_F(NetworkedSFXWorld, ACallRunWhereNoClientIsLogsAndPlaysNothing) {
    // No client connects here. The calls are invoked directly on the authority's copy, as if they
    // had come in over the network.
    StartBrawl();
    NetworkedSFX* sfx = ServerCopy<NetworkedSFX>();
    ASSERT_NE(sfx, nullptr);
    Engine::Testing::LogCapture log;
    for (const char* call : {"RpcPlay", "RpcPlayAtPosition"}) {
        Netcode::NetworkWriter arguments;
        // The arguments must match each call's own signature: one id, or an id and three packed
        // bytes.
        if (std::string(call) == "RpcPlay") {
            Netcode::RemoteCalls::WriteArguments(arguments, std::int32_t{200});
        } else {
            Netcode::RemoteCalls::WriteArguments(arguments, std::int32_t{5}, std::uint8_t{1}, std::uint8_t{2},
                                                 std::uint8_t{3});
        }
        const Bytes bytes = arguments.ToArray();
        Netcode::NetworkReader reader(bytes);
        // The call is found and recognised but reported as run on the wrong side, so no sound is
        // attempted.
        EXPECT_EQ(Netcode::RemoteCalls::Invoke(Netcode::RemoteCallType::ClientRpc, *sfx,
                                               Netcode::RemoteCalls::Hash(call), reader, nullptr),
                  Netcode::CallResult::WrongSide);
    }
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"RPC RpcPlay called on server.",
                                        "RPC RpcPlayAtPosition called on server."}));
}

} // namespace
} // namespace Vorn::Gameplay::Sound
