/*
 * Gathers the record types of several schema headers into one macro list and turns that list into
 * a single compile-time type, GameSchemaTypes. The macro holds the names once and leaves to its
 * argument what is done with each; the alias at the end passes LUMIO_TYPE_LIST_ENTRY to build the
 * template arguments of TypeListOf. Code that needs the same set can pass a macro of its own
 * instead of keeping a second list. A record that is declared in one of the included headers but
 * not named here does not become part of the list.
 */
#pragma once

// Every record of the game payloads, leaderboards and administration: messages and nested records.

#include "lumio/schema/AdminMessages.h"
#include "lumio/schema/AdminRecords.h"
#include "lumio/schema/GamePayloadMessages.h"
#include "lumio/schema/LeaderboardMessages.h"
#include "lumio/schema/MemberStatusMessages.h"
#include "lumio/schema/MissionRecords.h"
#include "lumio/schema/RegisteredRecords.h"

namespace Lumio::Messaging {

// X is applied to one type per line with no separators between the entries, so any comma has to
// come from X itself; that is why the alias below opens its argument list with a bare void. Names
// are written relative to Lumio and looked up where the macro is expanded, so Custom::Mission
// resolves inside Lumio::Messaging. To add a type, include its header above and keep the backslash
// on every line but the last. Notes inside must stay in block form: lines are joined before
// comments are removed, so a line comment would swallow all the entries after it.
#define LUMIO_GAME_SCHEMA_TYPES(X)                                                                           \
    /* Game payloads. */                                                                                     \
    X(Custom::FriendRequestMessage)                                                                          \
    X(Custom::FriendResponseMessage)                                                                         \
    X(Custom::FriendRemovedMessage)                                                                          \
    X(Custom::PlayerStatusMessage)                                                                           \
    X(Custom::TeamInviteMessage)                                                                             \
    X(Custom::TeamInviteResponse)                                                                            \
    X(Custom::TeamJoinRequest)                                                                               \
    X(Custom::TeamJoinResponse)                                                                              \
    X(Custom::TeamMemberStatusMessage)                                                                       \
    X(Custom::TeamChatTextMessage)                                                                           \
    X(Custom::TeamChatVideoMessage)                                                                          \
    X(Custom::TeamChatTypingMessage)                                                                         \
    X(Custom::RoomInviteMessage)                                                                             \
    X(Custom::RoomInviteResponse)                                                                            \
    X(Custom::RoomJoinRequest)                                                                               \
    X(Custom::RoomJoinResponse)                                                                              \
    X(Custom::RoomAskSwapSpotsMessage)                                                                       \
    X(Custom::RoomMemberStatusMessage)                                                                       \
    X(Custom::RoomChatTextMessage)                                                                           \
    X(Custom::RoomChatVideoMessage)                                                                          \
    X(Custom::RoomChatTypingMessage)                                                                         \
    X(Custom::MissionCollection)                                                                             \
    X(Custom::Mission)                                                                                       \
    X(Custom::MissionReward)                                                                                 \
    /* Leaderboards. */                                                                                      \
    X(Shared::Queries::LeaderboardEntry)                                                                     \
    X(Shared::Queries::GetLeaderboardRequest)                                                                \
    X(Shared::Queries::GetLeaderboardResponse)                                                               \
    X(Shared::Queries::GetLeaderboardAroundEntityRequest)                                                    \
    X(Shared::Queries::GetLeaderboardAroundEntityResponse)                                                   \
    X(Shared::Queries::GetLeaderboardHistogramRequest)                                                       \
    X(Shared::Queries::GetLeaderboardHistogramResponse)                                                      \
    X(Shared::Queries::PostLeaderboardScoreRequest)                                                          \
    X(Shared::Queries::PostLeaderboardEntityDescriptionRequest)                                              \
    X(Shared::Queries::RemoveLeaderboardScoreRequest)                                                        \
    /* Administration records. */                                                                            \
    X(Admin::UserAccountExport)                                                                              \
    X(Admin::UserExport)                                                                                     \
    X(Admin::AdminEvent)                                                                                     \
    X(Admin::AdminExportUsersProgressMessage)                                                                \
    X(Admin::AdminExportUserEventsProgressMessage)                                                           \
    X(Admin::AdminUpdateUsersProgressMessage)                                                                \
    X(Admin::AdminUpdateUserSegmentsProgressMessage)                                                         \
    X(Admin::AdminUpdateUserAnalyticsProgressMessage)                                                        \
    /* Administration queries. */                                                                            \
    X(Admin::AdminLogInRequest)                                                                              \
    X(Admin::AdminLogInResponse)                                                                             \
    X(Admin::AdminLogOutMessage)                                                                             \
    X(Admin::AdminCancelProcessRequest)                                                                      \
    X(Admin::AdminGetMoreRequest)                                                                            \
    X(Admin::AdminGetTitleDataRequest)                                                                       \
    X(Admin::AdminGetTitleDataResponse)                                                                      \
    X(Admin::AdminSetTitleDataRequest)                                                                       \
    X(Admin::AdminSetTitleDataResponse)                                                                      \
    X(Admin::AdminGetUserSegmentsRequest)                                                                    \
    X(Admin::AdminGetUserSegmentsResponse)                                                                   \
    X(Admin::AdminSetUserSegmentsRequest)                                                                    \
    X(Admin::AdminSetUserSegmentsResponse)                                                                   \
    X(Admin::AdminGetCatalogRequest)                                                                         \
    X(Admin::AdminGetCatalogResponse)                                                                        \
    X(Admin::AdminSetCatalogRequest)                                                                         \
    X(Admin::AdminSetCatalogResponse)                                                                        \
    X(Admin::AdminGetUsersRequest)                                                                           \
    X(Admin::AdminGetUsersResponse)                                                                          \
    X(Admin::AdminCountUsersRequest)                                                                         \
    X(Admin::AdminCountUsersResponse)                                                                        \
    X(Admin::AdminSetUsersRequest)                                                                           \
    X(Admin::AdminSetUsersResponse)                                                                          \
    X(Admin::AdminGetUserEventsRequest)                                                                      \
    X(Admin::AdminGetUserEventsResponse)                                                                     \
    X(Admin::AdminCountUserEventsRequest)                                                                    \
    X(Admin::AdminCountUserEventsResponse)                                                                   \
    X(Admin::AdminDeleteUserEventsRequest)                                                                   \
    X(Admin::AdminDeleteUserEventsResponse)                                                                  \
    X(Admin::AdminUnshortenStringRequest)                                                                    \
    X(Admin::AdminUnshortenStringResponse)                                                                   \
    X(Admin::AdminExportUsersRequest)                                                                        \
    X(Admin::AdminExportUsersResponse)                                                                       \
    X(Admin::AdminExportUserEventsRequest)                                                                   \
    X(Admin::AdminExportUserEventsResponse)                                                                  \
    X(Admin::AdminUpdateUsersRequest)                                                                        \
    X(Admin::AdminUpdateUserSegmentsRequest)                                                                 \
    X(Admin::AdminUpdateUserAnalyticsRequest)                                                                \
    X(Admin::AdminUpdateUserSegmentsResponse)                                                                \
    X(Admin::AdminUpdateUserAnalyticsResponse)

using GameSchemaTypes = TypeListOf<void LUMIO_GAME_SCHEMA_TYPES(LUMIO_TYPE_LIST_ENTRY)>;

} // namespace Lumio::Messaging
