/*
 * Defines the request and response records for adding, removing and listing friends. Each record
 * with data of its own lists it in a static Fields template, which first passes the visitor to the
 * base class and then names every member with its key. A new member therefore has to be added both
 * as a field and as a visit call, or the visitor never sees it.
 */
#pragma once

// The friend list queries; the list itself arrives with the combined data.

#include "lumio/schema/Message.h"
#include "models/PlayerProfileModel.h"

#include <optional>
#include <string>
#include <vector>

namespace Lumio::Shared::Queries {

// Names the user to add. An unset friendId is a different state from an empty string, so code that
// reads it must check for a value first.
class AddFriendRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.AddFriendRequest")
    std::optional<std::string> friendId;

    // Self is deduced, so this one list accepts both a const object and a mutable one, and the two
    // uses cannot drift apart in names, keys or order.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        // The base fields are visited before the record's own, whose keys start at 1; the payloads
        // that derive directly from Message start theirs at 0.
        Request::Fields(self, visit);
        visit("friendId", self.friendId, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

// Without confirmation pending the profile joins the local friend list at once.
class AddFriendResponse final : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.AddFriendResponse")
    // The other user still has to accept.
    bool requiresConfirmation = false;
    // Optional whatever the flag above says, so test it before use.
    std::optional<Models::PlayerProfileModel> friendsProfile;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("requiresConfirmation", self.requiresConfirmation, Lumio::Utility::Key(1));
        visit("friendsProfile", self.friendsProfile, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

// Same field and key as AddFriendRequest; the two differ in their type and message name, so
// neither can stand in for the other.
class RemoveFriendRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.RemoveFriendRequest")
    std::optional<std::string> friendId;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("friendId", self.friendId, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

// Adds no data to the base request and so needs no Fields of its own; the one it inherits applies.
class GetFriendsRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.GetFriendsRequest")
};

class GetFriendsResponse final : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.GetFriendsResponse")
    std::optional<std::vector<Models::PlayerProfileModel>> friends;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        // The optional keeps an unset list apart from an empty one, which would mean a list with
        // no friends in it.
        visit("friends", self.friends, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Queries
