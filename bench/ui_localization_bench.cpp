// The localisation's per-frame paths on the authored content: a language switch that redraws 2,000
// registered text-mesh labels (goal: within one 16.7 ms frame), and a number label's formatter given
// an unchanged value (goal: no allocation; reported as allocs per iteration). Run from the repository
// root or below it, so that assets/Resources is found.

#include "engine/assets/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "ui/FormattedNumber.h"
#include "ui/localization/LoKeys.h"
#include "ui/localization/Localization.h"
#include "ui/localization/LocalizationTypes.h"
#include "ui/localization/LocalizedScene.h"
#include "ui/localization/LocalizedTextMesh.h"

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

} // namespace
