// The menu's showcase: one fixed step of the three heroes of the pick-hero line-up (h_panda, h_shark,
// h_wolf) standing side by side on their turntables, as the pick-hero scene shows them. Reported in
// microseconds per fixed step (the visualizers' standing forces and bone sync, the camera's touch step
// and the physics step) and per hero; the goal is under 500 us per step.

#include "engine/assets/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "foundation/assets/FoundationAssetTypes.h"
#include "foundation/core/FoundationCoreTypes.h"
#include "hero/HeroTypes.h"
#include "menu/scenes/MenuScenesRegistration.h"
#include "menu/scenes/ShowcaseRagdollVisualizer.h"
#include "netcode/NetworkSettingsAsset.h"
#include "netplay/NetplayTypes.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>

namespace {

using Clock = std::chrono::steady_clock;

constexpr float kStep = 0.02f;
const char* const kHeroes[] = {"h_panda", "h_shark", "h_wolf"};

std::filesystem::path FindRoot() {
    for (auto folder = std::filesystem::current_path(); !folder.empty(); folder = folder.parent_path()) {
        if (std::filesystem::exists(folder / "assets/Resources")) {
            return folder;
        }
        if (folder == folder.parent_path()) {
            break;
        }
    }
    return {};
}

/// The showcase with the three heroes built and shown; false when the content did not load.
bool BuildShowcase() {
    Engine::Debug::SetConsoleOutput(false);
    Engine::Application::Shutdown();
    Engine::Physics::ResetForTests();
    Engine::Time::SetFixedDeltaTime(kStep);
    if (const auto root = FindRoot(); !root.empty()) {
        Engine::Resources::SetRoot((root / "assets/Resources").string());
    }
    Engine::RegisterEngineTypes();
    Netcode::RegisterNetcodeTypes();
    Vorn::Networking::RegisterNetplayTypes();
    Vorn::Character::RegisterHeroTypes();
    SharedUtility::RegisterFoundationCoreTypes();
    SharedUtility::RegisterFoundationAssetTypes();
    Vorn::Game::Menu::RegisterMenuScenesTypes();
    const auto* showcase = Engine::Resources::Load<Engine::GameObject>("Prefabs/Menu/Showcase");
    if (showcase == nullptr) {
        return false;
    }
    Engine::GameObject* root = Engine::Instantiate(showcase);
    Engine::Transform* slot = root->transform()->Find("ShowcaseRagdoll");
    if (slot == nullptr) {
        return false;
    }
    // Three slots 1.2 m apart, as the pick-hero line-up stands them.
    Engine::GameObject* slots[] = {slot->gameObject(),
                                   Engine::Instantiate(slot->gameObject(), root->transform()),
                                   Engine::Instantiate(slot->gameObject(), root->transform())};
    for (int i = 0; i < 3; ++i) {
        slots[i]->transform()->SetPosition(Engine::Vector3(-1.2f + 1.2f * static_cast<float>(i), 0.0f, 0.0f));
        auto* visualizer = slots[i]->GetComponent<Vorn::Game::Menu::ShowcaseRagdollVisualizer>();
        visualizer->Create(kHeroes[i]);
        visualizer->SetVisibility(true);
        if (visualizer->HeroId() != kHeroes[i]) {
            return false;
        }
    }
    return true;
}

void BM_ShowcaseStep(benchmark::State& state) {
    if (!BuildShowcase()) {
        state.SkipWithError("the showcase or the hero templates did not load");
        return;
    }
    for (int i = 0; i < 50; ++i) {
        Engine::Application::Step(kStep); // stand up and settle
    }
    double total = 0.0;
    for (auto _ : state) {
        const auto start = Clock::now();
        Engine::Application::Step(kStep); // one frame of exactly one fixed step
        total += std::chrono::duration<double>(Clock::now() - start).count();
    }
    const double us = total * 1e6 / static_cast<double>(state.iterations());
    state.counters["us_per_step"] = us;
    state.counters["us_per_hero"] = us / 3.0;
    Engine::Application::Shutdown();
    Engine::Physics::ResetForTests();
}
BENCHMARK(BM_ShowcaseStep)->Unit(benchmark::kMicrosecond);

} // namespace
