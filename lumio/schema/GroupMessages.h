#pragma once

// Backend groups: teams ("T:" ids) and rooms (the room id): the group records and the group queries.
// Member statuses and group messages travel as opaque bytes; their framing is the record serializer's.

#include "lumio/schema/FormatterChain.h"
#include "lumio/schema/GroupErrorCode.h"
#include "lumio/schema/Message.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Lumio::Shared::Messages {

// Fixed by the group's creator.
class GroupSettings {
public:
    LUMIO_WIRE_RECORD
    bool kickMembersOnDisconnect = false;
    bool destroyGroupWhenEmpty = false;
    std::int32_t maxMembers = 0;
    // Length to which the stored message list is trimmed.
    std::int32_t trimInboxCount = 0;

    GroupSettings Clone() const { return *this; }
    bool operator==(const GroupSettings&) const = default;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("kickMembersOnDisconnect", self.kickMembersOnDisconnect, Lumio::Utility::Key(0));
        visit("destroyGroupWhenEmpty", self.destroyGroupWhenEmpty, Lumio::Utility::Key(1));
        visit("maxMembers", self.maxMembers, Lumio::Utility::Key(2));
        visit("trimInboxCount", self.trimInboxCount, Lumio::Utility::Key(3));
    }
    LUMIO_VISIT_FIELDS
};

// One member's status; a nil value means the member has none (for instance after leaving).
class MemberStatus {
public:
    LUMIO_WIRE_RECORD
    std::optional<std::string> member;
    // Int32 length and the body of one status record.
    std::optional<std::vector<std::byte>> value;

    static MemberStatus Create(std::optional<std::string> member,
                               std::optional<std::vector<std::byte>> value) {
        MemberStatus status;
        status.member = std::move(member);
        status.value = std::move(value);
        return status;
    }
    bool operator==(const MemberStatus&) const = default;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("member", self.member, Lumio::Utility::Key(0));
        visit("value", self.value, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

// A published record (id-prefixed) and the member or feed owner who published it.
class PublisherMessage {
public:
    LUMIO_WIRE_RECORD
    std::optional<std::string> publisherId;
    std::optional<std::vector<std::byte>> message;

    bool operator==(const PublisherMessage&) const = default;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("publisherId", self.publisherId, Lumio::Utility::Key(0));
        visit("message", self.message, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Messages

namespace Lumio::Shared::Queries {

// How a new group's id is formed from the requested name.
enum class CreateGroupOptions : std::int32_t {
    UseNameAsId = 0,
    GenerateId = 1,
    UseNameAsGenerateIdPrefix = 2,
};

enum class GroupMessageOptions : std::uint8_t {
    // Delivered and stored in the group's list.
    None = 0,
    // Delivered to the members present only.
    DoNotStore = 1,
};

class GroupInfoResponse final : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.GroupInfoResponse")
    std::optional<std::string> groupId;
    std::optional<std::string> leaderId;
    std::optional<Messages::GroupSettings> settings;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("groupId", self.groupId, Lumio::Utility::Key(1));
        visit("leaderId", self.leaderId, Lumio::Utility::Key(2));
        visit("settings", self.settings, Lumio::Utility::Key(3));
    }
    LUMIO_VISIT_FIELDS
};

// Travels inside room answers; key 0 is left unused.
class GroupInfo {
public:
    LUMIO_WIRE_RECORD
    std::optional<std::string> groupId;
    std::optional<std::string> leaderId;
    std::optional<Messages::GroupSettings> settings;

    // Query id 0.
    GroupInfoResponse ToResponse() const {
        GroupInfoResponse response;
        response.groupId = groupId;
        response.leaderId = leaderId;
        response.settings = settings;
        return response;
    }

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("groupId", self.groupId, Lumio::Utility::Key(1));
        visit("leaderId", self.leaderId, Lumio::Utility::Key(2));
        visit("settings", self.settings, Lumio::Utility::Key(3));
    }
    LUMIO_VISIT_FIELDS
};

// A team: name "T:", UseNameAsGenerateIdPrefix, nil settings (the backend's defaults).
class CreateGroupRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.CreateGroupRequest")
    CreateGroupOptions options = CreateGroupOptions::UseNameAsId;
    std::optional<std::string> name;
    std::optional<Messages::GroupSettings> settings;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("options", self.options, Lumio::Utility::Key(1));
        visit("name", self.name, Lumio::Utility::Key(2));
        visit("settings", self.settings, Lumio::Utility::Key(3));
    }
    LUMIO_VISIT_FIELDS
};

// The requests that name one group and nothing else.
class GroupIdRequest : public Messaging::Request {
public:
    std::optional<std::string> groupId;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("groupId", self.groupId, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

class JoinGroupRequest final : public GroupIdRequest {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.JoinGroupRequest")
};

class LeaveGroupRequest final : public GroupIdRequest {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.LeaveGroupRequest")
};

class DestroyGroupRequest final : public GroupIdRequest {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.DestroyGroupRequest")
};

class FetchGroupInfoRequest final : public GroupIdRequest {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.FetchGroupInfoRequest")
};

class FetchGroupMembersRequest final : public GroupIdRequest {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.FetchGroupMembersRequest")
};

// `memberId` is the new leader.
class ChangeGroupLeaderRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.ChangeGroupLeaderRequest")
    std::optional<std::string> groupId;
    std::optional<std::string> memberId;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("groupId", self.groupId, Lumio::Utility::Key(1));
        visit("memberId", self.memberId, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

// `memberId` is the member removed.
class KickGroupMemberRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.KickGroupMemberRequest")
    std::optional<std::string> groupId;
    std::optional<std::string> memberId;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("groupId", self.groupId, Lumio::Utility::Key(1));
        visit("memberId", self.memberId, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

class FetchGroupMembersResponse final : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.FetchGroupMembersResponse")
    std::optional<std::string> groupId;
    std::optional<std::vector<std::string>> members;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("groupId", self.groupId, Lumio::Utility::Key(1));
        visit("members", self.members, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

class FetchUserMembershipsRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.FetchUserMembershipsRequest")
    std::optional<std::string> userId;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("userId", self.userId, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

class FetchUserMembershipsResponse final : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.FetchUserMembershipsResponse")
    std::optional<std::string> userId;
    std::optional<std::vector<std::string>> groups;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("userId", self.userId, Lumio::Utility::Key(1));
        visit("groups", self.groups, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

// Nil members: every member.
class FetchGroupMemberStatusesRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.FetchGroupMemberStatusesRequest")
    std::optional<std::string> groupId;
    std::optional<std::vector<std::string>> members;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("groupId", self.groupId, Lumio::Utility::Key(1));
        visit("members", self.members, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

class FetchGroupMemberStatusesResponse final : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.FetchGroupMemberStatusesResponse")
    std::optional<std::string> groupId;
    std::optional<std::vector<Messages::MemberStatus>> statuses;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("groupId", self.groupId, Lumio::Utility::Key(1));
        visit("statuses", self.statuses, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

// The name's spelling is the protocol's: the type id is hashed from it. `status` becomes the sender's own.
class ChangeMemberStatuseRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.ChangeMemberStatuseRequest")
    std::optional<std::string> groupId;
    std::optional<std::vector<std::byte>> status;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("groupId", self.groupId, Lumio::Utility::Key(1));
        visit("status", self.status, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

// Each element one id-prefixed record; the client sends one per request.
class PushToGroupRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.PushToGroupRequest")
    std::optional<std::string> groupId;
    std::optional<std::vector<std::vector<std::byte>>> messages;
    GroupMessageOptions options = GroupMessageOptions::None;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("groupId", self.groupId, Lumio::Utility::Key(1));
        visit("messages", self.messages, Lumio::Utility::Key(2));
        visit("options", self.options, Lumio::Utility::Key(3));
    }
    LUMIO_VISIT_FIELDS
};

// stopIndex -1: up to the last stored message.
class FetchGroupMessagesRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.FetchGroupMessagesRequest")
    std::optional<std::string> groupId;
    std::int32_t startIndex = 0;
    std::int32_t stopIndex = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("groupId", self.groupId, Lumio::Utility::Key(1));
        visit("startIndex", self.startIndex, Lumio::Utility::Key(2));
        visit("stopIndex", self.stopIndex, Lumio::Utility::Key(3));
    }
    LUMIO_VISIT_FIELDS
};

class FetchGroupMessagesResponse final : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.FetchGroupMessagesResponse")
    std::optional<std::string> groupId;
    std::optional<std::vector<Messages::PublisherMessage>> messages;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("groupId", self.groupId, Lumio::Utility::Key(1));
        visit("messages", self.messages, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Queries
