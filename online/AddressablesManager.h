#pragma once
// Prepares the content-bundle loader once title data is in: applies the loader properties of the title's
// content settings, reads the catalog and downloads in advance every bundle the preload keys need,
// publishing each download's progress and, at the end, that the preload is over. One preload runs at a
// time; a run that fails leaves the flag false for the life of the object. Main thread.

#include "engine/core/Routine.h"
#include "foundation/core/MonoSingleton.h"
#include "models/AddressablesSettings.h"
#include "online/AddressableDownloadTask.h"
#include "online/containers/DataContainer.h"
#include "online/containers/DataContainerValueType.h"

#include <string>
#include <vector>

namespace Vorn::Networking {

class AddressablesManager : public SharedUtility::MonoSingleton<AddressablesManager> {
    ENGINE_TYPE("Vorn.Networking.AddressablesManager")
public:
    // Polling step of a running download's progress, in seconds.
    static constexpr float ProgressPollSeconds = 0.05f;

    AddressablesManager() = default;
    // A copy is a manager of its own: it starts from an empty task list and no preload.
    AddressablesManager& operator=(const AddressablesManager& other) {
        MonoSingleton<AddressablesManager>::operator=(other);
        return *this;
    }

    DataContainer<std::vector<AddressableDownloadTask>> DownloadTasks;
    DataContainerValueType<bool> IsPreloadFinished;

    // Starts the preload and returns at once; nothing once a run has started (no retries after a failure).
    void Init(const Lumio::Shared::Models::AddressablesSettings& settings);
    // Downloads the bundles the keys need, publishing progress; over at once when all are on the device.
    // A loader failure ends the awaiting routine with the error logged.
    Engine::Routine DownloadDependenciesAsync(std::vector<std::string> keys);
    // Drops the tasks within 0.001 of done; raises the list once when any went.
    void ClearFinishedTasks();

    // A run started and has neither finished nor failed.
    bool IsPreloadRunning() const { return preloadStarted_ && !failed_ && !IsPreloadFinished.Value; }

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void OnTitleSettings(const Lumio::Shared::Models::AddressablesSettings& settings);
    void OnDownloadTasksUpdated(const std::vector<AddressableDownloadTask>& tasks);
    Engine::Routine Preload(Lumio::Shared::Models::AddressablesSettings settings);
    AddressableDownloadTask* FindRunningTask(const AddressableDownloadTask& running);

    Engine::Action<const Lumio::Shared::Models::AddressablesSettings&> settingsListener_;

    bool awoke_ = false;
    bool preloadStarted_ = false;
    bool failed_ = false;
};

} // namespace Vorn::Networking
