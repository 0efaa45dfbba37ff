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

using GameSchemaTypes = TypeList<
    // Game payloads.
    Custom::FriendRequestMessage, Custom::FriendResponseMessage, Custom::FriendRemovedMessage,
    Custom::PlayerStatusMessage, Custom::TeamInviteMessage, Custom::TeamInviteResponse,
    Custom::TeamJoinRequest, Custom::TeamJoinResponse, Custom::TeamMemberStatusMessage,
    Custom::TeamChatTextMessage, Custom::TeamChatVideoMessage, Custom::TeamChatTypingMessage,
    Custom::RoomInviteMessage, Custom::RoomInviteResponse, Custom::RoomJoinRequest, Custom::RoomJoinResponse,
    Custom::RoomAskSwapSpotsMessage, Custom::RoomMemberStatusMessage, Custom::RoomChatTextMessage,
    Custom::RoomChatVideoMessage, Custom::RoomChatTypingMessage, Custom::MissionCollection, Custom::Mission,
    Custom::MissionReward,
    // Leaderboards.
    Shared::Queries::LeaderboardEntry, Shared::Queries::GetLeaderboardRequest,
    Shared::Queries::GetLeaderboardResponse, Shared::Queries::GetLeaderboardAroundEntityRequest,
    Shared::Queries::GetLeaderboardAroundEntityResponse, Shared::Queries::GetLeaderboardHistogramRequest,
    Shared::Queries::GetLeaderboardHistogramResponse, Shared::Queries::PostLeaderboardScoreRequest,
    Shared::Queries::PostLeaderboardEntityDescriptionRequest, Shared::Queries::RemoveLeaderboardScoreRequest,
    // Administration records.
    Admin::UserAccountExport, Admin::UserExport, Admin::AdminEvent, Admin::AdminExportUsersProgressMessage,
    Admin::AdminExportUserEventsProgressMessage, Admin::AdminUpdateUsersProgressMessage,
    Admin::AdminUpdateUserSegmentsProgressMessage, Admin::AdminUpdateUserAnalyticsProgressMessage,
    // Administration queries.
    Admin::AdminLogInRequest, Admin::AdminLogInResponse, Admin::AdminLogOutMessage,
    Admin::AdminCancelProcessRequest, Admin::AdminGetMoreRequest, Admin::AdminGetTitleDataRequest,
    Admin::AdminGetTitleDataResponse, Admin::AdminSetTitleDataRequest, Admin::AdminSetTitleDataResponse,
    Admin::AdminGetUserSegmentsRequest, Admin::AdminGetUserSegmentsResponse,
    Admin::AdminSetUserSegmentsRequest, Admin::AdminSetUserSegmentsResponse, Admin::AdminGetCatalogRequest,
    Admin::AdminGetCatalogResponse, Admin::AdminSetCatalogRequest, Admin::AdminSetCatalogResponse,
    Admin::AdminGetUsersRequest, Admin::AdminGetUsersResponse, Admin::AdminCountUsersRequest,
    Admin::AdminCountUsersResponse, Admin::AdminSetUsersRequest, Admin::AdminSetUsersResponse,
    Admin::AdminGetUserEventsRequest, Admin::AdminGetUserEventsResponse, Admin::AdminCountUserEventsRequest,
    Admin::AdminCountUserEventsResponse, Admin::AdminDeleteUserEventsRequest,
    Admin::AdminDeleteUserEventsResponse, Admin::AdminUnshortenStringRequest,
    Admin::AdminUnshortenStringResponse, Admin::AdminExportUsersRequest, Admin::AdminExportUsersResponse,
    Admin::AdminExportUserEventsRequest, Admin::AdminExportUserEventsResponse, Admin::AdminUpdateUsersRequest,
    Admin::AdminUpdateUserSegmentsRequest, Admin::AdminUpdateUserAnalyticsRequest,
    Admin::AdminUpdateUserSegmentsResponse, Admin::AdminUpdateUserAnalyticsResponse>;

} // namespace Lumio::Messaging
