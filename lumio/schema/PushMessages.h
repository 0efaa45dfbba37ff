#pragma once

// The plain messages of the backend protocol: pushes to a connected client (combined data, direct
// messages, group changes, ticket changes, feed publications, a second session), the one-way messages a
// client or game server sends, and two containers that also travel inside query answers. None carries a
// query id.

#include "lumio/schema/GroupMessages.h"
#include "lumio/schema/Message.h"
#include "lumio/schema/OrderedMap.h"
#include "lumio/schema/SessionState.h"
#include "lumio/schema/TicketMessages.h"
#include "models/CatalogItem.h"
#include "models/PlayerProfileModel.h"
#include "models/RemoteSettings.h"
#include "models/ShopStorefront.h"
#include "models/UserAccountInfo.h"
#include "models/UserDataModel.h"
#include "models/UserInventoryModel.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Lumio::Shared::Messages {

// One JSON text per key, in the order the backend sent them.
using TitleData = Messaging::OrderedMap<std::string, std::string>;
// Each element one direct-message item: int64 message id, then one id-prefixed record.
using DirectMessageItems = std::vector<std::vector<std::byte>>;

// Also the payload of the sign-in and combined-data answers. Members from key 1 on may be nil: the client
// leaves that part of its data unchanged.
class CombinedDataMessage final : public Messaging::Message {
public:
    LUMIO_MESSAGE("Lumio.Shared.Messages.CombinedDataMessage")
    // Backend clock, UTC Unix milliseconds.
    std::int64_t serverUtc = 0;
    std::optional<std::vector<Models::CatalogItem>> catalog;
    std::optional<TitleData> titleData;
    std::optional<Models::UserAccountInfo> userAccount;
    std::optional<Models::UserDataModel> userData;
    std::optional<Models::UserInventoryModel> userInventory;
    std::optional<std::vector<Models::PlayerProfileModel>> friendProfiles;
    std::optional<Models::RemoteSettings> remoteSettings;
    std::optional<Models::ShopStorefront> shopStorefront;

    CombinedDataMessage Copy() const { return *this; }

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("serverUtc", self.serverUtc, Lumio::Utility::Key(0));
        visit("catalog", self.catalog, Lumio::Utility::Key(1));
        visit("titleData", self.titleData, Lumio::Utility::Key(2));
        visit("userAccount", self.userAccount, Lumio::Utility::Key(3));
        visit("userData", self.userData, Lumio::Utility::Key(4));
        visit("userInventory", self.userInventory, Lumio::Utility::Key(5));
        visit("friendProfiles", self.friendProfiles, Lumio::Utility::Key(6));
        visit("remoteSettings", self.remoteSettings, Lumio::Utility::Key(7));
        visit("shopStorefront", self.shopStorefront, Lumio::Utility::Key(8));
    }
    LUMIO_VISIT_FIELDS
};

// Inside the game server's sign-in and title-data answers.
class TitleCombinedDataMessage {
public:
    LUMIO_WIRE_RECORD
    std::int64_t serverUtc = 0;
    std::optional<std::vector<Models::CatalogItem>> catalog;
    std::optional<TitleData> titleData;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("serverUtc", self.serverUtc, Lumio::Utility::Key(0));
        visit("catalog", self.catalog, Lumio::Utility::Key(1));
        visit("titleData", self.titleData, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

class DirectMessage final : public Messaging::Message {
public:
    LUMIO_MESSAGE("Lumio.Shared.Messages.DirectMessage")
    std::optional<std::string> senderId;
    std::optional<DirectMessageItems> messages;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("senderId", self.senderId, Lumio::Utility::Key(0));
        visit("messages", self.messages, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

// One partner's messages in an inbox or outbox fetch (the sender, or the receiver for the outbox).
class DirectMessageCollection {
public:
    LUMIO_WIRE_RECORD
    std::optional<std::string> partnerId;
    std::optional<DirectMessageItems> messages;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("partnerId", self.partnerId, Lumio::Utility::Key(0));
        visit("messages", self.messages, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

// A followed feed's publications; nil messages: a notice of the owner's session state alone.
class UserFeed final : public Messaging::Message {
public:
    LUMIO_MESSAGE("Lumio.Shared.Messages.UserFeed")
    std::optional<std::string> userId;
    SessionState session = SessionState::LoggedOut;
    std::optional<std::vector<PublisherMessage>> messages;

    static UserFeed Create(std::optional<std::string> userId, SessionState session,
                           std::optional<std::vector<PublisherMessage>> messages) {
        UserFeed feed;
        feed.userId = std::move(userId);
        feed.session = session;
        feed.messages = std::move(messages);
        return feed;
    }

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("userId", self.userId, Lumio::Utility::Key(0));
        visit("session", self.session, Lumio::Utility::Key(1));
        visit("messages", self.messages, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

// The group concerned by a group push.
class GroupMessageBase : public Messaging::Message {
public:
    std::optional<std::string> groupId;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("groupId", self.groupId, Lumio::Utility::Key(0));
    }
    LUMIO_VISIT_FIELDS
};

class UserJoinedGroupMessage final : public GroupMessageBase {
public:
    LUMIO_MESSAGE("Lumio.Shared.Messages.UserJoinedGroupMessage")
    std::optional<std::string> userId;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        GroupMessageBase::Fields(self, visit);
        visit("userId", self.userId, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

class UserLeftGroupMessage final : public GroupMessageBase {
public:
    LUMIO_MESSAGE("Lumio.Shared.Messages.UserLeftGroupMessage")
    std::optional<std::string> userId;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        GroupMessageBase::Fields(self, visit);
        visit("userId", self.userId, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

class GroupLeaderChangedMessage final : public GroupMessageBase {
public:
    LUMIO_MESSAGE("Lumio.Shared.Messages.GroupLeaderChangedMessage")
    // The new leader.
    std::optional<std::string> leaderId;
    std::optional<std::string> prevLeaderId;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        GroupMessageBase::Fields(self, visit);
        visit("leaderId", self.leaderId, Lumio::Utility::Key(1));
        visit("prevLeaderId", self.prevLeaderId, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

class GroupMemberKickedOutMessage final : public GroupMessageBase {
public:
    LUMIO_MESSAGE("Lumio.Shared.Messages.GroupMemberKickedOutMessage")
    // The leader who kicked.
    std::optional<std::string> leaderId;
    std::optional<std::string> kickedUserId;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        GroupMessageBase::Fields(self, visit);
        visit("leaderId", self.leaderId, Lumio::Utility::Key(1));
        visit("kickedUserId", self.kickedUserId, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

// A member's status was set, changed or removed (nil value).
class GroupMemberStatusChangedMessage final : public GroupMessageBase {
public:
    LUMIO_MESSAGE("Lumio.Shared.Messages.GroupMemberStatusChangedMessage")
    std::optional<MemberStatus> status;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        GroupMessageBase::Fields(self, visit);
        visit("status", self.status, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

// One id-prefixed record pushed to the group by `memberId`.
class GroupMessage final : public GroupMessageBase {
public:
    LUMIO_MESSAGE("Lumio.Shared.Messages.GroupMessage")
    std::optional<std::string> memberId;
    std::optional<std::vector<std::byte>> message;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        GroupMessageBase::Fields(self, visit);
        visit("memberId", self.memberId, Lumio::Utility::Key(1));
        visit("message", self.message, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

// The ticket pushes carry the ticket alone.
class TicketMessageBase : public Messaging::Message {
public:
    std::optional<Queries::Ticket> ticket;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("ticket", self.ticket, Lumio::Utility::Key(0));
    }
    LUMIO_VISIT_FIELDS
};

// The ticket became current or changed (for instance a match was assigned).
class TicketAssignedMessage final : public TicketMessageBase {
public:
    LUMIO_MESSAGE("Lumio.Shared.Messages.TicketAssignedMessage")
};

class TicketUnassignedMessage final : public TicketMessageBase {
public:
    LUMIO_MESSAGE("Lumio.Shared.Messages.TicketUnassignedMessage")
};

class MatchCreatedMessage final : public TicketMessageBase {
public:
    LUMIO_MESSAGE("Lumio.Shared.Messages.MatchCreatedMessage")
};

// Sent when connected as the client signs out or the backend manager shuts down.
class LogOutMessage final : public Messaging::Message {
public:
    LUMIO_MESSAGE("Lumio.Shared.Messages.LogOutMessage")
};

// The same account signed in elsewhere.
class MultipleSessionsDetectedMessage final : public Messaging::Message {
public:
    LUMIO_MESSAGE("Lumio.Shared.Messages.MultipleSessionsDetectedMessage")
};

// From the game server when a player's record is created in its match.
class UserConnectedMessage final : public Messaging::Message {
public:
    LUMIO_MESSAGE("Lumio.Shared.Messages.UserConnectedMessage")
    std::optional<std::string> userID;
    // The player's ticket id.
    std::optional<std::string> ticket;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("userID", self.userID, Lumio::Utility::Key(0));
        visit("ticket", self.ticket, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

// From the game server when that record is destroyed.
class UserDisconnectedMessage final : public Messaging::Message {
public:
    LUMIO_MESSAGE("Lumio.Shared.Messages.UserDisconnectedMessage")
    std::optional<std::string> userID;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("userID", self.userID, Lumio::Utility::Key(0));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Messages
