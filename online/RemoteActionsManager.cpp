/*
 * Feeds a time-sorted list of actions from the remote settings and runs it once per frame. OnAwake
 * subscribes to the settings; each raise hands its JSON texts to Schedule, which parses them,
 * appends the actions and sorts. Update takes the ready ones off the list, executes them, and then
 * merges what was queued for the next frame. The static operations find the scene's instance
 * themselves and drop their work when there is none.
 */
#include "online/RemoteActionsManager.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "online/LumioManager.h"
#include "online/RemoteActionJsonConverter.h"
#include "online/RemoteActionTypes.h"
#include "online/RemoteSettingsExtensions.h"

#include <algorithm>

namespace Vorn::Networking {

namespace {

using SettingsListener = DataContainer<RemoteActionsManager::RemoteSettingsPtr>::ValueListener;

// Subscribing and unsubscribing both build the listener here, so they name the same object and
// method.
SettingsListener SettingsListenerOf(RemoteActionsManager* manager) {
    return SettingsListener::Bind<&RemoteActionsManager::OnRemoteSettingsUpdated>(manager);
}

} // namespace

const Engine::FieldTable& RemoteActionsManager::DesignerFields() {
    static const auto table =
        Engine::FieldTable().Field("recorderTemplate", &RemoteActionsManager::recorderTemplate);
    return table;
}

void RemoteActionsManager::SetAnalytics(std::shared_ptr<Services::Analytics> analytics) {
    analytics_ = std::move(analytics);
}

// Lends a raw pointer without ownership; it is null until a service is set, and callers should
// fetch it anew rather than keep it.
Services::Analytics* RemoteActionsManager::Analytics() {
    return analytics_.get();
}

RemoteActionsManager* RemoteActionsManager::Instance() {
    RemoteActionsManager* instance = Inst();
    if (instance == nullptr) {
        Engine::Debug::LogError("RemoteActionsManager: no instance to schedule on");
    }
    return instance;
}

void RemoteActionsManager::OnAwake() {
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr) {
        Engine::Debug::LogError("RemoteActionsManager: LumioManager must exist before the remote actions");
        return;
    }
    listening_ = true;
    // IfNonDefaultValue asks for a raise if settings are already present, so those delivered
    // before this object woke are not missed.
    manager->User.RemoteSettings.AddListener(SettingsListenerOf(this), ShouldRaise::IfNonDefaultValue);
}

void RemoteActionsManager::OnDestroy() {
    MonoSingleton<RemoteActionsManager>::OnDestroy();
    // The backend manager may be destroyed first at teardown, so its existence is checked before
    // it is used.
    if (listening_ && LumioManager::HasInstanceCheck()) {
        LumioManager::Inst()->User.RemoteSettings.RemoveListener(SettingsListenerOf(this));
    }
    listening_ = false;
}

void RemoteActionsManager::Schedule(const std::vector<std::string>* actionsJson) {
    if (actionsJson == nullptr) {
        Engine::Debug::LogError("actionsJson is null");
        return;
    }
    // Texts are parsed one by one, so a malformed entry is logged and the rest still get
    // scheduled.
    for (const auto& text : *actionsJson) {
        Schedule(text);
    }
}

void RemoteActionsManager::Schedule(const std::string& jsonAction) {
    if (jsonAction.empty()) {
        Engine::Debug::LogError("Action is null");
        return;
    }
    RemoteActionPtr action;
    const auto read = Lumio::Utility::JsonReader::ParseInto(jsonAction, action);
    if (!read) {
        Engine::Debug::LogError("Remote action skipped: " + read.GetError().message);
        return;
    }
    if (action) { // an unknown kind was logged by the reader
        Schedule(std::move(action));
    }
}

void RemoteActionsManager::Schedule(RemoteActionPtr action) {
    if (!action) {
        Engine::Debug::LogError("Action is null, can't schedule");
        return;
    }
    if (RemoteActionsManager* instance = Instance()) {
        instance->Scheduled.push_back(std::move(action));
        instance->Sort();
    }
}

void RemoteActionsManager::Schedule(const std::vector<RemoteActionPtr>& actions) {
    RemoteActionsManager* instance = Instance();
    if (instance == nullptr) {
        return;
    }
    for (const auto& action : actions) {
        if (!action) {
            Engine::Debug::LogError("Action is null, can't schedule");
            continue;
        }
        instance->Scheduled.push_back(action);
    }
    // One sort after the loop covers the whole batch.
    instance->Sort();
}

void RemoteActionsManager::Unschedule(const RemoteActionPtr& action) {
    if (RemoteActionsManager* instance = Instance()) {
        auto& scheduled = instance->Scheduled;
        // Removes each entry holding this same pointer, but leaves ScheduleOnNextFrame alone.
        // Update looks every action up again, so one unscheduled in mid-pass no longer runs.
        scheduled.erase(std::remove(scheduled.begin(), scheduled.end(), action), scheduled.end());
    }
}

void RemoteActionsManager::QueueOnNextFrame(RemoteActionPtr action) {
    if (!action) {
        return;
    }
    if (RemoteActionsManager* instance = Instance()) {
        instance->ScheduleOnNextFrame.push_back(std::move(action));
    }
}

void RemoteActionsManager::Sort() {
    // Times 300, 100, 200 become 300, 200, 100, and the pass walks 100, 200, 300. Among equal
    // times the list keeps insertion order, so the backward walk meets the last added first. The
    // comparison dereferences both sides, so null must never enter Scheduled.
    std::stable_sort(Scheduled.begin(), Scheduled.end(),
                     [](const RemoteActionPtr& a, const RemoteActionPtr& b) { return a->utc > b->utc; });
}

void RemoteActionsManager::Update() {
    // Earliest first, readiness tested just before each runs (a popup opened by one holds back the next).
    const std::vector<RemoteActionPtr> walk(Scheduled.rbegin(), Scheduled.rend());
    for (const auto& action : walk) {
        const auto found = std::find(Scheduled.begin(), Scheduled.end(), action);
        if (found == Scheduled.end() || !action->ReadyForExecution()) {
            continue;
        }
        // Removed before running, so an action that schedules itself again keeps its new entry.
        Scheduled.erase(found);
        Engine::Debug::Guarded([&action] { action->Execute(); });
    }
    if (!ScheduleOnNextFrame.empty()) {
        auto queued = std::move(ScheduleOnNextFrame);
        // A moved-from vector has unspecified contents, so it is emptied explicitly before reuse.
        ScheduleOnNextFrame.clear();
        Schedule(queued);
    }
}

void RemoteActionsManager::OnRemoteSettingsUpdated(const RemoteSettingsPtr& settings) {
    if (!settings) {
        return;
    }
    if (!settings->actions.empty()) {
        Schedule(&settings->actions);
    }
    // A later raise of the same record must not schedule the list again.
    settings->actions.clear();
    // isRecording is never reset here, so later settings neither make a second copy nor remove the
    // first.
    if (!isRecording && recorderTemplate && Extensions::Get<bool>(settings, "record_gameplay", false)) {
        Engine::GameObject* copy = Engine::Instantiate(recorderTemplate.Get(), transform());
        copy->SetName(recorderTemplate->name());
        isRecording = true;
    }
}

} // namespace Vorn::Networking
