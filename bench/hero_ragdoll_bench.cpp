// One fixed physics step of 8 hero ragdolls built from the heroes' shared preset, standing close enough
// that their arms touch, each hand holding a crate, every body kept awake. Reported per step and per
// ragdoll, split into Bullet's collision detection, Bullet's constraint solve, the rest of Bullet, and
// the physics layer's own work around Bullet (drives, projection, transform sync and write-back, contact
// events) with the bodies' per-step cache clearing.
//
// The same arena copied once onto plain Bullet (PlainBulletArena.h) is stepped by Bullet alone in the
// same run, so the layer's figure can be read against Bullet's own cost of the arena.
//
// A third run has 8 whole heroes on the authority walking in slow circles with their stick, and reports
// per hero and step the physics step (simulation and contact callbacks) and the behaviours' own steps
// (the movement modules with the heroes' status and body caches, and the server's work).

#include "WalkingHeroes.h"
#include "bench/PlainBulletArena.h"
#include "engine/assets/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "hero/BodyParts.h"
#include "hero/HeroTypes.h"
#include "hero/RagdollMaker.h"
#include "netcode/NetworkSettingsAsset.h"
#include "netplay/NetplayTypes.h"

#include <LinearMath/btQuickprof.h>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

using namespace Engine;
using Clock = std::chrono::steady_clock;
using Vorn::Character::BodyParts;
using Vorn::Character::HandSide;

constexpr int kRagdolls = 8;
constexpr float kStep = 0.02f;

// Time spent inside Bullet's profile zones of interest, summed over the measured steps.
struct Zones {
    struct Open {
        const char* name;
        Clock::time_point start;
    };
    std::vector<Open> stack;
    double bullet = 0.0;
    double collision = 0.0;
    double solve = 0.0;

    static Zones& Get() {
        static Zones zones;
        return zones;
    }
    static void Enter(const char* name) { Get().stack.push_back({name, Clock::now()}); }
    static void Leave() {
        Zones& zones = Get();
        if (zones.stack.empty()) {
            return;
        }
        const Open open = zones.stack.back();
        zones.stack.pop_back();
        const double seconds = std::chrono::duration<double>(Clock::now() - open.start).count();
        if (std::strcmp(open.name, "internalSingleStepSimulation") == 0) {
            zones.bullet += seconds;
        } else if (std::strcmp(open.name, "performDiscreteCollisionDetection") == 0) {
            zones.collision += seconds;
        } else if (std::strcmp(open.name, "solveConstraints") == 0) {
            zones.solve += seconds;
        }
    }
};

void FindResources() {
    if (const auto root = BenchHeroes::FindRoot(); !root.empty()) {
        Resources::SetRoot((root / "assets/Resources").string());
    }
}

std::vector<std::unique_ptr<BodyParts>> BuildArena() {
    Debug::SetConsoleOutput(false);
    Application::Shutdown();
    Physics::ResetForTests();
    FindResources();
    RegisterEngineTypes();
    Netcode::RegisterNetcodeTypes();
    Vorn::Networking::RegisterNetplayTypes();
    Vorn::Character::RegisterHeroTypes();
    Physics::SetGravity(Vector3(0, -21, 0));

    GameObject* floor = GameObject::Create("floor");
    floor->transform()->SetPosition(Vector3(0, -0.5f, 0));
    floor->SetLayer(LayerMask::NameToLayer("Environment"));
    floor->AddComponent<BoxCollider>()->SetSize(Vector3(60, 1, 60));

    const auto* hero = Resources::Load<GameObject>("Prefabs/Characters/h_alien");
    const GameObject* bones = hero != nullptr ? hero->transform()->Find("bones")->gameObject() : nullptr;
    auto* preset =
        Resources::Load<Vorn::Character::RagdollPreset>("Prefabs/Characters/Presets/HeroRagdollPreset");
    std::vector<std::unique_ptr<BodyParts>> bodies;
    if (bones == nullptr || preset == nullptr) {
        return bodies;
    }
    for (int r = 0; r < kRagdolls; ++r) {
        // Two rows of four, 1.2 m apart: the outstretched hands of neighbours meet.
        GameObject* owner = GameObject::Create("hero");
        owner->transform()->SetPosition(Vector3(-1.8f + (r % 4) * 1.2f, 0.0f, r < 4 ? 0.0f : 1.2f));
        Instantiate(bones, owner->transform())->SetName("bones");
        auto* maker = owner->AddComponent<Vorn::Character::RagdollMaker>();
        maker->preset = preset;
        maker->CreateRagdoll();
        auto body = std::make_unique<BodyParts>();
        body->Setup(nullptr, maker->PhysicsRoot());
        for (Vorn::Character::BodyPart* part : body->All) {
            part->rigid->SetSleepThreshold(0.0f);
        }
        for (HandSide side : {HandSide::Left, HandSide::Right}) {
            Vorn::Character::BodyPart& hand = side == HandSide::Left ? body->LeftHand : body->RightHand;
            GameObject* crate = GameObject::Create("crate");
            crate->SetLayer(LayerMask::NameToLayer("Dynamic"));
            crate->transform()->SetPosition(hand.trans->position() + Vector3(0, 0, -0.25f));
            crate->AddComponent<BoxCollider>()->SetSize(Vector3(0.3f, 0.3f, 0.3f));
            auto* crateBody = crate->AddComponent<Rigidbody>();
            crateBody->SetMass(2.0f);
            crateBody->SetSleepThreshold(0.0f);
            body->AttachJoint(side, hand.trans->gameObject(), crateBody, nullptr);
        }
        bodies.push_back(std::move(body));
    }
    return bodies;
}

void Step(std::vector<std::unique_ptr<BodyParts>>& bodies, Detail::PhysicsWorld& world) {
    for (auto& body : bodies) {
        body->FixedUpdate();
    }
    world.Step(kStep);
}

/// The arena, or none (the benchmark skipped) when the hero's content did not load.
std::vector<std::unique_ptr<BodyParts>> LoadArena(benchmark::State& state) {
    auto bodies = BuildArena();
    if (bodies.size() != static_cast<std::size_t>(kRagdolls)) {
        state.SkipWithError("the hero template or the ragdoll preset did not load");
        bodies.clear();
    }
    return bodies;
}

void TearDownArena(std::vector<std::unique_ptr<BodyParts>>& bodies) {
    bodies.clear();
    Application::Shutdown();
    Physics::ResetForTests();
}

/// Runs `step` once per iteration with Bullet's zones timed; the seconds in all, and the counters.
template <class StepFunction>
double Measure(benchmark::State& state, StepFunction step) {
    Zones& zones = Zones::Get();
    zones = Zones{};
    btEnterProfileZoneFunc* enter = btGetCurrentEnterProfileZoneFunc();
    btLeaveProfileZoneFunc* leave = btGetCurrentLeaveProfileZoneFunc();
    btSetCustomEnterProfileZoneFunc(&Zones::Enter);
    btSetCustomLeaveProfileZoneFunc(&Zones::Leave);
    double total = 0.0;
    for (auto _ : state) {
        const auto start = Clock::now();
        step();
        total += std::chrono::duration<double>(Clock::now() - start).count();
    }
    btSetCustomEnterProfileZoneFunc(enter);
    btSetCustomLeaveProfileZoneFunc(leave);

    const double us = 1e6 / static_cast<double>(state.iterations());
    state.counters["us_per_step"] = total * us;
    state.counters["us_per_ragdoll"] = total * us / kRagdolls;
    state.counters["collision_us"] = zones.collision * us;
    state.counters["solve_us"] = zones.solve * us;
    state.counters["bullet_other_us"] = (zones.bullet - zones.collision - zones.solve) * us;
    return total;
}

void BM_HeroRagdollStep(benchmark::State& state) {
    auto bodies = LoadArena(state);
    if (bodies.empty()) {
        return;
    }
    auto& world = Detail::PhysicsWorld::Get();
    for (int i = 0; i < 25; ++i) {
        Step(bodies, world); // settle the first contacts
    }
    const double total = Measure(state, [&] { Step(bodies, world); });
    state.counters["layer_us"] =
        (total - Zones::Get().bullet) * 1e6 / static_cast<double>(state.iterations());
    state.counters["pairs"] = world.QueryWorld()->getPairCache()->getNumOverlappingPairs();
    TearDownArena(bodies);
}
BENCHMARK(BM_HeroRagdollStep)->Unit(benchmark::kMicrosecond);

void BM_PlainBulletRagdollStep(benchmark::State& state) {
    auto bodies = LoadArena(state);
    if (bodies.empty()) {
        return;
    }
    auto& layer = Detail::PhysicsWorld::Get();
    layer.Refresh();
    // The heroes' bodies all ask for 20 iterations (hero/BodyPart.cpp).
    constexpr int Iterations = 20;
    Bench::PlainBulletArena arena;
    const bool copied = arena.CopyFrom(layer, btVector3(0, -21, 0), Iterations, kStep);
    TearDownArena(bodies);
    if (!copied) {
        state.SkipWithError("the layer's world could not be copied");
        return;
    }
    for (int i = 0; i < 25; ++i) {
        arena.Step(kStep); // settle the first contacts
    }
    Measure(state, [&] { arena.Step(kStep); });
    state.counters["fastest_m_s"] = arena.FastestSpeed();
    state.counters["lowest_m"] = arena.LowestHeight();
    state.counters["pairs"] = arena.Pairs();
}
BENCHMARK(BM_PlainBulletRagdollStep)->Unit(benchmark::kMicrosecond);

// Seconds spent in the frame's phases, summed while `on`.
struct Phases {
    static inline bool on = false;
    static inline Clock::time_point start;
    static inline double behaviours = 0.0;
    static inline double physics = 0.0;

    static void Begin() { start = Clock::now(); }
    static double Since() { return std::chrono::duration<double>(Clock::now() - start).count(); }
    static void EndBehaviours() {
        if (on) {
            behaviours += Since();
        }
    }
    static void EndPhysics() {
        if (on) {
            physics += Since();
        }
    }

    static void Hook(bool add) {
        // The physics layer's own step has order 0; the network receive runs at the start of the update.
        const std::pair<LoopPoint, std::pair<Action<>, int>> hooks[] = {
            {LoopPoint::BeforeFixedUpdate, {Action<>(&Begin), 1000}},
            {LoopPoint::AfterFixedUpdate, {Action<>(&EndBehaviours), -1000}},
            {LoopPoint::PhysicsStep, {Action<>(&Begin), -1000}},
            {LoopPoint::PhysicsStep, {Action<>(&EndPhysics), 1000}},
            {LoopPoint::BeforeUpdate, {Action<>(&Begin), 1000}},
            {LoopPoint::AfterUpdate, {Action<>(&EndBehaviours), -1000}},
        };
        for (const auto& hook : hooks) {
            if (add) {
                PlayerLoop::Add(hook.first, hook.second.first, hook.second.second);
            } else {
                PlayerLoop::Remove(hook.first, hook.second.first);
            }
        }
    }
};

void BM_WalkingHeroes(benchmark::State& state) {
    BenchHeroes::WalkingArena arena;
    if (!arena.Build()) {
        state.SkipWithError("the heroes did not get ready");
        return;
    }
    for (int i = 0; i < 50; ++i) {
        arena.Walk(); // into their stride
    }
    Phases::Hook(true);
    Phases::behaviours = 0.0;
    Phases::physics = 0.0;
    Phases::on = true;
    double total = 0.0;
    for (auto _ : state) {
        const auto start = Clock::now();
        arena.Walk();
        total += std::chrono::duration<double>(Clock::now() - start).count();
    }
    Phases::on = false;
    Phases::Hook(false);

    const double perHero = 1e6 / static_cast<double>(state.iterations()) / kRagdolls;
    state.counters["us_per_hero_frame"] = total * perHero;
    state.counters["us_per_hero_physics"] = Phases::physics * perHero;
    state.counters["us_per_hero_modules"] = Phases::behaviours * perHero;
    std::size_t walking = 0;
    for (Vorn::Character::Hero* hero : arena.heroes) {
        walking += hero->Movement.ragdoll->State() == Vorn::Character::HeroState::Walk ? 1u : 0u;
    }
    state.counters["heroes_walking"] = static_cast<double>(walking);
}
BENCHMARK(BM_WalkingHeroes)->Unit(benchmark::kMicrosecond);

} // namespace
