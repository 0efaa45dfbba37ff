#pragma once

// Every record of sign-in and accounts, the game server, sessions and small services, items and claims,
// currencies and purchases, and match reporting: messages and nested records.

#include "lumio/schema/AccountMessages.h"
#include "lumio/schema/CombinedDataParams.h"
#include "lumio/schema/CurrencyMessages.h"
#include "lumio/schema/GameServerMessages.h"
#include "lumio/schema/ItemClaimMessages.h"
#include "lumio/schema/MatchReportMessages.h"
#include "lumio/schema/MatchResult.h"
#include "lumio/schema/RegisteredRecords.h"
#include "lumio/schema/SessionMessages.h"
#include "lumio/schema/SignInMessages.h"

namespace Lumio::Messaging {

using AccountSchemaTypes = TypeList<
    // Sign-in and accounts.
    Shared::Queries::CombinedDataParams, Shared::Queries::LogInWithDeviceIDRequest,
    Shared::Queries::LogInWithFacebookRequest, Shared::Queries::LogInWithGooglePlayGamesServicesRequest,
    Shared::Queries::LogInWithGameCenterRequest, Shared::Queries::LogInWithCustomIDRequest,
    Shared::Queries::LogInResponse, Shared::Queries::GetCombinedDataRequest,
    Shared::Queries::GetCombinedDataResponse, Shared::Queries::LinkFacebookAccountRequest,
    Shared::Queries::LinkGooglePlayGamesServicesRequest, Shared::Queries::LinkGameCenterRequest,
    Shared::Queries::LinkDeviceIdRequest, Shared::Queries::LinkCustomIdRequest,
    Shared::Queries::LinkAccountResponse, Shared::Queries::UnlinkFacebookAccountRequest,
    Shared::Queries::UnlinkGooglePlayGamesServicesRequest, Shared::Queries::UnlinkGameCenterRequest,
    Shared::Queries::UnlinkCustomIdRequest, Shared::Queries::UnlinkDeviceIdRequest,
    Shared::Queries::UpdateDisplayNameRequest,
    // Game server.
    Shared::Queries::GameServerState, Shared::Queries::GameServerLogInRequest,
    Shared::Queries::GameServerLogInResponse, Shared::Queries::GameServerUpdateStateRequest,
    Shared::Queries::GameServerDestroyTicketsRequest, Shared::Queries::GameServerUnassignRoomMatchRequest,
    Shared::Queries::GameServerUnassignRoomMatchResponse, Shared::Queries::GameServerUnassignTicketRequest,
    Shared::Queries::GameServerGetPlayerGameplayDataRequest,
    Shared::Queries::GameServerGetPlayerGameplayDataResponse, Shared::Queries::GameServerGetTitleDataRequest,
    Shared::Queries::GameServerGetTitleDataResponse, Shared::Messages::GameServerLogOutMessage,
    // Sessions, short strings, attribution and user events.
    Shared::Queries::OkResponse, Shared::Queries::GetUserSessionsRequest,
    Shared::Queries::GetUserSessionsResponse, Shared::Queries::GetLastUserSessionsRequest,
    Shared::Queries::GetLastUserSessionsResponse, Shared::Queries::ShortenStringRequest,
    Shared::Queries::ShortenStringResponse, Shared::Queries::UnshortenStringRequest,
    Shared::Queries::UnshortenStringResponse, Shared::Queries::ReportGooglePlayInstallReferrerRequest,
    Shared::Queries::ReportAppleAdServicesAttributionTokenRequest, Shared::Queries::LogUserEventRequest,
    // Heroes, items and reward claims.
    Shared::Queries::ChooseInitialHeroRequest, Shared::Queries::ChooseInitialHeroResponse,
    Shared::Queries::UpgradeHeroRequest, Shared::Queries::UpgradeHeroResponse,
    Shared::Queries::UnlockHeroRequest, Shared::Queries::UnlockHeroResponse,
    Shared::Queries::UnlockItemRequest, Shared::Queries::UnlockItemResponse,
    Shared::Queries::ClaimBonusRequest, Shared::Queries::ClaimBonusResponse,
    Shared::Queries::ClaimBattlePassItemRequest, Shared::Queries::ClaimBattlePassItemResponse,
    Shared::Queries::ClaimTrophyRoadItemRequest, Shared::Queries::ClaimTrophyRoadItemResponse,
    Shared::Queries::ClaimDailyLeaderboardRewardRequest, Shared::Queries::ClaimDailyLeaderboardRewardResponse,
    Shared::Queries::ClaimMVPLeaderboardRewardRequest, Shared::Queries::ClaimMVPLeaderboardRewardResponse,
    Shared::Queries::ClaimMissionRewardRequest, Shared::Queries::ClaimMissionRewardResponse,
    Shared::Queries::SetReferrerRequest, Shared::Queries::ClaimReferredUserRewardRequest,
    Shared::Queries::ClaimReferredUserRewardResponse,
    // Currencies, purchases, chests and the wheelspin.
    Shared::Queries::PurchaseItemRequest, Shared::Queries::PurchaseItemResponse,
    Shared::Queries::ExchangeCurrencyRequest, Shared::Queries::ExchangeCurrencyResponse,
    Shared::Queries::BoostBattlePassRequest, Shared::Queries::BoostBattlePassResponse,
    Shared::Queries::ConsumeCurrencyRequest, Shared::Queries::ConsumeCurrencyResponse,
    Shared::Queries::RefillKeyTokensRequest, Shared::Queries::RefillKeyTokensResponse,
    Shared::Queries::PurchaseWheelspinRequest, Shared::Queries::PurchaseWheelspinResponse,
    Shared::Queries::OpenChestRequest, Shared::Queries::OpenChestResponse,
    // Match reporting.
    Shared::Queries::MatchResult, Shared::Queries::MatchResult::Team, Shared::Queries::MatchResult::Player,
    Shared::Queries::SetMatchStartedRequest, Shared::Queries::SetMatchStartedResponse,
    Shared::Queries::SetMatchFinishedRequest, Shared::Queries::SetMatchFinishedResponse,
    Shared::Queries::MatchFinishedRestoreWinStreakRequest,
    Shared::Queries::MatchFinishedRestoreWinStreakResponse, Shared::Queries::GrantMatchRewardRequest,
    Shared::Queries::GrantMatchRewardResponse>;

} // namespace Lumio::Messaging
