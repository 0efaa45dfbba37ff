/*
 * Runs the content preload as coroutines, from title settings to finished downloads. OnAwake
 * subscribes to the settings and calls Init if they are already there; Init lets a single run
 * through and starts Preload, which sets up the loader and awaits DownloadDependenciesAsync. That
 * routine returns no value, so it reports a failure through failed_, which Preload reads after the
 * await. Task entries are edited in place in DownloadTasks, so each edit is followed by
 * RaiseOnUpdated to let the badge and other listeners see it.
 */
#include "online/AddressablesManager.h"

#include "engine/assets/ContentBundles.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/core/GameEvents.h"
#include "foundation/tools/ToolsInvoke.h"
#include "online/containers/Title.h"
#include "ui/NotificationTagManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Vorn::Networking {

namespace {

using Lumio::Shared::Models::AddressablesSettings;

// A badge stays until a download is this close to done.
constexpr float BadgeDoneFraction = 0.9999f;
// ClearFinishedTasks drops what is this close to done.
constexpr float FinishedTolerance = 0.001f;

Engine::Action<const AddressablesSettings&> AddressablesListener(AddressablesManager* manager) {
    return Engine::Action<const AddressablesSettings&>(
        [manager](const AddressablesSettings& settings) { manager->Init(settings); });
}

// One millionth of the larger magnitude, as the engine's near-equality.
bool NearlyEqual(float a, float b) {
    // The tolerance scales with the values, so any real progress away from 0 counts as a change.
    // Two zeros are equal only because the comparison is <= and not <.
    return std::fabs(a - b) <= 1e-6f * std::max(std::fabs(a), std::fabs(b));
}

// Logs the error as well as testing for it. It reads the handle, so callers must call it before
// they release the handle.
template <class T>
bool Failed(const Engine::ContentHandle<T>& handle, const char* step) {
    if (handle.Status() != Engine::AsyncOperationStatus::Failed) {
        return false;
    }
    Engine::Debug::LogError(std::string("Content preload, ") + step + ": " + handle.Error());
    return true;
}

} // namespace

void AddressablesManager::OnAwake() {
    awoke_ = true;
    DownloadTasks.UpdateValue({});
    IsPreloadFinished.UpdateValue(false);
    settingsListener_ = AddressablesListener(this);
    auto& container = Title::Settings::Addressables();
    // Adding the listener does not call it. Settings already present are handled just below, where
    // IsFetched is checked too.
    container.AddListener(settingsListener_, ShouldRaise::False);
    // Title data without the content settings starts no preload.
    if (Title::IsFetched && container.HasNonDefaultValue()) {
        Init(container.Value);
    }
    DownloadTasks.AddListener(DataContainer<std::vector<AddressableDownloadTask>>::ValueListener::Bind<
                                  &AddressablesManager::OnDownloadTasksUpdated>(this),
                              ShouldRaise::IfNonDefaultValue);
}

void AddressablesManager::OnDestroy() {
    MonoSingleton<AddressablesManager>::OnDestroy();
    // The listener exists only if OnAwake ran, so an instance destroyed before that has nothing to
    // remove.
    if (awoke_) {
        Title::Settings::Addressables().RemoveListener(settingsListener_);
    }
}

void AddressablesManager::OnDownloadTasksUpdated(const std::vector<AddressableDownloadTask>& tasks) {
    const bool downloading = std::any_of(tasks.begin(), tasks.end(), [](const AddressableDownloadTask& task) {
        return task.percentComplete < BadgeDoneFraction;
    });
    // The badge is a flag, not a count: two running downloads still give 1, and an empty list
    // gives 0.
    UI::NotificationTagManager::UpdateValue(UI::NotificationTag::DownloadTasks, downloading ? 1 : 0);
}

void AddressablesManager::Init(const AddressablesSettings& settings) {
    // Overlapping runs would download the same bundles twice; the running one finishes the preload.
    if (IsPreloadFinished.Value || preloadStarted_) {
        return;
    }
    // Set before the coroutine starts and never cleared, so an Init that arrives during any of its
    // waits returns early.
    preloadStarted_ = true;
    StartCoroutine(Preload(settings));
}

// The settings are taken by value because the routine goes on after Init has returned, when the
// caller's reference may be gone.
Engine::Routine AddressablesManager::Preload(AddressablesSettings settings) {
    for (const auto& [name, value] : settings.androidProperties) {
        Engine::ContentBundles::SetRuntimeProperty(name, value);
    }
    if (settings.initDelayMS > 0) {
        // The delay is in milliseconds, so 1500 waits 1.5 seconds; zero or less skips the wait.
        co_await Engine::WaitForSecondsRealtime(static_cast<float>(settings.initDelayMS) / 1000.0f);
    }
    auto initialize = Engine::ContentBundles::InitializeAsync();
    auto initialized = [initialize] { return initialize.IsDone(); };
    co_await Engine::WaitUntil(initialized);
    const bool catalogFailed = Failed(initialize, "catalog");
    Engine::ContentBundles::Release(initialize);
    if (catalogFailed) {
        failed_ = true;
        co_return;
    }
    co_await DownloadDependenciesAsync(settings.preloadKeys);
    // Set when the size could not be measured. A failed download does not set it, so the preload
    // still counts as finished then.
    if (failed_) {
        co_return;
    }
    IsPreloadFinished.UpdateValue(true);
}

Engine::Routine AddressablesManager::DownloadDependenciesAsync(std::vector<std::string> keys) {
    if (keys.empty()) {
        co_return;
    }
    auto measure = Engine::ContentBundles::GetDownloadSizeAsync(keys);
    auto measured = [measure] { return measure.IsDone(); };
    co_await Engine::WaitUntil(measured);
    const bool measureFailed = Failed(measure, "download size");
    // The size is read before the handle is released, and is used only if the measurement
    // succeeded.
    const std::int64_t size = measure.Result();
    Engine::ContentBundles::Release(measure);
    if (measureFailed) {
        failed_ = true;
        co_return;
    }
    if (size < 1) {
        co_return;
    }
    auto download = Engine::ContentBundles::DownloadDependenciesAsync(keys);
    // This is the routine's own copy and the list holds another, so progress is still tracked if
    // the entry is removed from the list.
    AddressableDownloadTask current{0.0f, size, Engine::Time::UtcNowMilliseconds(), 0};
    DownloadTasks.Value.push_back(current);
    DownloadTasks.RaiseOnUpdated();
    // Progress is read every poll, not every frame, and the list raised only when it moved.
    for (;;) {
        co_await Engine::WaitForSecondsRealtime(ProgressPollSeconds);
        if (download.IsDone()) {
            break;
        }
        const float progress = download.PercentComplete();
        if (!NearlyEqual(progress, current.percentComplete)) {
            current.percentComplete = progress;
            if (auto* shown = FindRunningTask(current)) {
                shown->percentComplete = progress;
            }
            DownloadTasks.RaiseOnUpdated();
        }
    }
    current.percentComplete = download.PercentComplete();
    // A failed download still ends the task and the preload; the content users then load on demand.
    Failed(download, "download");
    Engine::ContentBundles::Release(download);
    // Stamping the copy first does not break the lookup: the search wants endUtc 0 in the list's
    // entry and compares only start and size with the copy.
    current.endUtc = Engine::Time::UtcNowMilliseconds();
    if (auto* shown = FindRunningTask(current)) {
        *shown = current;
    }
    DownloadTasks.RaiseOnUpdated();
    // The event carries the routine's copy, so it is raised with full data even when the list no
    // longer holds the task.
    SharedUtility::Tools::SafeInvoke(Game::GameEvents::OnAddressablesDownloaded, current);
}

// The player may clear the list meanwhile: a running task is found again by its start, or is gone.
AddressableDownloadTask* AddressablesManager::FindRunningTask(const AddressableDownloadTask& running) {
    auto& tasks = DownloadTasks.Value;
    // Searches from the newest entry back. The pointer is into the vector and goes stale when the
    // list changes, so callers look it up again after each wait.
    for (auto it = tasks.rbegin(); it != tasks.rend(); ++it) {
        if (it->endUtc == 0 && it->startUtc == running.startUtc && it->size == running.size) {
            return &*it;
        }
    }
    return nullptr;
}

void AddressablesManager::ClearFinishedTasks() {
    auto& tasks = DownloadTasks.Value;
    bool removed = false;
    // Going backwards, an erase shifts only entries already visited. The test comes before the
    // decrement takes effect, so an empty list ends the loop at once.
    for (std::size_t i = tasks.size(); i-- > 0;) {
        // At 0.9995 the gap is 0.0005 and the task goes; at 0.99 it stays. endUtc is not looked
        // at, so a task still running can be dropped in its last moments.
        if (std::fabs(1.0f - tasks[i].percentComplete) <= FinishedTolerance) {
            tasks.erase(tasks.begin() + static_cast<std::ptrdiff_t>(i));
            removed = true;
        }
    }
    if (removed) {
        DownloadTasks.RaiseOnUpdated();
    }
}

} // namespace Vorn::Networking
