/*
 * Funnels three sources of errors into one notification: the static failed-request hook, error
 * messages pushed through the client, and direct OnError calls. Each ends in Show, which has Text
 * build the wording, logs it and opens the popup. OnInitialize also registers request types with
 * RequestLog, which Show asks for the JSON of the failed request. Destroy takes the listener off
 * the static hook.
 */
#include "online/LumioError.h"

#include "engine/core/Log.h"
#include "lumio/client/CloudRequestEvents.h"
#include "lumio/schema/AccountMessages.h"
#include "lumio/schema/GroupErrorCode.h"
#include "lumio/schema/SignInMessages.h"
#include "models/EnumNames.h"
#include "online/LumioManager.h"
#include "online/RequestLog.h"
#include "ui/UIPopup.h"

#include <string_view>

namespace Vorn::Networking {

using Lumio::Messaging::Request;
using Lumio::Messaging::InternalMessages::ErrorMessage;
using Lumio::Messaging::InternalMessages::ErrorResponse;
using Lumio::Shared::Queries::GroupErrorCode;

namespace {

constexpr std::int32_t kGroupDoesNotExist = 106;

// An empty result means the code is not a general one; CodeName and Text both rely on that. Code 0
// has a name and so counts as general.
std::string_view GeneralCodeName(std::int32_t code) {
    switch (code) {
    case 0:
        return "Unknown";
    case 400:
        return "BadRequest";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 408:
        return "RequestTimeout";
    case 423:
        return "Locked";
    case 429:
        return "TooManyRequests";
    case 4032:
        return "ReadAccessForbidden";
    case 4033:
        return "WriteAccessForbidden";
    default:
        return {};
    }
}

bool IsGroupCode(std::int32_t code) {
    for (const auto& entry : Lumio::Utility::EnumNames<GroupErrorCode>::Entries()) {
        if (static_cast<std::int32_t>(entry.value) == code) {
            return true;
        }
    }
    return false;
}

// "Some.Space.AddFriendRequest" gives "AddFriendRequest"; a name without a dot comes back whole.
// The result only views the caller's characters, so it must be copied before they go away, as Text
// does within the same expression.
std::string_view ShortName(std::string_view fullName) {
    const auto dot = fullName.rfind('.');
    return dot == std::string_view::npos ? fullName : fullName.substr(dot + 1);
}

} // namespace

std::string LumioError::CodeName(std::int32_t code) {
    // General names win, so a group code with the same number would not be reached.
    if (const auto general = GeneralCodeName(code); !general.empty()) {
        return std::string(general);
    }
    for (const auto& entry : Lumio::Utility::EnumNames<GroupErrorCode>::Entries()) {
        if (static_cast<std::int32_t>(entry.value) == code) {
            return std::string(entry.name);
        }
    }
    // An unknown code has no name, but Text still shows its number.
    return {};
}

std::string LumioError::Text(const Request* request, std::int32_t code, const std::string& message) {
    // The empty text is the signal for Show to do nothing. Only this one group code gives it;
    // other codes, named or not, produce a text.
    if (GeneralCodeName(code).empty() && IsGroupCode(code) && code == kGroupDoesNotExist) {
        return {};
    }
    std::string text;
    if (request != nullptr) {
        text += std::string(ShortName(request->GetFullTypeName())) + ":";
    }
    // A failed AddFriendRequest with code 429 and message "wait" reads "AddFriendRequest:[429]
    // Error: TooManyRequests<br>wait". Without a request the text starts at the bracket.
    text += "[" + std::to_string(code) + "] Error: " + CodeName(code) + "<br>" + message;
    return text;
}

void LumioError::OnInitialize() {
    // Every request whose failure reaches the global hook: the wrappers' and the rooms module's.
    using namespace Lumio::Shared::Queries;
    RequestLog::Register<
        AddFriendRequest, AssignRoomMatchRequest, BoostBattlePassRequest, ChooseInitialHeroRequest,
        ClaimBattlePassItemRequest, ClaimBonusRequest, ClaimDailyLeaderboardRewardRequest,
        ClaimMVPLeaderboardRewardRequest, ClaimMissionRewardRequest, ClaimReferredUserRewardRequest,
        ClaimTrophyRoadItemRequest, ConsumeCurrencyRequest, ExchangeCurrencyRequest, FetchRoomRequest,
        FetchRoomsRequest, GetCombinedDataRequest, GetFriendsRequest, LinkCustomIdRequest,
        LinkDeviceIdRequest, LinkFacebookAccountRequest, LinkGameCenterRequest,
        LinkGooglePlayGamesServicesRequest, LogUserEventRequest, MatchFinishedRestoreWinStreakRequest,
        ModifyRoomGroupsRequest, ModifyRoomMemberRequest, OpenChestRequest, PurchaseItemRequest,
        PurchaseWheelspinRequest, RemoveFriendRequest, ReportAppleAdServicesAttributionTokenRequest,
        ReportGooglePlayInstallReferrerRequest, SetMatchFinishedRequest, SetMatchStartedRequest,
        SetReferrerRequest, TakeRoomSpotRequest, UnlinkCustomIdRequest, UnlinkDeviceIdRequest,
        UnlinkFacebookAccountRequest, UnlinkGameCenterRequest, UnlinkGooglePlayGamesServicesRequest,
        UnlockItemRequest, UpdateDisplayNameRequest, UpdateRoomRequest, UpgradeHeroRequest, CreateRoomRequest,
        JoinRoomRequest, LeaveGroupRequest, DestroyRoomRequest>();

    Manager()->Client.Client.Messages().AddListener<ErrorMessage>(
        Lumio::Messaging::MessageListener<ErrorMessage, std::int32_t>::Bind<&LumioError::OnErrorMessage>(
            this));
    // Kept as a member because Destroy must hand the same listener to Remove. The hook is static
    // and outlives this module, so a listener left there would be called on a destroyed object.
    onErrorResponse_ = decltype(onErrorResponse_)::Bind<&LumioError::OnErrorResponse>(this);
    Lumio::Client::CloudRequestEvents::OnErrorResponse.Add(onErrorResponse_);
    subscribed_ = true;
}

void LumioError::Destroy() {
    // Makes Destroy harmless when OnInitialize has not run or when it is called twice.
    if (subscribed_) {
        Lumio::Client::CloudRequestEvents::OnErrorResponse.Remove(onErrorResponse_);
        subscribed_ = false;
    }
}

void LumioError::OnError(const ErrorResponse& error) {
    // A missing message becomes an empty string, so the text then ends after the line break tag.
    Show(nullptr, error.code, error.message.value_or(std::string()));
}

void LumioError::OnErrorResponse(const Request& request, const ErrorResponse& error) {
    Show(&request, error.code, error.message.value_or(std::string()));
}

void LumioError::OnErrorMessage(const std::int32_t&, const ErrorMessage& message) {
    Show(nullptr, message.code, message.message.value_or(std::string()));
}

void LumioError::Show(const Request* request, std::int32_t code, const std::string& message) {
    const std::string text = Text(request, code, message);
    // Checked before any logging, so a suppressed error leaves no trace in the log either.
    if (text.empty()) {
        return;
    }
    if (request != nullptr) {
        // Without a JSON form only the text below is logged.
        if (const auto json = RequestLog::ToJson(*request)) {
            Engine::Debug::LogError(std::string(request->GetFullTypeName()) + ": " + *json);
        }
    }
    Engine::Debug::LogError(text);
    // With no notification popup available the error is still in the log.
    if (Vorn::UI::UIPopup* popup = Vorn::UI::UIPopup::Notification()) {
        popup->Clear().SetTitleValue(text).SetCloseTimer(NotificationSeconds).Open();
    }
}

} // namespace Vorn::Networking
