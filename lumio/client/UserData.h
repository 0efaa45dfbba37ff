#pragma once

// The player's combined data (catalog, title data, account, user data, inventory, friends, remote
// settings, storefront) and the match start and finish reports. Every combined data set the client
// receives, as the answer to GetCombined or pushed by the backend, is raised on OnCombinedDataMessage.

#include "lumio/client/CloudRequest.h"
#include "lumio/messaging/Listener.h"
#include "lumio/messaging/MessageListenerCollection.h"
#include "lumio/schema/ItemClaimMessages.h"
#include "lumio/schema/MatchReportMessages.h"
#include "lumio/schema/PushMessages.h"
#include "lumio/schema/SessionMessages.h"
#include "lumio/schema/SignInMessages.h"
#include "models/utility/Module.h"

#include <cstdint>

namespace Lumio::Client {
class LumioClient;
} // namespace Lumio::Client

namespace Lumio::Client::Modules {

class UserData : public Utility::Module<LumioClient> {
public:
    explicit UserData(LumioClient& manager);
    ~UserData() override;
    UserData(const UserData&) = delete;
    UserData& operator=(const UserData&) = delete;

    CloudRequest<Shared::Queries::SetReferrerRequest, Shared::Queries::OkResponse> SetReferrer;
    CloudRequest<Shared::Queries::SetMatchStartedRequest, Shared::Queries::SetMatchStartedResponse>
        SetMatchStarted;
    CloudRequest<Shared::Queries::SetMatchFinishedRequest, Shared::Queries::SetMatchFinishedResponse>
        SetMatchFinished;
    CloudRequest<Shared::Queries::MatchFinishedRestoreWinStreakRequest,
                 Shared::Queries::MatchFinishedRestoreWinStreakResponse>
        MatchFinishedRestoreWinStreak;
    // Its answer reaches the executing caller first, then OnCombinedDataMessage.
    CloudRequest<Shared::Queries::GetCombinedDataRequest, Shared::Queries::GetCombinedDataResponse>
        GetCombined;

    // A listener's exception is logged and ends that raising (the later listeners miss that data set).
    Messaging::ListenerList<void(const Shared::Messages::CombinedDataMessage&)> OnCombinedDataMessage;

private:
    void OnCombinedDataResponse(const Shared::Queries::GetCombinedDataResponse& response);
    void OnCombinedDataPushed(const std::int32_t& connection,
                              const Shared::Messages::CombinedDataMessage& message);
    void RaiseOnCombinedDataMessage(const Shared::Messages::CombinedDataMessage& message);

    Messaging::Listener<void(const Shared::Queries::GetCombinedDataResponse&)> responseListener_;
    Messaging::MessageListener<Shared::Messages::CombinedDataMessage, std::int32_t> pushListener_;
};

} // namespace Lumio::Client::Modules
