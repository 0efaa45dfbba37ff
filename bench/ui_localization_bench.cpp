// The UI's per-frame paths on the authored content: a language switch that redraws 2,000 registered
// text-mesh labels (goal: within one 16.7 ms frame), a number label's formatter given an unchanged value,
// and a UI sound played from a warm pool (goals: no allocation; reported as allocs per iteration). The
// null audio backend writes a journal line per play, which allocates: its own play is measured apart,
// so the sound layer's share is the difference. Run from the repository root or below it, so that
// assets/Resources is found.

#include "engine/assets/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "ui/FormattedNumber.h"
#include "ui/UITypes.h"
#include "ui/localization/LoKeys.h"
#include "ui/localization/Localization.h"
#include "ui/localization/LocalizationTypes.h"
#include "ui/localization/LocalizedScene.h"
#include "ui/localization/LocalizedTextMesh.h"
#include "ui/sound/SoundManager.h"
#include "ui/sound/SoundTypesRegistration.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <new>

namespace {
std::atomic<long long> allocations{0};
} // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

using namespace Vorn::UI;

/// A fresh engine with the authored localisation, its data in a temporary folder.
class Scene {
public:
    Scene() {
        Engine::Debug::SetConsoleOutput(false);
        Engine::Application::Shutdown();
        for (auto folder = std::filesystem::current_path(); !folder.empty(); folder = folder.parent_path()) {
            if (std::filesystem::exists(folder / "assets/Resources")) {
                Engine::Resources::SetRoot((folder / "assets/Resources").string());
                break;
            }
            if (folder == folder.parent_path()) {
                break;
            }
        }
        data_ = std::filesystem::temp_directory_path() / "vorn-ui-localization-bench";
        std::filesystem::remove_all(data_);
        Engine::Application::SetPersistentDataPath(data_.string());
        Engine::RegisterEngineTypes();
        RegisterLocalizationTypes();
        Engine::Instantiate(Engine::Resources::Load<Engine::GameObject>("Prefabs/UI/Localization"));
    }
    ~Scene() {
        Engine::Application::Shutdown();
        std::filesystem::remove_all(data_);
    }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

private:
    std::filesystem::path data_;
};

void BM_LanguageSwitchRedraws2000Labels(benchmark::State& state) {
    Scene scene;
    const auto& keys = LoKeys::All();
    for (int i = 0; i < 2000; ++i) {
        auto* object = Engine::GameObject::Create("Label");
        auto* mesh = object->AddComponent<LocalizedTextMesh>();
        mesh->textMesh = object->AddComponent<Engine::UI::Text>();
        mesh->m_dictKey = keys[1 + static_cast<std::size_t>(i) % (keys.size() - 1)]->key;
        LocalizedScene::Instance()->Register(mesh);
    }
    LocalizationPreset& preset = *Localization::Inst()->localization;
    // Each switch changes pack, font and reading order (and stores the choice).
    bool arabic = false;
    for (auto _ : state) {
        arabic = !arabic;
        preset.SetLanguage(arabic ? "ar" : "en");
    }
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_LanguageSwitchRedraws2000Labels)->Unit(benchmark::kMillisecond);

void BM_UpdateValueOfAnUnchangedValue(benchmark::State& state) {
    Scene scene;
    FormattedNumber number;
    number.format = static_cast<FormatType>(state.range(0));
    number.deciminalPlaces = 2;
    benchmark::DoNotOptimize(number.UpdateValue(3661.25f));
    const long long before = allocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(number.UpdateValue(3661.25f).size());
    }
    state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(allocations.load() - before) /
                                                       static_cast<double>(state.iterations()));
}
BENCHMARK(BM_UpdateValueOfAnUnchangedValue)
    ->Arg(static_cast<int>(FormatType::None))
    ->Arg(static_cast<int>(FormatType::NNN_NNN_NNN))
    ->Arg(static_cast<int>(FormatType::TimeDD_HH_MM_SS));

/// The authored sound manager in a scene with a main camera (the listener), its interface pool warmed
/// by one play of the authored click.
class SoundScene : public Scene {
public:
    static constexpr std::int32_t kClick = 101;

    SoundScene() {
        RegisterUITypes();
        RegisterSoundTypes();
        auto* camera = Engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Engine::Camera>();
        manager =
            Engine::Instantiate(Engine::Resources::Load<Engine::GameObject>("Prefabs/Sounds/SoundManager"))
                ->GetComponent<SoundManager>();
        manager->Play(kClick, std::nullopt);
        manager->Stop(kClick, true);
    }

    SoundManager* manager = nullptr;
};

/// Runs `play` each iteration and stops it again outside the timing, counting the allocations of the
/// plays alone.
template <class Play, class Stop>
void CountPlays(benchmark::State& state, Play&& play, Stop&& stop) {
    long long during = 0;
    for (auto _ : state) {
        const long long before = allocations.load();
        play();
        during += allocations.load() - before;
        state.PauseTiming();
        stop();
        state.ResumeTiming();
    }
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(during) / static_cast<double>(state.iterations()));
}

void BM_WarmPoolPlay(benchmark::State& state) {
    SoundScene scene;
    CountPlays(
        state, [&] { scene.manager->Play(SoundScene::kClick, std::nullopt); },
        [&] { scene.manager->Stop(SoundScene::kClick, true); });
}
BENCHMARK(BM_WarmPoolPlay);

void BM_NullBackendPlay(benchmark::State& state) {
    SoundScene scene;
    Engine::AudioSource* source = scene.manager->PoolOf(1)->Sources.front()->Source();
    CountPlays(
        state, [&] { source->Play(); }, [&] { source->Stop(); });
}
BENCHMARK(BM_NullBackendPlay);

} // namespace
