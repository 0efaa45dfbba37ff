/*
 * Gathers one group of message records into a single compile-time list, so that code which needs
 * all of them can be produced from one place. The list is a macro that applies a caller's macro to
 * one type after another, and AccountSchemaTypes is that same list turned into a TypeListOf type.
 * The included headers declare the listed types, so they have to come before the alias that
 * expands the list. Nothing here runs: a record joins the group by being declared in an included
 * header and given its own entry in the macro.
 */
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

// X is the name of a function-like macro that takes one type. The entries stand side by side with
// no separator, so X must bring its own: the alias below puts void before the first entry, which
// leaves room for a comma in front of each type. Names are looked up where the list is expanded,
// so Shared:: has to resolve there. Group notes need the block form, because a line comment would
// swallow the rest of the spliced line. A new last entry needs a backslash on the line before it.
// Nested records such as MatchResult::Team get entries of their own.
#define LUMIO_ACCOUNT_SCHEMA_TYPES(X)                                                                        \
    /* Sign-in and accounts. */                                                                              \
    X(Shared::Queries::CombinedDataParams)                                                                   \
    X(Shared::Queries::LogInWithDeviceIDRequest)                                                             \
    X(Shared::Queries::LogInWithFacebookRequest)                                                             \
    X(Shared::Queries::LogInWithGooglePlayGamesServicesRequest)                                              \
    X(Shared::Queries::LogInWithGameCenterRequest)                                                           \
    X(Shared::Queries::LogInWithCustomIDRequest)                                                             \
    X(Shared::Queries::LogInResponse)                                                                        \
    X(Shared::Queries::GetCombinedDataRequest)                                                               \
    X(Shared::Queries::GetCombinedDataResponse)                                                              \
    X(Shared::Queries::LinkFacebookAccountRequest)                                                           \
    X(Shared::Queries::LinkGooglePlayGamesServicesRequest)                                                   \
    X(Shared::Queries::LinkGameCenterRequest)                                                                \
    X(Shared::Queries::LinkDeviceIdRequest)                                                                  \
    X(Shared::Queries::LinkCustomIdRequest)                                                                  \
    X(Shared::Queries::LinkAccountResponse)                                                                  \
    X(Shared::Queries::UnlinkFacebookAccountRequest)                                                         \
    X(Shared::Queries::UnlinkGooglePlayGamesServicesRequest)                                                 \
    X(Shared::Queries::UnlinkGameCenterRequest)                                                              \
    X(Shared::Queries::UnlinkCustomIdRequest)                                                                \
    X(Shared::Queries::UnlinkDeviceIdRequest)                                                                \
    X(Shared::Queries::UpdateDisplayNameRequest)                                                             \
    /* Game server. */                                                                                       \
    X(Shared::Queries::GameServerState)                                                                      \
    X(Shared::Queries::GameServerLogInRequest)                                                               \
    X(Shared::Queries::GameServerLogInResponse)                                                              \
    X(Shared::Queries::GameServerUpdateStateRequest)                                                         \
    X(Shared::Queries::GameServerDestroyTicketsRequest)                                                      \
    X(Shared::Queries::GameServerUnassignRoomMatchRequest)                                                   \
    X(Shared::Queries::GameServerUnassignRoomMatchResponse)                                                  \
    X(Shared::Queries::GameServerUnassignTicketRequest)                                                      \
    X(Shared::Queries::GameServerGetPlayerGameplayDataRequest)                                               \
    X(Shared::Queries::GameServerGetPlayerGameplayDataResponse)                                              \
    X(Shared::Queries::GameServerGetTitleDataRequest)                                                        \
    X(Shared::Queries::GameServerGetTitleDataResponse)                                                       \
    X(Shared::Messages::GameServerLogOutMessage)                                                             \
    /* Sessions, short strings, attribution and user events. */                                              \
    X(Shared::Queries::OkResponse)                                                                           \
    X(Shared::Queries::GetUserSessionsRequest)                                                               \
    X(Shared::Queries::GetUserSessionsResponse)                                                              \
    X(Shared::Queries::GetLastUserSessionsRequest)                                                           \
    X(Shared::Queries::GetLastUserSessionsResponse)                                                          \
    X(Shared::Queries::ShortenStringRequest)                                                                 \
    X(Shared::Queries::ShortenStringResponse)                                                                \
    X(Shared::Queries::UnshortenStringRequest)                                                               \
    X(Shared::Queries::UnshortenStringResponse)                                                              \
    X(Shared::Queries::ReportGooglePlayInstallReferrerRequest)                                               \
    X(Shared::Queries::ReportAppleAdServicesAttributionTokenRequest)                                         \
    X(Shared::Queries::LogUserEventRequest)                                                                  \
    /* Heroes, items and reward claims. */                                                                   \
    X(Shared::Queries::ChooseInitialHeroRequest)                                                             \
    X(Shared::Queries::ChooseInitialHeroResponse)                                                            \
    X(Shared::Queries::UpgradeHeroRequest)                                                                   \
    X(Shared::Queries::UpgradeHeroResponse)                                                                  \
    X(Shared::Queries::UnlockHeroRequest)                                                                    \
    X(Shared::Queries::UnlockHeroResponse)                                                                   \
    X(Shared::Queries::UnlockItemRequest)                                                                    \
    X(Shared::Queries::UnlockItemResponse)                                                                   \
    X(Shared::Queries::ClaimBonusRequest)                                                                    \
    X(Shared::Queries::ClaimBonusResponse)                                                                   \
    X(Shared::Queries::ClaimBattlePassItemRequest)                                                           \
    X(Shared::Queries::ClaimBattlePassItemResponse)                                                          \
    X(Shared::Queries::ClaimTrophyRoadItemRequest)                                                           \
    X(Shared::Queries::ClaimTrophyRoadItemResponse)                                                          \
    X(Shared::Queries::ClaimDailyLeaderboardRewardRequest)                                                   \
    X(Shared::Queries::ClaimDailyLeaderboardRewardResponse)                                                  \
    X(Shared::Queries::ClaimMVPLeaderboardRewardRequest)                                                     \
    X(Shared::Queries::ClaimMVPLeaderboardRewardResponse)                                                    \
    X(Shared::Queries::ClaimMissionRewardRequest)                                                            \
    X(Shared::Queries::ClaimMissionRewardResponse)                                                           \
    X(Shared::Queries::SetReferrerRequest)                                                                   \
    X(Shared::Queries::ClaimReferredUserRewardRequest)                                                       \
    X(Shared::Queries::ClaimReferredUserRewardResponse)                                                      \
    /* Currencies, purchases, chests and the wheelspin. */                                                   \
    X(Shared::Queries::PurchaseItemRequest)                                                                  \
    X(Shared::Queries::PurchaseItemResponse)                                                                 \
    X(Shared::Queries::ExchangeCurrencyRequest)                                                              \
    X(Shared::Queries::ExchangeCurrencyResponse)                                                             \
    X(Shared::Queries::BoostBattlePassRequest)                                                               \
    X(Shared::Queries::BoostBattlePassResponse)                                                              \
    X(Shared::Queries::ConsumeCurrencyRequest)                                                               \
    X(Shared::Queries::ConsumeCurrencyResponse)                                                              \
    X(Shared::Queries::RefillKeyTokensRequest)                                                               \
    X(Shared::Queries::RefillKeyTokensResponse)                                                              \
    X(Shared::Queries::PurchaseWheelspinRequest)                                                             \
    X(Shared::Queries::PurchaseWheelspinResponse)                                                            \
    X(Shared::Queries::OpenChestRequest)                                                                     \
    X(Shared::Queries::OpenChestResponse)                                                                    \
    /* Match reporting. */                                                                                   \
    X(Shared::Queries::MatchResult)                                                                          \
    X(Shared::Queries::MatchResult::Team)                                                                    \
    X(Shared::Queries::MatchResult::Player)                                                                  \
    X(Shared::Queries::SetMatchStartedRequest)                                                               \
    X(Shared::Queries::SetMatchStartedResponse)                                                              \
    X(Shared::Queries::SetMatchFinishedRequest)                                                              \
    X(Shared::Queries::SetMatchFinishedResponse)                                                             \
    X(Shared::Queries::MatchFinishedRestoreWinStreakRequest)                                                 \
    X(Shared::Queries::MatchFinishedRestoreWinStreakResponse)                                                \
    X(Shared::Queries::GrantMatchRewardRequest)                                                              \
    X(Shared::Queries::GrantMatchRewardResponse)

using AccountSchemaTypes = TypeListOf<void LUMIO_ACCOUNT_SCHEMA_TYPES(LUMIO_TYPE_LIST_ENTRY)>;

} // namespace Lumio::Messaging
