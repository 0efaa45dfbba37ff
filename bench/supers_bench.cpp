// The authority's Super work in one 0.02 s step: eight catalog heroes laid out as the walking heroes (two
// rows of four, 1.5 m apart, the stick turning in slow circles), four riding shells or swimming with the
// nav mesh under them, one lifting in its saucer among 50 loose props, three breathing fire at each other.
// Every Super is held and kept charged. Reports the microseconds the Supers' own frame and physics steps
// take per step (every behaviour of the Super folders, timed through the loop's behaviour probe), and the
// whole step beside it, against the goal of 40 µs, a tenth of the match step's.
//
// Run from the repository root (the templates and the catalog are read from assets/).

#include "bench/WalkingHeroes.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentType.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Ref.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "supers/tests/SuperWorld.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Vorn::Character::Hero;

constexpr float StepSeconds = 0.02f;
constexpr double GoalMicroseconds = 40.0;
constexpr int Props = 50;
// Into the run before measuring: every Super has started and the saucer has climbed.
constexpr int WarmUpSteps = 150;

// Shells and swims on the first row, the saucer and the three breathers on the second, facing inwards.
const std::vector<std::string>& HeroIds() {
    static const std::vector<std::string> ids{"h_axolotl", "h_axolotl", "h_shark",  "h_shark",
                                              "h_alien",   "h_dragon",  "h_dragon", "h_dragon"};
    return ids;
}

class SuperArena : public Vorn::Gameplay::Super::Testing::SuperWorld {
public:
    bool Build() {
        const auto root = BenchHeroes::FindRoot();
        if (root.empty()) {
            return false;
        }
        std::filesystem::current_path(root);
        Engine::Debug::SetConsoleOutput(false);
        SetUp();
        if (!Engine::NavMesh::Build()) {
            return false;
        }
        for (int i = 0; i < Props; ++i) {
            Engine::GameObject* prop = Engine::GameObject::Create("prop");
            prop->transform()->SetPosition({-0.75f + (i % 10) * 0.4f - 1.8f, 0.3f, 3.0f + (i / 10) * 0.4f});
            prop->AddComponent<Engine::BoxCollider>()->SetSize({0.3f, 0.3f, 0.3f});
            prop->AddComponent<Engine::Rigidbody>();
        }
        for (std::size_t r = 0; r < HeroIds().size(); ++r) {
            const Engine::Vector3 feet(-2.25f + static_cast<float>(r % 4) * 1.5f, 0.0f, r < 4 ? 0.0f : 1.5f);
            Hero* hero = HeroAt(static_cast<std::uint8_t>(r + 1), static_cast<std::uint8_t>(r % 2 + 1),
                                HeroIds()[r], feet, 1); // level 1: the alien's saucer
            if (hero == nullptr) {
                return false;
            }
            heroes.emplace_back(hero);
        }
        return true;
    }
    ~SuperArena() override { TearDown(); }

    /// One 0.02 s frame: sticks turned a little further, every Super held and topped up.
    void Frame() {
        for (std::size_t i = 0; i < heroes.size(); ++i) {
            Hero* hero = heroes[i].Get();
            if (hero == nullptr) {
                continue;
            }
            const bool breather = HeroIds()[i] == "h_dragon";
            // Breathers turn slowly on the spot towards the others; the rest keep moving.
            const float angle = elapsed * (breather ? 0.2f : 0.5f) + static_cast<float>(i);
            hero->Input().move =
                breather ? Engine::Vector2(0.0f, 0.0f) : Engine::Vector2(std::sin(angle), std::cos(angle));
            hero->Input().Super.Set(true);
            hero->Input().Lift.Set(HeroIds()[i] == "h_alien");
            if (Vorn::Character::StatusHandler* status = hero->Status();
                status != nullptr && status->Energy() < 60.0f) {
                status->SetEnergy(100.0f);
            }
        }
        elapsed += StepSeconds;
        clock += StepSeconds;
        Engine::Application::Step(StepSeconds);
    }

    std::vector<Engine::Ref<Hero>> heroes;

private:
    void TestBody() override {}
    float elapsed = 0.0f;
};

bool IsSuperWork(const Engine::Behaviour& behaviour) {
    return behaviour.Type()->fullName.starts_with("Vorn.Gameplay.Super.");
}

void BM_SuperWorkPerStep(benchmark::State& state) {
    SuperArena arena;
    if (!arena.Build()) {
        state.SkipWithError("the arena did not build (run from the repository root)");
        return;
    }
    for (int i = 0; i < WarmUpSteps; ++i) {
        arena.Frame();
    }
    Clock::duration supers{};
    Clock::time_point started{};
    Engine::PlayerLoop::SetBehaviourProbe(
        Engine::Action<const Engine::Behaviour&, bool>([&](const Engine::Behaviour& b, bool done) {
            if (!IsSuperWork(b)) {
                return;
            }
            if (!done) {
                started = Clock::now();
                return;
            }
            supers += Clock::now() - started;
        }));
    Clock::duration whole{};
    std::int64_t steps = 0;
    for (auto _ : state) {
        const Clock::time_point before = Clock::now();
        arena.Frame();
        whole += Clock::now() - before;
        ++steps;
    }
    Engine::PlayerLoop::SetBehaviourProbe({});
    const auto micros = [steps](Clock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count() / static_cast<double>(steps);
    };
    state.counters["super_us"] = micros(supers);
    state.counters["step_us"] = micros(whole);
    state.counters["goal_us"] = GoalMicroseconds;
}
BENCHMARK(BM_SuperWorkPerStep)->Unit(benchmark::kMicrosecond)->Iterations(1500);

} // namespace
