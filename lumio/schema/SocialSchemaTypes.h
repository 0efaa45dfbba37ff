#pragma once

// Every record of groups, rooms, matchmaking tickets, direct messages, user feeds, friends, the cloud save
// and the pushes: messages and nested records.

#include "lumio/schema/CloudSaveQueries.h"
#include "lumio/schema/DirectMessageQueries.h"
#include "lumio/schema/FriendQueries.h"
#include "lumio/schema/GroupMessages.h"
#include "lumio/schema/PushMessages.h"
#include "lumio/schema/RegisteredRecords.h"
#include "lumio/schema/RoomMessages.h"
#include "lumio/schema/TicketMessages.h"
#include "lumio/schema/UserFeedQueries.h"

namespace Lumio::Messaging {

namespace SocialQ = Shared::Queries;
namespace SocialM = Shared::Messages;

using SocialSchemaTypes = TypeList<
    // Groups.
    SocialM::GroupSettings, SocialM::MemberStatus, SocialM::PublisherMessage, SocialQ::GroupInfo,
    SocialQ::CreateGroupRequest, SocialQ::JoinGroupRequest, SocialQ::LeaveGroupRequest,
    SocialQ::DestroyGroupRequest, SocialQ::ChangeGroupLeaderRequest, SocialQ::KickGroupMemberRequest,
    SocialQ::FetchGroupInfoRequest, SocialQ::GroupInfoResponse, SocialQ::FetchGroupMembersRequest,
    SocialQ::FetchGroupMembersResponse, SocialQ::FetchUserMembershipsRequest,
    SocialQ::FetchUserMembershipsResponse, SocialQ::FetchGroupMemberStatusesRequest,
    SocialQ::FetchGroupMemberStatusesResponse, SocialQ::ChangeMemberStatuseRequest,
    SocialQ::PushToGroupRequest, SocialQ::FetchGroupMessagesRequest, SocialQ::FetchGroupMessagesResponse,
    // Rooms.
    SocialQ::UpdateRoomSettings, SocialQ::RoomPingValue, SocialQ::RoomResponseBase,
    SocialQ::UpdateRoomResponse, SocialQ::DestroyRoomResponse, SocialQ::FetchRoomResponse,
    SocialQ::TakeRoomSpotResponse, SocialQ::ModifyRoomGroupsResponse, SocialQ::ModifyRoomMemberResponse,
    SocialQ::AssignRoomMatchResponse, SocialQ::CreateRoomRequest, SocialQ::CreateRoomResponse,
    SocialQ::JoinRoomResponse, SocialQ::UpdateRoomRequest, SocialQ::DestroyRoomRequest,
    SocialQ::FetchRoomRequest, SocialQ::LeaveRoomRequest, SocialQ::FetchRoomsRequest,
    SocialQ::FetchRoomsResponse, SocialQ::JoinRoomRequest, SocialQ::TakeRoomSpotRequest,
    SocialQ::ModifyRoomGroupsRequest, SocialQ::ModifyRoomMemberRequest, SocialQ::AssignRoomMatchRequest,
    SocialQ::RoomUpdatedMessage,
    // Matchmaking tickets.
    SocialQ::SearchFields, SocialQ::UserProfile, SocialQ::AssignedMatch, SocialQ::Ticket,
    SocialQ::CreateTicketRequest, SocialQ::CreateTicketResponse, SocialQ::FetchTicketRequest,
    SocialQ::FetchTicketResponse, SocialQ::CancelTicketRequest, SocialQ::CancelTicketResponse,
    SocialQ::UnassignTicketRequest, SocialQ::UnassignTicketResponse,
    // Direct messages.
    SocialQ::SendDirectMessageRequest, SocialQ::FetchInboxPartnersRequest,
    SocialQ::FetchOutboxPartnersRequest, SocialQ::PartnerListResponse, SocialQ::FetchInboxRequest,
    SocialQ::FetchOutboxRequest, SocialQ::TrimInboxRequest, SocialQ::TrimOutboxRequest,
    SocialQ::FetchMessagesResponse, SocialQ::RemoveInboxMessageRequest, SocialQ::RemoveOutboxMessageRequest,
    SocialQ::RemoveDirectMessageResponse,
    // User feeds.
    SocialQ::PushToUserFeedRequest, SocialQ::SubsribeToUserFeedsRequest,
    SocialQ::UnsubsribeFromUserFeedsRequest, SocialQ::FetchUserFeedRequest, SocialQ::FetchUserFeedResponse,
    // Friends.
    SocialQ::AddFriendRequest, SocialQ::AddFriendResponse, SocialQ::RemoveFriendRequest,
    SocialQ::GetFriendsRequest, SocialQ::GetFriendsResponse,
    // Cloud save.
    SocialQ::CloudSaveOptions, SocialQ::CloudSaveRequest, SocialQ::LoadCloudSaveRequest,
    SocialQ::LoadCloudSaveResponse, SocialQ::RetrieveCloudSaveKeysRequest,
    SocialQ::RetrieveCloudSaveKeysResponse, SocialQ::DeleteCloudSaveKeysRequest,
    // Pushes and one-way messages.
    SocialM::CombinedDataMessage, SocialM::TitleCombinedDataMessage, SocialM::DirectMessage,
    SocialM::DirectMessageCollection, SocialM::UserFeed, SocialM::UserJoinedGroupMessage,
    SocialM::UserLeftGroupMessage, SocialM::GroupLeaderChangedMessage, SocialM::GroupMemberKickedOutMessage,
    SocialM::GroupMemberStatusChangedMessage, SocialM::GroupMessage, SocialM::TicketAssignedMessage,
    SocialM::TicketUnassignedMessage, SocialM::MatchCreatedMessage, SocialM::LogOutMessage,
    SocialM::MultipleSessionsDetectedMessage, SocialM::UserConnectedMessage,
    SocialM::UserDisconnectedMessage>;

} // namespace Lumio::Messaging
