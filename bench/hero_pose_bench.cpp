// The pose traffic of whole heroes: 8 heroes walk on the authority while one client over loopback
// observes them, in frames of 1/60 s. For each send interval of the heroes' pose replicator (the argument,
// in milliseconds) it reports the bytes of pose messages the client receives per second (message id,
// header and body; not the transport's own framing), the messages per second of one hero, and the share
// of the whole match's 8 KB/s per client those bytes take.

#include "WalkingHeroes.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkConnectionToClient.h"
#include "netplay/NetworkTransform.h"
#include "netplay/SerializerMessage.h"

#include <benchmark/benchmark.h>
#include <cstddef>

namespace {

using Vorn::Networking::NetworkTransform;
using Vorn::Networking::SerializerMessage;

constexpr float Frame60 = 1.0f / 60.0f;
constexpr double BudgetPerClient = 8.0 * 1024.0;
constexpr int MeasuredFrames = 600;

class PoseArena : public BenchHeroes::WalkingArena {
public:
    explicit PoseArena(float sendInterval) : interval(sendInterval) {}
    ~PoseArena() override {
        if (replicator != nullptr) {
            replicator->m_SendInterval = templateInterval;
        }
        Engine::Debug::Guarded([&] { client.Disconnect(); });
    }

    /// Counts the pose messages the client receives from now on (they are no longer applied).
    void Count() {
        client.RegisterHandler<SerializerMessage<NetworkTransform>>(
            [this](Netcode::NetworkConnection&, SerializerMessage<NetworkTransform>& message) {
                bytes += message.payload.size() + sizeof(std::uint16_t);
                ++messages;
            });
    }

    /// Until the client has its copies of the heroes and the authority counts it as their observer.
    bool Observed() {
        for (int i = 0; i < 600; ++i) {
            bool all = true;
            for (Vorn::Character::Hero* hero : heroes) {
                all = all && !hero->GetComponent<NetworkTransform>()->Listeners().empty();
            }
            if (all && client.Spawned().size() >= 2 * heroes.size()) {
                return true;
            }
            Frame(Frame60);
        }
        return false;
    }

    Netcode::NetworkClient client;
    std::size_t bytes = 0;
    std::size_t messages = 0;

protected:
    void BeforeHeroes() override {
        replicator = heroTemplate->GetComponent<NetworkTransform>();
        templateInterval = replicator->m_SendInterval;
        replicator->m_SendInterval = interval;
        client.Connect("127.0.0.1", server.Port());
        for (int i = 0; i < 600 && !(server.Connections().size() == 1 && server.Connections()[0]->isReady());
             ++i) {
            Frame(Frame60);
        }
    }

private:
    float interval;
    float templateInterval = 0.0f;
    NetworkTransform* replicator = nullptr;
};

void BM_WalkingHeroesPoseTraffic(benchmark::State& state) {
    PoseArena arena(static_cast<float>(state.range(0)) / 1000.0f);
    if (!arena.Build() || !arena.Observed()) {
        state.SkipWithError("the heroes did not get ready or the client never observed them");
        return;
    }
    for (int i = 0; i < 60; ++i) {
        arena.Walk(Frame60); // into their stride
    }
    arena.Count();
    for (auto _ : state) {
        arena.Walk(Frame60);
    }
    const double seconds = static_cast<double>(state.iterations()) * Frame60;
    const double perSecond = static_cast<double>(arena.bytes) / seconds;
    state.counters["bytes_per_s_per_client"] = perSecond;
    state.counters["messages_per_s_per_hero"] =
        static_cast<double>(arena.messages) / seconds / BenchHeroes::HeroCount;
    state.counters["bytes_per_message"] =
        arena.messages > 0 ? static_cast<double>(arena.bytes) / static_cast<double>(arena.messages) : 0.0;
    state.counters["budget_share"] = perSecond / BudgetPerClient;
}
BENCHMARK(BM_WalkingHeroesPoseTraffic)
    ->Arg(0)
    ->Arg(33)
    ->Arg(50)
    ->Arg(66)
    ->Arg(100)
    ->Arg(125)
    ->Arg(150)
    ->Arg(200)
    ->Iterations(MeasuredFrames)
    ->Unit(benchmark::kMillisecond);

} // namespace
