#pragma once

// The game's own payloads that the backend forwards without reading them: friend requests, team and room
// invitations, join and swap requests, and chat. Each travels id-prefixed inside a direct or group message,
// so each has a type of its own; none carries a query id.

#include "lumio/schema/Message.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Lumio::Custom {

using Messaging::Message;

enum class GameState : std::int32_t { Unset = 0, InMenu = 1, Matchmaking = 2, Brawling = 3 };
enum class GroupState : std::int32_t { Idle = 0, InTeam = 1, InRoom = 2 };
enum class InviteType : std::int32_t { Default = 0, DeepLink = 1 };
enum class TypingEvent : std::int32_t { Started = 0, Canceled = 1 };

// Friends.

class FriendRequestMessage final : public Message {
public:
    LUMIO_MESSAGE("Lumio.Custom.FriendRequestMessage")
    std::optional<std::string> displayName;
    std::optional<std::string> avatarUrl;
    InviteType inviteType = InviteType::Default;
    // The receiver shows no popup for it.
    bool silentNotification = false;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("displayName", self.displayName, Utility::Key(0));
        visit("avatarUrl", self.avatarUrl, Utility::Key(1));
        visit("inviteType", self.inviteType, Utility::Key(2));
        visit("silentNotification", self.silentNotification, Utility::Key(3));
    }
    LUMIO_VISIT_FIELDS
};

class FriendResponseMessage final : public Message {
public:
    LUMIO_MESSAGE("Lumio.Custom.FriendResponseMessage")
    std::optional<std::string> facebookId;
    std::optional<std::string> displayName;
    std::optional<std::string> avatarUrl;
    bool accepted = false;
    // Summed over all heroes.
    std::int32_t totalTrophies = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("facebookId", self.facebookId, Utility::Key(0));
        visit("displayName", self.displayName, Utility::Key(1));
        visit("avatarUrl", self.avatarUrl, Utility::Key(2));
        visit("accepted", self.accepted, Utility::Key(3));
        visit("totalTrophies", self.totalTrophies, Utility::Key(4));
    }
    LUMIO_VISIT_FIELDS
};

class FriendRemovedMessage final : public Message {
public:
    LUMIO_MESSAGE("Lumio.Custom.FriendRemovedMessage")
    std::optional<std::string> displayName;
    std::optional<std::string> avatarUrl;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("displayName", self.displayName, Utility::Key(0));
        visit("avatarUrl", self.avatarUrl, Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

// Teams.

class TeamInviteMessage final : public Message {
public:
    LUMIO_MESSAGE("Lumio.Custom.TeamInviteMessage")
    // The team's group id, "T:...".
    std::optional<std::string> teamCode;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("teamCode", self.teamCode, Utility::Key(0));
    }
    LUMIO_VISIT_FIELDS
};

// Sent only to decline: an accepting invitee joins the team instead.
class TeamInviteResponse final : public Message {
public:
    LUMIO_MESSAGE("Lumio.Custom.TeamInviteResponse")
    bool accepted = false;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("accepted", self.accepted, Utility::Key(0));
    }
    LUMIO_VISIT_FIELDS
};

class TeamJoinRequest final : public Message {
public:
    LUMIO_MESSAGE("Lumio.Custom.TeamJoinRequest")
};

class TeamJoinResponse final : public Message {
public:
    LUMIO_MESSAGE("Lumio.Custom.TeamJoinResponse")
    // The team to join when accepted; nil when refused.
    std::optional<std::string> teamCode;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("teamCode", self.teamCode, Utility::Key(0));
    }
    LUMIO_VISIT_FIELDS
};

// Rooms.

class RoomInviteMessage final : public Message {
public:
    LUMIO_MESSAGE("Lumio.Custom.RoomInviteMessage")
    // "R:...".
    std::optional<std::string> roomId;
    // The group of the inviter's spot while it still has a free or "m." spot; else unset.
    std::optional<std::uint8_t> groupIdx;
    // Join at once, without the invitation popup.
    bool force = false;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("roomId", self.roomId, Utility::Key(0));
        visit("groupIdx", self.groupIdx, Utility::Key(1));
        visit("force", self.force, Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

// Sent only to decline: an accepting invitee joins the room instead.
class RoomInviteResponse final : public Message {
public:
    LUMIO_MESSAGE("Lumio.Custom.RoomInviteResponse")
    bool accepted = false;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("accepted", self.accepted, Utility::Key(0));
    }
    LUMIO_VISIT_FIELDS
};

class RoomJoinRequest final : public Message {
public:
    LUMIO_MESSAGE("Lumio.Custom.RoomJoinRequest")
};

class RoomJoinResponse final : public Message {
public:
    LUMIO_MESSAGE("Lumio.Custom.RoomJoinResponse")
    // The room to join when accepted; nil when refused.
    std::optional<std::string> roomCode;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("roomCode", self.roomCode, Utility::Key(0));
    }
    LUMIO_VISIT_FIELDS
};

class RoomAskSwapSpotsMessage final : public Message {
public:
    LUMIO_MESSAGE("Lumio.Custom.RoomAskSwapSpotsMessage")
};

// Chat, the same three records for the team group and for the room group.

class TeamChatTextMessage final : public Message {
public:
    LUMIO_MESSAGE("Lumio.Custom.TeamChatTextMessage")
    // Already censored by the profanity filter.
    std::optional<std::string> text;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("text", self.text, Utility::Key(0));
    }
    LUMIO_VISIT_FIELDS
};

class TeamChatVideoMessage final : public Message {
public:
    LUMIO_MESSAGE("Lumio.Custom.TeamChatVideoMessage")
    std::optional<std::string> videoId;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("videoId", self.videoId, Utility::Key(0));
    }
    LUMIO_VISIT_FIELDS
};

class TeamChatTypingMessage final : public Message {
public:
    LUMIO_MESSAGE("Lumio.Custom.TeamChatTypingMessage")
    TeamChatTypingMessage() = default;
    explicit TeamChatTypingMessage(TypingEvent event) : typingEvent(event) {}

    TypingEvent typingEvent = TypingEvent::Started;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("typingEvent", self.typingEvent, Utility::Key(0));
    }
    LUMIO_VISIT_FIELDS
};

class RoomChatTextMessage final : public Message {
public:
    LUMIO_MESSAGE("Lumio.Custom.RoomChatTextMessage")
    // Already censored by the profanity filter.
    std::optional<std::string> text;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("text", self.text, Utility::Key(0));
    }
    LUMIO_VISIT_FIELDS
};

class RoomChatVideoMessage final : public Message {
public:
    LUMIO_MESSAGE("Lumio.Custom.RoomChatVideoMessage")
    std::optional<std::string> videoId;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("videoId", self.videoId, Utility::Key(0));
    }
    LUMIO_VISIT_FIELDS
};

class RoomChatTypingMessage final : public Message {
public:
    LUMIO_MESSAGE("Lumio.Custom.RoomChatTypingMessage")
    RoomChatTypingMessage() = default;
    explicit RoomChatTypingMessage(TypingEvent event) : typingEvent(event) {}

    TypingEvent typingEvent = TypingEvent::Started;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("typingEvent", self.typingEvent, Utility::Key(0));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Custom
