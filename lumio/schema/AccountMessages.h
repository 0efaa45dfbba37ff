/*
 * Declares the messages as plain data: each one with fields of its own lists them once, in a
 * static Fields template that passes them to a visitor with a name and an integer key. The base
 * class part is visited first, and a message's own keys start at 1. The link requests also name
 * the member that holds the identity or token in kRedactedMembers. At the end stands the rule that
 * brings a display name into the form in which it is sent.
 */
#pragma once

// Managing a signed-in account: linking and unlinking social and device identities, and the display
// name.

#include "lumio/schema/Message.h"
#include "lumio/schema/SignInMessages.h"
#include "models/UserAccountInfo.h"
#include "models/utility/Result.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Lumio::Shared::Queries {

// `forceLink` moves the identity even when another user holds it.
class LinkFacebookAccountRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.LinkFacebookAccountRequest")

    static constexpr std::array<std::string_view, 1> kRedactedMembers{"accessToken"};

    LinkFacebookAccountRequest() = default;
    LinkFacebookAccountRequest(std::optional<std::string> token, std::optional<bool> force)
        : accessToken(std::move(token)), forceLink(force) {}

    std::optional<std::string> accessToken;
    // Has three states: unset, false and true. A default-built request leaves it unset, which is
    // not the same as sending false.
    std::optional<bool> forceLink;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        // Without this call the visitor would never see the base fields, such as the query id.
        Request::Fields(self, visit);
        // This name repeats the entry in kRedactedMembers. They are separate strings that the
        // compiler does not compare, so a rename has to change both.
        visit("accessToken", self.accessToken, Lumio::Utility::Key(1));
        visit("forceLink", self.forceLink, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

class LinkGooglePlayGamesServicesRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.LinkGooglePlayGamesServicesRequest")

    static constexpr std::array<std::string_view, 1> kRedactedMembers{"playGamesId"};

    LinkGooglePlayGamesServicesRequest() = default;
    // The strings are taken by value and moved into place, so a caller that passes temporaries
    // pays for no copy.
    LinkGooglePlayGamesServicesRequest(std::optional<std::string> id, std::optional<std::string> name,
                                       std::optional<bool> force)
        : playGamesId(std::move(id)), displayName(std::move(name)), forceLink(force) {}

    std::optional<std::string> playGamesId;
    std::optional<std::string> displayName;
    std::optional<bool> forceLink;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("playGamesId", self.playGamesId, Lumio::Utility::Key(1));
        // The display name is not listed in kRedactedMembers; only the id is.
        visit("displayName", self.displayName, Lumio::Utility::Key(2));
        // Keys count within one type: forceLink is 3 here because of the display name, but 2 in
        // the Facebook request. Code that handles several link requests cannot rely on one key for
        // it.
        visit("forceLink", self.forceLink, Lumio::Utility::Key(3));
    }
    LUMIO_VISIT_FIELDS
};

// Has the same layout as the Google Play Games request, with keys 1 to 3 for id, display name and
// force.
class LinkGameCenterRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.LinkGameCenterRequest")

    static constexpr std::array<std::string_view, 1> kRedactedMembers{"gameCenterId"};

    LinkGameCenterRequest() = default;
    LinkGameCenterRequest(std::optional<std::string> id, std::optional<std::string> name,
                          std::optional<bool> force)
        : gameCenterId(std::move(id)), displayName(std::move(name)), forceLink(force) {}

    std::optional<std::string> gameCenterId;
    std::optional<std::string> displayName;
    std::optional<bool> forceLink;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("gameCenterId", self.gameCenterId, Lumio::Utility::Key(1));
        visit("displayName", self.displayName, Lumio::Utility::Key(2));
        visit("forceLink", self.forceLink, Lumio::Utility::Key(3));
    }
    LUMIO_VISIT_FIELDS
};

class LinkDeviceIdRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.LinkDeviceIdRequest")

    static constexpr std::array<std::string_view, 1> kRedactedMembers{"deviceId"};

    LinkDeviceIdRequest() = default;
    LinkDeviceIdRequest(DeviceType device, std::optional<std::string> id, std::optional<bool> force)
        : type(device), deviceId(std::move(id)), forceLink(force) {}

    // Not optional, unlike the other members: a request that never sets it says Android, so
    // callers on other devices have to set it.
    DeviceType type = DeviceType::Android;
    std::optional<std::string> deviceId;
    std::optional<bool> forceLink;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        // The device type takes key 1 and moves the id to 2, while the other link requests have
        // their id or token at 1.
        visit("type", self.type, Lumio::Utility::Key(1));
        visit("deviceId", self.deviceId, Lumio::Utility::Key(2));
        visit("forceLink", self.forceLink, Lumio::Utility::Key(3));
    }
    LUMIO_VISIT_FIELDS
};

class LinkCustomIdRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.LinkCustomIdRequest")

    static constexpr std::array<std::string_view, 1> kRedactedMembers{"customId"};

    LinkCustomIdRequest() = default;
    LinkCustomIdRequest(std::optional<std::string> id, std::optional<bool> force)
        : customId(std::move(id)), forceLink(force) {}

    std::optional<std::string> customId;
    std::optional<bool> forceLink;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        // Like the Facebook request, this one has no display name, so forceLink follows directly
        // at key 2.
        visit("customId", self.customId, Lumio::Utility::Key(1));
        visit("forceLink", self.forceLink, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

class LinkAccountResponse final : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.LinkAccountResponse")

    LinkAccountResponse() = default;
    LinkAccountResponse(LinkAccountResult outcome, std::optional<Models::UserAccountInfo> linked)
        : result(outcome), account(std::move(linked)) {}

    // Starts as Ok, so a default-built response reads as a success without an account. Code that
    // reports a failure has to set it.
    LinkAccountResult result = LinkAccountResult::Ok;
    // The account after the link; may be absent.
    std::optional<Models::UserAccountInfo> account;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("result", self.result, Lumio::Utility::Key(1));
        // The optional is passed on as it is, so readers have to test `account` before using it,
        // even when the result is Ok.
        visit("account", self.account, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

// The unlink requests carry nothing but their query id (the device unlink adds the device type).
class UnlinkFacebookAccountRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.UnlinkFacebookAccountRequest")
};

// Declares no Fields, so the one inherited from Request applies, and the type name alone says
// which identity is to be unlinked.
class UnlinkGooglePlayGamesServicesRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.UnlinkGooglePlayGamesServicesRequest")
};

class UnlinkGameCenterRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.UnlinkGameCenterRequest")
};

class UnlinkCustomIdRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.UnlinkCustomIdRequest")
};

class UnlinkDeviceIdRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.UnlinkDeviceIdRequest")

    UnlinkDeviceIdRequest() = default;
    explicit UnlinkDeviceIdRequest(DeviceType device) : type(device) {}

    // Has the same Android default as the device link request, so a forgotten value would name
    // that device type and not an empty one.
    DeviceType type = DeviceType::Android;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("type", self.type, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

// Stores the name as given, without cutting or padding it. The caller brings it into shape with
// NormalizeDisplayName before filling it in.
class UpdateDisplayNameRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.UpdateDisplayNameRequest")

    std::optional<std::string> displayName;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("displayName", self.displayName, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

// Counts UTF-16 units, not bytes or characters. A character outside the Basic Multilingual Plane
// takes two units, so twelve of them fill 24, and a thirteenth would need 26 and is dropped whole.
// At the short end "A" becomes " A " and "Al" becomes "Al ", so a name that is sent has at least
// three units.
inline constexpr std::size_t kMaxDisplayNameLength = 25;

// The name as it is sent: cut to 25 UTF-16 units (never inside a character), a name of two units gets
// a space appended, one of one unit a space on each side. An empty name is an error ("Display name should
// be at least 1 character long"). Whether it differs from the current name is the caller's check.
Lumio::Utility::Result<std::string> NormalizeDisplayName(std::string_view name);

} // namespace Lumio::Shared::Queries
