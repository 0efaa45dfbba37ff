#include "NetTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkServer.h"
#include "netcode/ProcessOrder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Netcode {
namespace {

using Testing::StepUntil;

TEST(ProcessOrderTest, MapsOntoTheKernelsLoopPoints) {
    using Engine::LoopPoint;
    struct Case {
        ProcessOrder order;
        LoopPoint point;
        int sign;
    };
    const std::vector<Case> cases = {
        {ProcessOrder::BeforeUpdate, LoopPoint::BeforeUpdate, -1},
        {ProcessOrder::OnUpdate, LoopPoint::AfterUpdate, -1},
        {ProcessOrder::AfterUpdate, LoopPoint::AfterUpdate, 1},
        {ProcessOrder::BeforeFixedUpdate, LoopPoint::BeforeFixedUpdate, -1},
        {ProcessOrder::OnFixedUpdate, LoopPoint::AfterFixedUpdate, -1},
        {ProcessOrder::AfterFixedUpdate, LoopPoint::AfterFixedUpdate, 1},
        {ProcessOrder::BeforeLateUpdate, LoopPoint::BeforeLateUpdate, -1},
        {ProcessOrder::OnLateUpdate, LoopPoint::AfterLateUpdate, -1},
    };
    for (const auto& c : cases) {
        const auto mapped = LoopPointOf(c.order);
        ASSERT_TRUE(mapped.has_value());
        EXPECT_EQ(mapped->first, c.point);
        EXPECT_EQ(mapped->second > 0 ? 1 : -1, c.sign);
    }
    EXPECT_FALSE(LoopPointOf(ProcessOrder::None).has_value());
    EXPECT_EQ(static_cast<int>(ProcessOrder::OnLateUpdate), 8);
}

struct Ping final : NetworkMessage {
    ENGINE_TYPE("Tests.Ping")
public:
    std::int32_t sequence = 0;
    void Serialize(NetworkWriter& w) const override { w.WritePackedInt32(sequence); }
    void Deserialize(NetworkReader& r) override { sequence = r.ReadPackedInt32(); }
};

std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

class UpdateProbe : public Engine::Behaviour {
    ENGINE_TYPE("Tests.UpdateProbe")
protected:
    void Update() override { Trace().push_back("update@" + std::to_string(Engine::Time::frameCount())); }
};

// The frame in which a client handles a message, and whether that frame's Update came before it.
struct Arrival {
    bool found = false;
    bool updateBefore = false;
    bool updateAfter = false;
};

Arrival ReceiveOnce(ProcessOrder clientReceive) {
    Engine::Testing::EngineScope engine;
    Trace().clear();
    NetworkServer server;
    NetworkClient client;
    client.Settings().ClientReceive = clientReceive;
    EXPECT_TRUE(server.Listen(0));
    client.RegisterHandler<Ping>([](NetworkConnection&, Ping&) {
        Trace().push_back("message@" + std::to_string(Engine::Time::frameCount()));
    });
    EXPECT_TRUE(client.Connect("127.0.0.1", server.Port()));
    EXPECT_TRUE(StepUntil([&] { return server.Connections().size() == 1 && client.isConnected(); }));
    Engine::GameObject::Create("probe")->AddComponent<UpdateProbe>();
    Testing::StepFrames(2);
    Trace().clear();
    server.SendToAll(Ping{});
    server.transport().Flush();
    const auto isMessage = [](const std::string& line) { return line.rfind("message@", 0) == 0; };
    Arrival arrival;
    if (!StepUntil([&] { return std::any_of(Trace().begin(), Trace().end(), isMessage); })) {
        return arrival;
    }
    Testing::StepFrames(1);
    const auto at = std::find_if(Trace().begin(), Trace().end(), isMessage);
    const std::string update = "update@" + at->substr(8);
    arrival.found = true;
    arrival.updateBefore = std::find(Trace().begin(), at, update) != at;
    arrival.updateAfter = std::find(at, Trace().end(), update) != Trace().end();
    return arrival;
}

TEST(ReceivePointTest, ClientReceivesAtItsConfiguredPoint) {
    // By default before Update; with None inside the library's own update, late in the frame.
    const Arrival before = ReceiveOnce(ProcessOrder::BeforeUpdate);
    ASSERT_TRUE(before.found);
    EXPECT_FALSE(before.updateBefore);
    EXPECT_TRUE(before.updateAfter);
    const Arrival late = ReceiveOnce(ProcessOrder::None);
    ASSERT_TRUE(late.found);
    EXPECT_TRUE(late.updateBefore);
    EXPECT_FALSE(late.updateAfter);
}

TEST(LossyPlayTest, ReliableChannelKeepsItsOrderUnderLatencyAndJitter) {
    Engine::Testing::EngineScope engine;
    NetworkServer server;
    NetworkClient client;
    std::vector<int> got;
    server.RegisterHandler<Ping>([&](NetworkConnectionToClient&, Ping& m) { got.push_back(m.sequence); });
    ASSERT_TRUE(server.Listen(0));
    client.Settings().simulation = LinkSimulation{true, 0.005, 0.02, 0.5, 3};
    ASSERT_TRUE(client.Connect("127.0.0.1", server.Port()));
    ASSERT_TRUE(StepUntil([&] { return client.isConnected(); }));
    for (int i = 0; i < 20; ++i) {
        Ping ping;
        ping.sequence = i;
        client.Send(ping, Transport::ReliableChannel);
    }
    ASSERT_TRUE(StepUntil([&] { return got.size() == 20; }));
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(got[static_cast<std::size_t>(i)], i);
    }
}

TEST(HeadlessTest, FollowsTheBatchModeTest) {
    Engine::Testing::EngineScope engine;
    EXPECT_FALSE(NetworkServer::IsHeadless());
    Engine::Application::SetCommandLine({"vorn-server", "-batchmode"});
    EXPECT_TRUE(NetworkServer::IsHeadless());
}

} // namespace
} // namespace Netcode
