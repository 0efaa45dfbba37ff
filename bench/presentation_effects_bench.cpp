// The client's match effects: a frame with slow motion running on 8 hero skeletons (14 bones and a root
// each, moved every frame as the replicated pose does), and the highlight's start and stop over 3,000
// recorded renderers and 100 canvases. Goals: under 0.2 ms of slow-motion work a frame, under 1 ms a
// start or stop. Report in µs.

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "presentation/effects/SlowMotionEffect.h"
#include "presentation/effects/SuperCoolEffect.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace {

using namespace Vorn::Gameplay;
using Engine::Vector3;

constexpr int Heroes = 8;
constexpr int BonesPerHero = 15;
constexpr float Frame = 1.0f / 60.0f;

/// Swings every bone a little each frame, as the pose replicator would.
class Swinger : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::Transform>> bones;

protected:
    void Update() override {
        const float t = Engine::Time::time();
        for (std::size_t i = 0; i < bones.size(); ++i) {
            bones[i]->SetLocalPosition(
                Vector3(std::sin(t + static_cast<float>(i)), 0.1f * static_cast<float>(i), 0));
            bones[i]->SetLocalRotation(Engine::Quaternion::Euler(0, 40.0f * t + static_cast<float>(i), 0));
        }
    }
};

struct SlowedHeroes {
    Engine::Testing::EngineScope engine;
    std::vector<SlowMotionEffect*> effects;

    explicit SlowedHeroes(bool slowed) {
        Engine::GameObject* camera = Engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Engine::Camera>();
        for (int hero = 0; hero < Heroes; ++hero) {
            Engine::GameObject* root = Engine::GameObject::Create("hero");
            auto* swinger = root->AddComponent<Swinger>();
            auto* effect = root->AddComponent<SlowMotionEffect>();
            Engine::Transform* parent = root->transform();
            for (int bone = 0; bone < BonesPerHero; ++bone) {
                Engine::GameObject* node = Engine::GameObject::Create("bone", parent);
                parent = node->transform();
                swinger->bones.emplace_back(parent);
                SlowMotionTarget target;
                target.trans = Engine::Ref<Engine::Transform>(parent);
                effect->targets.push_back(target);
            }
            effects.push_back(effect);
        }
        Engine::Application::Step(Frame);
        if (slowed) {
            Slow();
        }
    }
    void Slow() {
        SlowMotionSettings held;
        held.sustainTime = 1000.0f;
        for (SlowMotionEffect* effect : effects) {
            effect->SlowMotion(held);
        }
    }
};

void BM_ClientFrameWithoutSlowMotion(benchmark::State& state) {
    SlowedHeroes world(false);
    for (auto _ : state) {
        Engine::Application::Step(Frame);
    }
}
BENCHMARK(BM_ClientFrameWithoutSlowMotion)->Unit(benchmark::kMicrosecond);

void BM_ClientFrameWithSlowMotionOn8Heroes(benchmark::State& state) {
    SlowedHeroes world(true);
    for (auto _ : state) {
        Engine::Application::Step(Frame);
    }
}
BENCHMARK(BM_ClientFrameWithSlowMotionOn8Heroes)->Unit(benchmark::kMicrosecond);

struct RecordedScene {
    Engine::Testing::EngineScope engine;
    Other::SuperCoolEffect* effect = nullptr;

    RecordedScene() {
        Engine::GameObject* camera = Engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Engine::Camera>();
        for (int group = 0; group < 30; ++group) {
            Engine::GameObject* parent = Engine::GameObject::Create("props");
            for (int i = 0; i < 100; ++i) {
                Engine::GameObject::Create("prop", parent->transform())->AddComponent<Engine::MeshRenderer>();
            }
        }
        for (int i = 0; i < 100; ++i) {
            Engine::GameObject::Create("canvas")->AddComponent<Engine::UI::Canvas>();
        }
        effect = Engine::GameObject::Create("SuperCoolEffect")->AddComponent<Other::SuperCoolEffect>();
        Engine::Application::Step(Frame); // the first frame records the scene
    }
};

void BM_HighlightStart(benchmark::State& state) {
    RecordedScene scene;
    const Other::SuperCoolEffect::SkipList none;
    for (auto _ : state) {
        scene.effect->Play(true, 0.0f, false, none);
        state.PauseTiming();
        Engine::Application::Step(Frame); // the zero-length play stops in this frame
        state.ResumeTiming();
    }
    state.counters["states"] = static_cast<double>(scene.effect->StateCount());
}
BENCHMARK(BM_HighlightStart)->Unit(benchmark::kMicrosecond);

/// A frame in which the highlight stops, beside the same frame idle (BM_HighlightIdleFrame).
void BM_HighlightStopFrame(benchmark::State& state) {
    RecordedScene scene;
    const Other::SuperCoolEffect::SkipList none;
    for (auto _ : state) {
        state.PauseTiming();
        scene.effect->Play(false, 0.0f, false, none);
        state.ResumeTiming();
        Engine::Application::Step(Frame);
    }
}
BENCHMARK(BM_HighlightStopFrame)->Unit(benchmark::kMicrosecond);

void BM_HighlightIdleFrame(benchmark::State& state) {
    RecordedScene scene;
    for (auto _ : state) {
        Engine::Application::Step(Frame);
    }
}
BENCHMARK(BM_HighlightIdleFrame)->Unit(benchmark::kMicrosecond);

} // namespace
