#pragma once
// Tells the backend about the match this device plays: started when the match becomes Active, finished
// when the result screen has the result. A scene singleton of the arena; a headless server and the
// practice mode never report. Main thread; backend answers arrive in the backend manager's pump.

#include "foundation/core/MonoSingleton.h"
#include "lumio/schema/MatchReportMessages.h"
#include "match/MatchTypes.h"
#include "online/containers/DataContainer.h"

namespace Vorn::Gameplay {

class MatchResultMessage;

class MatchBackendManager : public SharedUtility::MonoSingleton<MatchBackendManager> {
    ENGINE_TYPE("Vorn.Gameplay.MatchBackendManager")
public:
    /// The backend's answer to the last finished report; the rewards panel reads it.
    static inline Networking::DataContainer<Lumio::Shared::Queries::SetMatchFinishedResponse>
        LatestSetMatchFinishedResponse;

    /// Reports the start on a change to Active while a client runs here.
    void OnMatchStatusChange(MatchStatus oldStatus, MatchStatus status);
    /// Reports the received result under the local match id.
    void OnMatchResultReceived(const MatchResultMessage& message);

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    bool subscribed_ = false;
};

} // namespace Vorn::Gameplay
