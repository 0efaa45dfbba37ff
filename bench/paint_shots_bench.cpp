// The paint shots' cost on the authority, with the rifle's catalog tuning:
//
// - Flight: 40 and 160 rifle bullets kept in flight over the paint arena's baked level (its colliders and
//   grids, assets/Scenes/PaintPark.json), launched from seeded points of the floor towards seeded
//   directions and restarted as they end; one physics step (0.02 s) of their flight sub-steps, rays and the
//   painting of their hits, as the headless shooter does them. Reports µs per step against the goal of
//   100 µs for 40 bullets (a quarter of the 0.4 ms match step).
// - Traffic: eight heroes holding Hit with the rifle on a dedicated server, 50 frames a second for five
//   seconds, their aim moving; the status records sent to all, counted in bytes per second per client
//   (message id and body, and with ENet's 8-byte unreliable command header), against the 8 KB/s budget.
//
// Run from the repository root (the arena, the templates and the catalog are read from assets/).

#include "bench/WalkingHeroes.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "match/PlayerData.h"
#include "match/modes/tests/ModeTestWorld.h"
#include "models/SharedCatalog.h"
#include "paint/grid/PaintGrid.h"
#include "paint/grid/PaintGridManager.h"
#include "paint/mode/PaintModeRegistration.h"
#include "paint/mode/PaintWeaponArming.h"
#include "paint/weapons/BulletSettings.h"
#include "paint/weapons/IWeaponStatusUpdateListener.h"
#include "paint/weapons/PaintWeapon.h"
#include "paint/weapons/Projectile.h"
#include "paint/weapons/ProjectilePaintSettings.h"
#include "paint/weapons/WeaponAssaultStatus.h"
#include "paint/weapons/tests/WeaponWorld.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Engine::Vector3;
namespace Weapons = Vorn::Gameplay::Weapons;

constexpr float StepSeconds = 0.02f;
constexpr float SubStep = 0.01f;
constexpr double FlightGoalMicroseconds = 100.0;
constexpr double BudgetBytesPerSecond = 8192.0;
// ENet's command header of an unreliable send: command, channel, reliable sequence, unreliable sequence and
// data length.
constexpr double EnetUnreliableCommandBytes = 8.0;
constexpr int StatusMessageIdBytes = 2;

/// Paints each hit for one player, as the headless shooter does while the match is Active.
class HitPainter : public Weapons::IProjectileListener {
public:
    void OnProjectileStart(Weapons::Projectile&) override {}
    void OnProjectileHit(Weapons::Projectile&, Engine::RaycastHit hit) override {
        float area = 0.0f;
        Vorn::Gameplay::Painting::PaintGridManager::Inst()->PaintRadius(
            *painter, hit.point, hit.normal, paint.gridSize, paint.normalMaxAngle, area);
        ++hits;
    }
    void OnProjectileEnd(Weapons::Projectile&) override {}
    const Vorn::Gameplay::PlayerData* painter = nullptr;
    Weapons::ProjectilePaintSettings paint;
    long hits = 0;
};

/// The paint arena loaded as a headless server loads it, with the rifle's records read from the catalog.
class ShotArena {
public:
    /// What did not load, or null.
    const char* Build() {
        const auto root = BenchHeroes::FindRoot();
        if (root.empty()) {
            return "no assets/ above the working folder";
        }
        std::filesystem::current_path(root);
        Engine::Debug::SetConsoleOutput(false);
        Engine::Application::SetCommandLine({"vorn-server", "-batchmode"});
        Vorn::Gameplay::Testing::RegisterModeTestTypes();
        Engine::SceneFiles::AddScene("PaintPark", "assets/Scenes/PaintPark.json");
        Engine::SceneManager::LoadScene("PaintPark");
        for (int i = 0; i < 5; ++i) {
            Engine::Application::Step(StepSeconds);
        }
        // After the arena's objects have started, as a server has the catalog once signed in.
        if (!Vorn::Gameplay::Painting::PaintGridManager::HasInstanceCheck()) {
            return "the paint arena has no grid manager";
        }
        if (!Lumio::Shared::Models::SharedCatalog::Update(Vorn::Gameplay::Super::Testing::GameCatalog())) {
            return "the catalog did not load";
        }
        Engine::GameObject* object = Engine::GameObject::Create("rifle");
        auto* rifle = object->AddComponent<Weapons::PaintWeapon>();
        rifle->id = "pw_assault";
        if (!rifle->TryGetSettings(bullet)) {
            return "the rifle's catalog entry has no bullet record";
        }
        rifle->TryGetSettings(painter.paint); // the record type's own values without one
        auto* record = Engine::GameObject::Create("painter")->AddComponent<Vorn::Gameplay::PlayerData>();
        record->SetControllerID(1);
        record->SetTeamID(1);
        painter.painter = record;
        return nullptr;
    }

    /// `count` bullets, each started when it is not in flight.
    void Keep(std::size_t count) {
        while (shots.size() < count) {
            auto shot = std::make_unique<Weapons::BulletProjectile>(bullet);
            shot->Listeners.push_back(&painter);
            shots.push_back(std::move(shot));
        }
        for (std::size_t i = 0; i < count; ++i) {
            Weapons::BulletProjectile& shot = *shots[i];
            if (shot.IsStarted) {
                continue;
            }
            std::uniform_real_distribution<float> across(-11.0f, 11.0f);
            std::uniform_real_distribution<float> heading(0.0f, 6.2831853f);
            std::uniform_real_distribution<float> down(0.05f, 0.35f);
            const Vector3 from{across(random), 1.3f, across(random)};
            const float yaw = heading(random);
            const float pitch = down(random);
            const Vector3 direction{std::sin(yaw) * std::cos(pitch), -std::sin(pitch),
                                    std::cos(yaw) * std::cos(pitch)};
            shot.SetOriginPosition(from);
            shot.SetOriginDirection(direction);
            shot.Start(from, direction, time);
        }
    }
    void Step(std::size_t count) {
        time += StepSeconds;
        for (std::size_t i = 0; i < count; ++i) {
            shots[i]->Update(StepSeconds, SubStep);
        }
        Keep(count);
    }

    ~ShotArena() { Lumio::Shared::Models::SharedCatalog::Reset(); }

    Engine::Testing::EngineScope engine;
    Weapons::BulletSettings bullet;
    HitPainter painter;
    std::vector<std::unique_ptr<Weapons::BulletProjectile>> shots;
    std::mt19937 random{7};
    float time = 0.0f;
};

void BM_ShotsPhysicsStep(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    ShotArena arena;
    if (const char* missing = arena.Build()) {
        state.SkipWithError(missing);
        return;
    }
    arena.Keep(count);
    for (int i = 0; i < 100; ++i) { // into a steady stream of starts and ends
        arena.Step(count);
    }
    double micros = 0.0;
    long steps = 0;
    const long hitsBefore = arena.painter.hits;
    for (auto _ : state) {
        const auto start = Clock::now();
        arena.Step(count);
        micros += std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        ++steps;
    }
    state.counters["us_per_step"] = micros / static_cast<double>(steps);
    state.counters["hits_per_step"] =
        static_cast<double>(arena.painter.hits - hitsBefore) / static_cast<double>(steps);
    if (count == 40) {
        state.counters["goal_us"] = FlightGoalMicroseconds;
    }
}
BENCHMARK(BM_ShotsPhysicsStep)->Arg(40)->Arg(160)->Iterations(500)->Unit(benchmark::kMicrosecond);

/// Counts the status records a weapon sends to all, in bytes.
class SendCounter : public Weapons::IWeaponStatusUpdateListener {
public:
    int WeaponStatusOrder() const override { return 0; }
    void OnWeaponStatusUpdated() override {
        const auto& sent = status->ReceivedMessage;
        const bool origin = sent.GetWeaponBit(0) || sent.GetWeaponBit(1);
        bytes += StatusMessageIdBytes + (origin ? 14 : 8);
        ++messages;
    }
    Weapons::WeaponAssaultStatus* status = nullptr;
    double bytes = 0.0;
    long messages = 0;
};

/// Eight rifle heroes on a dedicated server, as the Supers' bench lays out its heroes.
class FiringArena : public Weapons::Testing::WeaponWorld {
public:
    bool Build() {
        const auto root = BenchHeroes::FindRoot();
        if (root.empty()) {
            return false;
        }
        std::filesystem::current_path(root);
        Engine::Debug::SetConsoleOutput(false);
        SetUp();
        Engine::Application::SetCommandLine({"vorn-server", "-batchmode"});
        Vorn::Gameplay::Painting::RegisterPaintModeSpawnables();
        for (std::uint8_t i = 0; i < 8; ++i) {
            const Vector3 feet(-5.25f + static_cast<float>(i % 4) * 3.5f, 0.0f, i < 4 ? -4.0f : 4.0f);
            Vorn::Character::Hero* hero = HeroAt(static_cast<std::uint8_t>(i + 1),
                                                 static_cast<std::uint8_t>(i % 2 + 1), "h_dragon", feet);
            Weapons::PaintWeapon* weapon =
                hero != nullptr ? Vorn::Gameplay::Painting::ArmWithPaintWeapon(*hero, "pw_assault") : nullptr;
            if (weapon == nullptr || !StepUntil([&] { return weapon->IsReady(); }, 60)) {
                return false;
            }
            auto counter = std::make_unique<SendCounter>();
            counter->status = weapon->GetController<Weapons::WeaponAssaultStatus>();
            if (counter->status == nullptr) {
                return false;
            }
            counter->status->AddListener(counter.get());
            heroes.push_back(hero);
            counters.push_back(std::move(counter));
        }
        return true;
    }
    /// One frame: every hero holds Hit and sweeps its aim across the other row.
    void Frame(float t) {
        for (std::size_t i = 0; i < heroes.size(); ++i) {
            Vorn::Character::Hero* hero = heroes[i];
            hero->Input().Hit.Set(true);
            hero->Input().aim = {6.0f * std::sin(t + static_cast<float>(i)), 1.0f, i < 4 ? 6.0f : -6.0f};
        }
        clock += StepSeconds;
        Engine::Application::Step(StepSeconds);
    }
    ~FiringArena() override {
        for (auto& counter : counters) {
            if (counter->status != nullptr) {
                counter->status->RemoveListener(counter.get());
            }
        }
        TearDown();
    }
    void TestBody() override {}

    std::vector<Vorn::Character::Hero*> heroes;
    std::vector<std::unique_ptr<SendCounter>> counters;
};

void BM_StatusBytesEightRifles(benchmark::State& state) {
    FiringArena arena;
    if (!arena.Build()) {
        state.SkipWithError("the rifle heroes did not get ready");
        return;
    }
    constexpr float Seconds = 5.0f;
    for (auto _ : state) {
        for (auto& counter : arena.counters) {
            counter->bytes = 0.0;
            counter->messages = 0;
        }
        for (float t = 0.0f; t < Seconds; t += StepSeconds) {
            arena.Frame(t);
        }
    }
    double bytes = 0.0;
    double messages = 0.0;
    for (const auto& counter : arena.counters) {
        bytes += counter->bytes;
        messages += static_cast<double>(counter->messages);
    }
    state.counters["payload_B_per_s"] = bytes / Seconds;
    state.counters["with_enet_B_per_s"] = (bytes + messages * EnetUnreliableCommandBytes) / Seconds;
    state.counters["messages_per_s"] = messages / Seconds;
    state.counters["budget_B_per_s"] = BudgetBytesPerSecond;
}
BENCHMARK(BM_StatusBytesEightRifles)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
