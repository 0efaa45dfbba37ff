// The authority's step of a brawl of eight heroes, all driven by bots, on the brawl arena hosted on a
// phone, mid-match, with seven observing clients over loopback. The brawl's limits are raised to eight
// here (four a team, seven bots) without touching the designer file. Reports µs per 0.02 s step in total
// and for the physics step, the canvases' update, the heroes' behaviours, the bots' behaviours and
// replication (the server's update and the host's own client), and the bytes each observer receives per step,
// against the goal of 0.4 ms per step.
//
// The observers subscribe to the heroes' poses like a client's copies would, but keep no copies: what
// they receive is counted and dropped, and their receive and update are left out of every figure.
//
// Run from the repository root (the arena and templates are read from assets/).

#include "LocalBrawl.h"
#include "bots/AI_Controller.h"
#include "bots/modes/BotBehaviourRegistration.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentType.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Testing.h"
#include "engine/math/Random.h"
#include "foundation/storage/LocalData.h"
#include "hero/Hero.h"
#include "match/GameplaySettings.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerBackendData.h"
#include "match/PlayerData.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkMessages.h"
#include "netcode/NetworkServer.h"
#include "netcode/NetworkTime.h"
#include "netcode/ProcessOrder.h"
#include "netplay/GameServerConnector.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkTransform.h"
#include "netplay/SerializerMessage.h"
#include "netplay/TransformSyncTypes.h"
#include "presentation/tests/LocalMatchWorld.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Vorn::Gameplay::MatchStatus;
using Vorn::Gameplay::ModeManagerBase;
using Vorn::Gameplay::PlayerData;

constexpr float Delta = Bench::LocalBrawl::Delta;
constexpr double GoalMicroseconds = 400.0;
constexpr int Heroes = Bench::LocalBrawl::Heroes;
constexpr int Observers = Heroes - 1;
/// Into the match before measuring: the bots have met and fight.
constexpr int WarmUpSteps = 1500;

double Micros(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

/// Time spent between pairs of marks, summed.
struct Span {
    Clock::time_point started{};
    Clock::duration total{};
    void Begin() { started = Clock::now(); }
    void End() { total += Clock::now() - started; }
};

/// Marks around loop-point work, placed by order value; callbacks of one order run in registration order,
/// so a mark added after a layer hooked itself runs after that layer.
struct Marks {
    struct Entry {
        Engine::LoopPoint point;
        Engine::Action<> action;
    };
    std::vector<Entry> entries;
    void Add(Engine::LoopPoint point, int order, Engine::Action<> action) {
        Engine::PlayerLoop::Add(point, action, order);
        entries.push_back({point, action});
    }
    ~Marks() {
        for (const Entry& entry : entries) {
            Engine::PlayerLoop::Remove(entry.point, entry.action);
        }
    }
};

using Pose = Vorn::Networking::SerializerMessage<Vorn::Networking::NetworkTransform>;

class EightBotBrawl {
public:
    EightBotBrawl() {
        if (!Active()) {
            return;
        }
        ConnectObservers();
        // Measuring starts with all eight on the arena, not with one between a fall and its respawn: the
        // match plays on, step by step, until they are.
        for (int i = 0; i < 500 && Active() && HeroesOnArena() != Heroes; ++i) {
            Step();
        }
    }
    ~EightBotBrawl() {
        Engine::PlayerLoop::SetBehaviourProbe({});
        Engine::PlayerLoop::Remove(Netcode::UpdatePoint, observersStart_);
        marks_.reset();
        for (auto& observer : observers_) {
            Engine::Debug::Guarded([&] { observer->Disconnect(); });
        }
        observers_.clear();
    }

    bool Ready() const {
        return Active() && static_cast<int>(PlayerData::Created.size()) == Heroes &&
               HeroesOnArena() == Heroes && observed_;
    }
    static int HeroesOnArena() { return Bench::LocalBrawl::HeroesOnArena(); }
    static bool Active() { return Bench::LocalBrawl::Active(); }
    void Step() { brawl_.Step(); }

    /// Puts the marks and the behaviour probe in place; from here on every step is measured.
    void Measure() {
        marks_ = std::make_unique<Marks>();
        using Engine::LoopPoint;
        const auto mark = [this](Span& span, bool begin) {
            return Engine::Action<>([&span, begin] { begin ? span.Begin() : span.End(); });
        };
        marks_->Add(LoopPoint::PhysicsStep, std::numeric_limits<int>::min(), mark(physics, true));
        marks_->Add(LoopPoint::PhysicsStep, std::numeric_limits<int>::max(), mark(physics, false));
        // The canvases' update hooks in at order 500 of the same point, between the camera rig and the
        // render layer's effects.
        marks_->Add(LoopPoint::AfterLateUpdate, 499, mark(canvases, true));
        marks_->Add(LoopPoint::AfterLateUpdate, 501, mark(canvases, false));
        // The server's update (receive, state sends, flush) and the host's own client's, up to the mark
        // placed before the observers hooked theirs.
        marks_->Add(Netcode::UpdatePoint, Netcode::ServerUpdateOrder - 1, mark(replication, true));
        marks_->Add(Netcode::UpdatePoint, Netcode::ClientUpdateOrder + 1, mark(observersUpdate, false));
        // The observers receive in the pre-update point; the host's own client has nothing to read there.
        marks_->Add(LoopPoint::BeforeUpdate, std::numeric_limits<int>::min(), mark(observersReceive, true));
        marks_->Add(LoopPoint::BeforeUpdate, -999, mark(observersReceive, false));
        Engine::PlayerLoop::SetBehaviourProbe(
            Engine::Action<const Engine::Behaviour&, bool>([this](const Engine::Behaviour& b, bool done) {
                if (!done) {
                    behaviourStart_ = Clock::now();
                    return;
                }
                const Clock::duration spent = Clock::now() - behaviourStart_;
                const std::string& name = b.Type()->fullName;
                if (name.starts_with("Vorn.Character.") || name.starts_with("Vorn::Character::")) {
                    heroes += spent;
                } else if (dynamic_cast<const Vorn::Gameplay::AI_Controller*>(&b) != nullptr ||
                           b.Type()->shortName.starts_with("AI_")) {
                    bots += spent;
                }
            }));
        bytesAtStart_ = ObserverBytes();
        measuring_ = true;
    }

    /// The step's wall time without the observers' own work.
    Clock::duration TimedStep() {
        const Clock::duration observersBefore = observersReceive.total + observersUpdate.total;
        const Clock::time_point start = Clock::now();
        Step();
        const Clock::duration whole = Clock::now() - start;
        return whole - (observersReceive.total + observersUpdate.total - observersBefore);
    }

    std::uint64_t ObserverBytes() const {
        std::uint64_t bytes = 0;
        for (const auto& observer : observers_) {
            bytes += observer->transport().Counters().bytesReceived;
        }
        return bytes;
    }
    std::uint64_t bytesAtStart_ = 0;

    Span physics;
    Span canvases;
    Span replication;
    Span observersReceive;
    Span observersUpdate;
    Clock::duration heroes{};
    Clock::duration bots{};

private:
    void ConnectObservers() {
        Netcode::NetworkServer* server = Netcode::NetworkServer::Active();
        if (server == nullptr) {
            return;
        }
        // Registered before the observers hook their updates at the same order, so it runs after the
        // host's own client and before them.
        Engine::PlayerLoop::Add(Netcode::UpdatePoint, observersStart_, Netcode::ClientUpdateOrder);
        for (int i = 0; i < Observers; ++i) {
            auto client = std::make_unique<Netcode::NetworkClient>();
            using Netcode::NetworkConnection;
            client->RegisterHandler<Netcode::SpawnMessage>(
                Engine::Action<NetworkConnection&, Netcode::SpawnMessage&>([](NetworkConnection&, auto&) {}));
            client->RegisterHandler<Netcode::EntityStateMessage>(
                Engine::Action<NetworkConnection&, Netcode::EntityStateMessage&>(
                    [](NetworkConnection&, auto&) {}));
            client->RegisterHandler<Netcode::RpcMessage>(
                Engine::Action<NetworkConnection&, Netcode::RpcMessage&>([](NetworkConnection&, auto&) {}));
            client->RegisterHandler<Netcode::ObjectDestroyMessage>(
                Engine::Action<NetworkConnection&, Netcode::ObjectDestroyMessage&>(
                    [](NetworkConnection&, auto&) {}));
            client->RegisterHandler<Pose>(Engine::Action<NetworkConnection&, Pose&>(
                [this, at = observers_.size()](NetworkConnection&, Pose&) { ++posesReceived_[at]; }));
            client->Connect("127.0.0.1", server->Port());
            observers_.push_back(std::move(client));
            posesReceived_.push_back(0);
        }
        // The handshakes take what wall time the machine needs; the match waits for them on its own clock.
        // The deadline is only there so that a broken loopback ends the run.
        const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(120);
        while (!AllObserving(*server) && Clock::now() < giveUp) {
            PassPackets(*server);
        }
        // Ask for every hero's pose stream, as the client's copy of the hero does once it spawns.
        for (const auto& observer : observers_) {
            for (auto* pose : Vorn::Networking::NetworkTransform::Spawned) {
                const Netcode::NetworkIdentity* identity = pose->GetComponent<Netcode::NetworkIdentity>();
                if (identity == nullptr || identity->server() != server ||
                    observer->connection() == nullptr) {
                    continue;
                }
                Netcode::NetworkWriter request;
                request.WriteUInt16(Netcode::MessageId<Pose>());
                request.WriteUInt16(static_cast<std::uint16_t>(identity->netId() & 0xFFFFu));
                request.WriteByte(static_cast<std::uint8_t>(Vorn::Networking::MessageEvent::SendInitial));
                observer->connection()->SendBytes(request.ToSpan(), 0);
                if (observer == observers_.front()) {
                    ++requested_; // every observer asks for the same heroes
                }
            }
        }
        // The requests are served, and every observer has the first pose of every hero, before the match
        // moves on, however loaded the machine: how long the loopback takes never decides what is measured.
        while (!AllPosed() && Clock::now() < giveUp) {
            PassPackets(*server);
        }
        observed_ = AllObserving(*server) && AllPosed() && Active();
    }
    bool AllPosed() const {
        for (const int poses : posesReceived_) {
            if (poses < requested_) {
                return false;
            }
        }
        return !posesReceived_.empty();
    }
    /// Lets loopback packets in and out without a step: the match's clock and state stay where they are.
    void PassPackets(Netcode::NetworkServer& server) {
        server.Receive();
        server.Update();
        for (const auto& observer : observers_) {
            observer->Receive();
            observer->Update();
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    bool AllObserving(Netcode::NetworkServer& server) const {
        int ready = 0;
        for (auto* connection : server.Connections()) {
            ready += connection->isReady() && !connection->IsLocal() ? 1 : 0;
        }
        return ready == Observers;
    }

    Engine::Testing::EngineScope engine_;
    Bench::LocalBrawl brawl_{WarmUpSteps};
    std::vector<std::unique_ptr<Netcode::NetworkClient>> observers_;
    /// Pose messages each observer has received so far.
    std::vector<int> posesReceived_;
    /// Pose streams each observer asked for.
    int requested_ = 0;
    std::unique_ptr<Marks> marks_;
    bool observed_ = false;
    Clock::time_point behaviourStart_{};
    bool measuring_ = false;
    /// Ends the replication's span and starts the observers' updates.
    Engine::Action<> observersStart_{[this] {
        if (measuring_) {
            replication.End();
            observersUpdate.Begin();
        }
    }};
};

void BM_AuthorityStepOfAnEightBotBrawl(benchmark::State& state) {
    EightBotBrawl match;
    if (!match.Ready()) {
        state.SkipWithError("the brawl did not reach Active with eight heroes and seven observers");
        return;
    }
    match.Measure();
    Clock::duration total{};
    double heroSteps = 0.0;
    for (auto _ : state) {
        const Clock::duration step = match.TimedStep();
        total += step;
        heroSteps += EightBotBrawl::HeroesOnArena();
        state.SetIterationTime(std::chrono::duration<double>(step).count());
    }
    const double steps = static_cast<double>(state.iterations());
    state.counters["total_us"] = Micros(total) / steps;
    state.counters["physics_us"] = Micros(match.physics.total) / steps;
    state.counters["canvases_us"] = Micros(match.canvases.total) / steps;
    state.counters["heroes_us"] = Micros(match.heroes) / steps;
    state.counters["bots_us"] = Micros(match.bots) / steps;
    state.counters["replication_us"] = Micros(match.replication.total) / steps;
    state.counters["bytes_per_observer"] =
        static_cast<double>(match.ObserverBytes() - match.bytesAtStart_) / steps / Observers;
    state.counters["goal_us"] = GoalMicroseconds;
    // Heroes on the arena, averaged over the measured steps.
    state.counters["heroes"] = heroSteps / steps;
}
BENCHMARK(BM_AuthorityStepOfAnEightBotBrawl)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1000);

} // namespace
