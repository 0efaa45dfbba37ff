#pragma once
// Runs the actions the backend delivers in the player's remote settings: each newly delivered list is
// read into actions, kept sorted by time, and every frame the due, ready ones run once (within their
// limits) and leave the schedule. Pending actions live only in memory; the counts stay on the phone.
// Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/core/MonoSingleton.h"
#include "models/RemoteSettings.h"
#include "online/RemoteAction.h"
#include "services/Analytics.h"

#include <memory>
#include <string>
#include <vector>

namespace Vorn::Networking {

class RemoteActionsManager : public SharedUtility::MonoSingleton<RemoteActionsManager> {
    ENGINE_TYPE("Vorn.Networking.RemoteActionsManager")
public:
    using RemoteSettingsPtr = std::shared_ptr<Lumio::Shared::Models::RemoteSettings>;

    // Made once under this object when the remote setting "record_gameplay" is true.
    Engine::Ref<Engine::GameObject> recorderTemplate;
    // Latest `utc` first, so the pass walks from the back.
    std::vector<RemoteActionPtr> Scheduled;
    // Queued by running actions; joins Scheduled at the end of the pass.
    std::vector<RemoteActionPtr> ScheduleOnNextFrame;
    bool isRecording = false;

    RemoteActionsManager() = default;
    // A copy keeps the designer's template only.
    RemoteActionsManager& operator=(const RemoteActionsManager& other) {
        MonoSingleton<RemoteActionsManager>::operator=(other);
        recorderTemplate = other.recorderTemplate;
        return *this;
    }

    static const Engine::FieldTable& DesignerFields();

    // The analytics service the event actions log to; none until the game installs one.
    static void SetAnalytics(std::shared_ptr<Services::Analytics> analytics);
    static Services::Analytics* Analytics();

    // The static operations act on the scene's instance (logged when there is none).
    static void Schedule(const std::vector<std::string>* actionsJson);
    static void Schedule(const std::string& jsonAction);
    static void Schedule(RemoteActionPtr action);
    static void Schedule(const std::vector<RemoteActionPtr>& actions);
    static void Unschedule(const RemoteActionPtr& action);
    // For running actions: tested first in the next frame's pass.
    static void QueueOnNextFrame(RemoteActionPtr action);

    void OnRemoteSettingsUpdated(const RemoteSettingsPtr& settings);

protected:
    void OnAwake() override;
    void OnDestroy() override;
    void Update() override;

private:
    static RemoteActionsManager* Instance();
    void Sort();

    static inline std::shared_ptr<Services::Analytics> analytics_;
    bool listening_ = false;
};

} // namespace Vorn::Networking
