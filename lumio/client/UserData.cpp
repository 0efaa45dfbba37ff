#include "lumio/client/UserData.h"

#include "lumio/client/LumioClient.h"
#include "models/utility/Logger.h"

#include <exception>

namespace Lumio::Client::Modules {

using Shared::Messages::CombinedDataMessage;

UserData::UserData(LumioClient& manager)
    : Utility::Module<LumioClient>(&manager), SetReferrer(manager.MakeWrapper<decltype(SetReferrer)>()),
      SetMatchStarted(manager.MakeWrapper<decltype(SetMatchStarted)>()),
      SetMatchFinished(manager.MakeWrapper<decltype(SetMatchFinished)>()),
      MatchFinishedRestoreWinStreak(manager.MakeWrapper<decltype(MatchFinishedRestoreWinStreak)>()),
      GetCombined(manager.MakeWrapper<decltype(GetCombined)>()),
      responseListener_(decltype(responseListener_)::Bind<&UserData::OnCombinedDataResponse>(this)),
      pushListener_(decltype(pushListener_)::Bind<&UserData::OnCombinedDataPushed>(this)) {
    GetCombined.OnResponse.Add(responseListener_);
    manager.Client.Messages().AddListener<CombinedDataMessage>(pushListener_);
}

UserData::~UserData() {
    Manager()->Client.Messages().RemoveListener<CombinedDataMessage>(pushListener_);
}

void UserData::OnCombinedDataResponse(const Shared::Queries::GetCombinedDataResponse& response) {
    // An answer without data has nothing to apply.
    if (response.result) {
        RaiseOnCombinedDataMessage(*response.result);
    }
}

void UserData::OnCombinedDataPushed(const std::int32_t&, const CombinedDataMessage& message) {
    RaiseOnCombinedDataMessage(message);
}

void UserData::RaiseOnCombinedDataMessage(const CombinedDataMessage& message) {
    try {
        OnCombinedDataMessage.Invoke(message);
    } catch (...) {
        Utility::Logger::Exception(std::current_exception());
    }
}

} // namespace Lumio::Client::Modules
