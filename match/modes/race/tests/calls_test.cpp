// The checkpoint call: its bytes, and one raise per machine over loopback.

#include "RaceWorld.h"
#include "engine/core/Testing.h"
#include "netcode/NetworkReader.h"
#include "netcode/NetworkWriter.h"

#include <gtest/gtest.h>
#include <tuple>

namespace Vorn::Gameplay::Testing {
namespace {

using Raise = std::tuple<PlayerData*, RaceCheckpoint*, int>;

// One server and one loopback client share this process, and with it the static event. `raised`
// therefore collects the raises of both machines, and the player pointer tells them apart:
// `runner` is the server's record, `remoteRunner` the client's copy.
class RaceCalls : public RaceWorld {
protected:
    void SetUp() override {
        RaceWorld::SetUp();
        Connect(a);
        checkpoint = Checkpoint(2, false);
        runner = Player("runner");
        StartHub();
        // The client's copies exist only after the spawn messages have arrived; looking them up
        // earlier would give null.
        ASSERT_TRUE(StepUntil([&] {
            return CopyOn<RaceModeEvents>(a, hub->netId()) != nullptr &&
                   CopyOn<PlayerData>(a, runner->netId()) != nullptr;
        }));
        remoteHub = CopyOn<RaceModeEvents>(a, hub->netId());
        remoteRunner = CopyOn<PlayerData>(a, runner->netId());
        // The handler captures the fixture; the base TearDown empties the event before the fixture
        // is gone.
        RaceModeEvents::OnPlayerReachedCheckpoint.Add(
            [this](PlayerData* player, RaceCheckpoint* passed, int reward) {
                raised.emplace_back(player, passed, reward);
            });
    }
    void Settle(std::size_t count) {
        StepUntil([&] { return raised.size() >= count; }, 200);
        // The extra steps give a surplus raise time to show up, so a test can also prove that
        // nothing more came.
        for (int i = 0; i < 5; ++i) {
            Step();
        }
    }
    /// Runs the call's client end on a hub with the given argument bytes.
    Netcode::CallResult Receive(RaceModeEvents& on, const std::vector<std::uint8_t>& bytes) {
        // Goes through the registered call by its name hash instead of calling the method, so the
        // argument decoding is tested too.
        Netcode::NetworkReader reader(bytes);
        return Netcode::RemoteCalls::Invoke(Netcode::RemoteCallType::ClientRpc, on,
                                            Netcode::RemoteCalls::Hash("RpcPlayerReachedCheckpoint"), reader,
                                            nullptr);
    }

    RaceCheckpoint* checkpoint = nullptr;
    PlayerData* runner = nullptr;
    RaceModeEvents* remoteHub = nullptr;
    PlayerData* remoteRunner = nullptr;
    std::vector<Raise> raised;
};

TEST_F(RaceCalls, TheCallCarriesTheCheckpointTheRewardAndThePackedNetId) {
    Netcode::NetworkWriter writer;
    // The id takes one byte and the reward two, low byte first. The net id is packed: 300 is above
    // 240, so it becomes 0xF1 followed by 0x3C, which is 60 = 300 - 240.
    Netcode::RemoteCalls::WriteArguments(writer, std::uint8_t{2}, std::int16_t{3}, std::uint32_t{300});
    const std::vector<std::uint8_t> bytes = writer.ToArray();
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0x02, 0x03, 0x00, 0xF1, 0x3C}));

    // The client end reads exactly these bytes, with the records of its own client.
    ASSERT_EQ(runner->netId() < 241u, true);
    Netcode::NetworkWriter own;
    Netcode::RemoteCalls::WriteArguments(own, std::uint8_t{2}, std::int16_t{3}, runner->netId());
    EXPECT_EQ(Receive(*remoteHub, own.ToArray()), Netcode::CallResult::Ran);
    EXPECT_EQ(raised, (std::vector<Raise>{{remoteRunner, checkpoint, 3}}));

    // An unknown checkpoint id and an unknown player arrive as none; a short or long call runs nothing.
    raised.clear();
    // Net id 300 belongs to no object spawned on this client, so the player is null while
    // checkpoint 2 still resolves.
    EXPECT_EQ(Receive(*remoteHub, bytes), Netcode::CallResult::Ran);
    EXPECT_EQ(raised, (std::vector<Raise>{{nullptr, checkpoint, 3}}));
    raised.clear();
    EXPECT_EQ(Receive(*remoteHub, {0x09, 0x01, 0x00, 0x00}), Netcode::CallResult::Ran);
    EXPECT_EQ(raised, (std::vector<Raise>{{nullptr, nullptr, 1}}));
    raised.clear();
    // The first call ends in the middle of the reward; the second has one byte left over after net
    // id 1.
    EXPECT_EQ(Receive(*remoteHub, {0x02, 0x03}), Netcode::CallResult::BadArguments);
    EXPECT_EQ(Receive(*remoteHub, {0x02, 0x03, 0x00, 0x01, 0x00}), Netcode::CallResult::BadArguments);
    EXPECT_TRUE(raised.empty());
}

TEST_F(RaceCalls, APassIsRaisedOncePerMachine) {
    checkpoint->Pass(*runner);
    Settle(2);
    // The server raises first, with its own record, and the client follows when the call arrives.
    // The reward is 3, the first of the checkpoint's default rewards.
    EXPECT_EQ(raised, (std::vector<Raise>{{runner, checkpoint, 3}, {remoteRunner, checkpoint, 3}}));
}

TEST_F(RaceCalls, OnlyTheAuthorityRaisesAndOnlyClientsReceive) {
    Engine::Testing::LogCapture log;
    // Each method is called on the wrong side: the client's copy may not raise, and the server's
    // hub may not receive.
    remoteHub->RaisePlayerReachedCheckpoint(remoteRunner, checkpoint, 3);
    hub->RpcPlayerReachedCheckpoint(2, 3, runner->netId());
    Settle(1);
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"RaisePlayerReachedCheckpoint can be called on Server Only!",
                                        "RPC RpcPlayerReachedCheckpoint called on server."}));
}

TEST_F(RaceCalls, AMissingHubIsReported) {
    Engine::Object::DestroyImmediate(hub->gameObject());
    Engine::Testing::LogCapture log;
    // The client's copy is still alive in this process, so the lookup finds it once the server's
    // hub is gone.
    EXPECT_EQ(RaceModeEvents::Instance(), remoteHub);
    Engine::Object::DestroyImmediate(remoteHub->gameObject());
    EXPECT_EQ(RaceModeEvents::Instance(), nullptr);
    EXPECT_FALSE(RaceModeEvents::HasInstance());
    // Exactly one message is expected: Instance logs the miss and HasInstance stays silent.
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"RaceModeEvents instance is not found"});
}

} // namespace
} // namespace Vorn::Gameplay::Testing
