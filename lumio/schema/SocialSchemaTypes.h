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

#define LUMIO_SOCIAL_SCHEMA_TYPES(X)                                                                         \
    /* Groups. */                                                                                            \
    X(SocialM::GroupSettings)                                                                                \
    X(SocialM::MemberStatus)                                                                                 \
    X(SocialM::PublisherMessage)                                                                             \
    X(SocialQ::GroupInfo)                                                                                    \
    X(SocialQ::CreateGroupRequest)                                                                           \
    X(SocialQ::JoinGroupRequest)                                                                             \
    X(SocialQ::LeaveGroupRequest)                                                                            \
    X(SocialQ::DestroyGroupRequest)                                                                          \
    X(SocialQ::ChangeGroupLeaderRequest)                                                                     \
    X(SocialQ::KickGroupMemberRequest)                                                                       \
    X(SocialQ::FetchGroupInfoRequest)                                                                        \
    X(SocialQ::GroupInfoResponse)                                                                            \
    X(SocialQ::FetchGroupMembersRequest)                                                                     \
    X(SocialQ::FetchGroupMembersResponse)                                                                    \
    X(SocialQ::FetchUserMembershipsRequest)                                                                  \
    X(SocialQ::FetchUserMembershipsResponse)                                                                 \
    X(SocialQ::FetchGroupMemberStatusesRequest)                                                              \
    X(SocialQ::FetchGroupMemberStatusesResponse)                                                             \
    X(SocialQ::ChangeMemberStatuseRequest)                                                                   \
    X(SocialQ::PushToGroupRequest)                                                                           \
    X(SocialQ::FetchGroupMessagesRequest)                                                                    \
    X(SocialQ::FetchGroupMessagesResponse)                                                                   \
    /* Rooms. */                                                                                             \
    X(SocialQ::UpdateRoomSettings)                                                                           \
    X(SocialQ::RoomPingValue)                                                                                \
    X(SocialQ::RoomResponseBase)                                                                             \
    X(SocialQ::UpdateRoomResponse)                                                                           \
    X(SocialQ::DestroyRoomResponse)                                                                          \
    X(SocialQ::FetchRoomResponse)                                                                            \
    X(SocialQ::TakeRoomSpotResponse)                                                                         \
    X(SocialQ::ModifyRoomGroupsResponse)                                                                     \
    X(SocialQ::ModifyRoomMemberResponse)                                                                     \
    X(SocialQ::AssignRoomMatchResponse)                                                                      \
    X(SocialQ::CreateRoomRequest)                                                                            \
    X(SocialQ::CreateRoomResponse)                                                                           \
    X(SocialQ::JoinRoomResponse)                                                                             \
    X(SocialQ::UpdateRoomRequest)                                                                            \
    X(SocialQ::DestroyRoomRequest)                                                                           \
    X(SocialQ::FetchRoomRequest)                                                                             \
    X(SocialQ::LeaveRoomRequest)                                                                             \
    X(SocialQ::FetchRoomsRequest)                                                                            \
    X(SocialQ::FetchRoomsResponse)                                                                           \
    X(SocialQ::JoinRoomRequest)                                                                              \
    X(SocialQ::TakeRoomSpotRequest)                                                                          \
    X(SocialQ::ModifyRoomGroupsRequest)                                                                      \
    X(SocialQ::ModifyRoomMemberRequest)                                                                      \
    X(SocialQ::AssignRoomMatchRequest)                                                                       \
    X(SocialQ::RoomUpdatedMessage)                                                                           \
    /* Matchmaking tickets. */                                                                               \
    X(SocialQ::SearchFields)                                                                                 \
    X(SocialQ::UserProfile)                                                                                  \
    X(SocialQ::AssignedMatch)                                                                                \
    X(SocialQ::Ticket)                                                                                       \
    X(SocialQ::CreateTicketRequest)                                                                          \
    X(SocialQ::CreateTicketResponse)                                                                         \
    X(SocialQ::FetchTicketRequest)                                                                           \
    X(SocialQ::FetchTicketResponse)                                                                          \
    X(SocialQ::CancelTicketRequest)                                                                          \
    X(SocialQ::CancelTicketResponse)                                                                         \
    X(SocialQ::UnassignTicketRequest)                                                                        \
    X(SocialQ::UnassignTicketResponse)                                                                       \
    /* Direct messages. */                                                                                   \
    X(SocialQ::SendDirectMessageRequest)                                                                     \
    X(SocialQ::FetchInboxPartnersRequest)                                                                    \
    X(SocialQ::FetchOutboxPartnersRequest)                                                                   \
    X(SocialQ::PartnerListResponse)                                                                          \
    X(SocialQ::FetchInboxRequest)                                                                            \
    X(SocialQ::FetchOutboxRequest)                                                                           \
    X(SocialQ::TrimInboxRequest)                                                                             \
    X(SocialQ::TrimOutboxRequest)                                                                            \
    X(SocialQ::FetchMessagesResponse)                                                                        \
    X(SocialQ::RemoveInboxMessageRequest)                                                                    \
    X(SocialQ::RemoveOutboxMessageRequest)                                                                   \
    X(SocialQ::RemoveDirectMessageResponse)                                                                  \
    /* User feeds. */                                                                                        \
    X(SocialQ::PushToUserFeedRequest)                                                                        \
    X(SocialQ::SubsribeToUserFeedsRequest)                                                                   \
    X(SocialQ::UnsubsribeFromUserFeedsRequest)                                                               \
    X(SocialQ::FetchUserFeedRequest)                                                                         \
    X(SocialQ::FetchUserFeedResponse)                                                                        \
    /* Friends. */                                                                                           \
    X(SocialQ::AddFriendRequest)                                                                             \
    X(SocialQ::AddFriendResponse)                                                                            \
    X(SocialQ::RemoveFriendRequest)                                                                          \
    X(SocialQ::GetFriendsRequest)                                                                            \
    X(SocialQ::GetFriendsResponse)                                                                           \
    /* Cloud save. */                                                                                        \
    X(SocialQ::CloudSaveOptions)                                                                             \
    X(SocialQ::CloudSaveRequest)                                                                             \
    X(SocialQ::LoadCloudSaveRequest)                                                                         \
    X(SocialQ::LoadCloudSaveResponse)                                                                        \
    X(SocialQ::RetrieveCloudSaveKeysRequest)                                                                 \
    X(SocialQ::RetrieveCloudSaveKeysResponse)                                                                \
    X(SocialQ::DeleteCloudSaveKeysRequest)                                                                   \
    /* Pushes and one-way messages. */                                                                       \
    X(SocialM::CombinedDataMessage)                                                                          \
    X(SocialM::TitleCombinedDataMessage)                                                                     \
    X(SocialM::DirectMessage)                                                                                \
    X(SocialM::DirectMessageCollection)                                                                      \
    X(SocialM::UserFeed)                                                                                     \
    X(SocialM::UserJoinedGroupMessage)                                                                       \
    X(SocialM::UserLeftGroupMessage)                                                                         \
    X(SocialM::GroupLeaderChangedMessage)                                                                    \
    X(SocialM::GroupMemberKickedOutMessage)                                                                  \
    X(SocialM::GroupMemberStatusChangedMessage)                                                              \
    X(SocialM::GroupMessage)                                                                                 \
    X(SocialM::TicketAssignedMessage)                                                                        \
    X(SocialM::TicketUnassignedMessage)                                                                      \
    X(SocialM::MatchCreatedMessage)                                                                          \
    X(SocialM::LogOutMessage)                                                                                \
    X(SocialM::MultipleSessionsDetectedMessage)                                                              \
    X(SocialM::UserConnectedMessage)                                                                         \
    X(SocialM::UserDisconnectedMessage)

using SocialSchemaTypes = TypeListOf<void LUMIO_SOCIAL_SCHEMA_TYPES(LUMIO_TYPE_LIST_ENTRY)>;

} // namespace Lumio::Messaging
