// The desktop backend's cost of a frame: an arena of boxes under its sun with eight heroes of capsule
// limbs, particles and a UI overlay, drawn at 1280 x 720 in Mesa's software renderer on a private Xvfb
// display. Reports the milliseconds a frame takes (the benchmark's time) and its draw calls; the frame's
// game work is all but nothing here: this is the drawing. The argument turns the sun's shadows off (0) or
// on (1): the shadow map's pass draws every opaque shape a second time. The brawl's frame is the game's own:
// the brawl arena and its eight heroes mid-match under the sun's shadows, the match's work included. Run from
// the repository root.

#include "LocalBrawl.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "engine/desktop/DesktopBackend.h"
#include "engine/desktop/tests/DisplayServer.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitive.h"
#include "engine/render/Shader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

using namespace Engine;

GameObject* Shape(PrimitiveType type, const Vector3& at, const Vector3& scale, const Color& color) {
    GameObject* object = CreatePrimitive(type);
    object->transform()->SetPosition(at);
    object->transform()->SetLocalScale(scale);
    auto material = Material::Create("Paint", Shader::Find("Standard"));
    material->SetColor(color);
    object->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
    return object;
}

void BuildArena(bool shadows) {
    auto* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform()->SetPosition({0.0f, 20.0f, -18.0f});
    camera->transform()->LookAt(Vector3::zero);
    camera->AddComponent<Camera>()->SetClearFlags(CameraClearFlags::SolidColor);
    auto* sun = GameObject::Create("Sun")->AddComponent<Light>();
    sun->SetType(LightType::Directional);
    sun->SetShadows(shadows ? LightShadows::Soft : LightShadows::None);
    sun->transform()->SetRotation(Quaternion::Euler(50.0f, -30.0f, 0.0f));
    Shape(PrimitiveType::Cube, {0.0f, -0.5f, 0.0f}, {28.0f, 1.0f, 32.0f}, Color(0.55f, 0.6f, 0.55f));
    for (int i = 0; i < 8; ++i) {
        const float x = static_cast<float>(i % 4) * 7.0f - 10.5f;
        const float z = i < 4 ? -9.0f : 9.0f;
        Shape(PrimitiveType::Cube, {x, 0.5f, z}, {3.0f, 1.0f, 3.0f}, Color(0.78f, 0.72f, 0.6f));
    }
    // Eight heroes of eleven limbs each, in their team's colour.
    for (int hero = 0; hero < 8; ++hero) {
        const Color team = hero < 4 ? Color(0.9f, 0.25f, 0.2f) : Color(0.2f, 0.4f, 0.9f);
        const Vector3 at(static_cast<float>(hero % 4) * 4.0f - 6.0f, 0.0f, hero < 4 ? -4.0f : 4.0f);
        const Vector3 limbs[] = {{0, 1.4f, 0},     {0, 1.0f, 0},      {0, 1.9f, 0},    {-0.4f, 1.4f, 0},
                                 {0.4f, 1.4f, 0},  {-0.7f, 1.4f, 0},  {0.7f, 1.4f, 0}, {-0.15f, 0.6f, 0},
                                 {0.15f, 0.6f, 0}, {-0.15f, 0.2f, 0}, {0.15f, 0.2f, 0}};
        for (const Vector3& limb : limbs) {
            Shape(PrimitiveType::Capsule, at + limb, {0.25f, 0.2f, 0.25f}, team);
        }
    }
    auto* canvas = GameObject::Create("Canvas")->AddComponent<UI::Canvas>();
    for (int i = 0; i < 6; ++i) {
        auto* rect = UI::RectTransform::Create("Widget", canvas->rectTransform());
        rect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        rect->SetSizeDelta({220.0f, 60.0f});
        rect->SetAnchoredPosition({140.0f + static_cast<float>(i) * 230.0f, -50.0f});
        rect->gameObject()->AddComponent<UI::Image>()->SetColor(Color(0.0f, 0.0f, 0.0f, 0.5f));
        auto* label = UI::RectTransform::Create("Label", rect);
        label->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        label->SetSizeDelta({0.0f, 0.0f});
        label->gameObject()->AddComponent<UI::Text>()->SetText("Score " + std::to_string(i * 7));
    }
}

/// An unpaced window on the private display, or none with the reason given to the benchmark. Inside the
/// engine's scope.
std::unique_ptr<Desktop::DesktopBackend> Window(benchmark::State& state) {
    std::string reason;
    if (Desktop::Testing::DisplayServer::Get(reason) == nullptr) {
        state.SkipWithError(("no display: " + reason).c_str());
        return nullptr;
    }
    Desktop::WindowOptions options;
    Application::SetVSyncCount(0);
    auto backend = Desktop::DesktopBackend::Start(options, reason);
    if (!backend) {
        state.SkipWithError(("no OpenGL window: " + reason).c_str());
    }
    return backend;
}

void BM_DesktopArenaFrame(benchmark::State& state) {
    Engine::Testing::EngineScope engine;
    const auto backend = Window(state);
    if (!backend) {
        return;
    }
    BuildArena(state.range(0) != 0);
    Application::Step(1.0f / 60.0f);
    for (auto _ : state) {
        Application::Step(1.0f / 60.0f);
    }
    state.counters["draw_calls"] = benchmark::Counter(static_cast<double>(backend->lastDrawCalls()));
}

void BM_DesktopBrawlFrame(benchmark::State& state) {
    Engine::Testing::EngineScope engine;
    const auto backend = Window(state);
    if (!backend) {
        return;
    }
    Bench::LocalBrawl brawl(250);
    for (int i = 0;
         i < 500 && brawl.Active() && Bench::LocalBrawl::HeroesOnArena() != Bench::LocalBrawl::Heroes; ++i) {
        brawl.Step();
    }
    if (!brawl.Active() || Bench::LocalBrawl::HeroesOnArena() != Bench::LocalBrawl::Heroes) {
        state.SkipWithError("the brawl did not reach Active with eight heroes");
        return;
    }
    double heroes = 0.0;
    for (auto _ : state) {
        brawl.Step();
        heroes += Bench::LocalBrawl::HeroesOnArena();
    }
    state.counters["draw_calls"] = benchmark::Counter(static_cast<double>(backend->lastDrawCalls()));
    state.counters["heroes"] = benchmark::Counter(heroes / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_DesktopBrawlFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK(BM_DesktopArenaFrame)
    ->ArgName("shadows")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
