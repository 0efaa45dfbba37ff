/*
 * Declares plain data messages for several small backend services, mostly as pairs of a request
 * and its response. Each message passes its members to a visitor in Fields, first handing the same
 * visitor to the Request or Response base and then giving each member a name and a numeric key.
 * Self is a template parameter, so one Fields serves both const and mutable messages. Keys are
 * unique among a message's own members, and a new member needs a Fields entry of its own or the
 * visitor won't see it.
 */
#pragma once

// The small services of the backend: the empty success answer, session queries, the string shortener
// behind friend codes, install-attribution reports and the user-event log.

#include "lumio/schema/Message.h"
#include "lumio/schema/OrderedMap.h"
#include "lumio/schema/SessionState.h"
#include "models/JsonValue.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Lumio::Shared::Queries {

// The answer of every request that needs nothing back but success.
class OkResponse final : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.OkResponse")

    // A new, empty answer for the answering side.
    static OkResponse Ok() { return {}; }

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        // With no members of its own, the answer still forwards to the base, so the fields common
        // to responses are visited.
        Response::Fields(self, visit);
    }
    LUMIO_VISIT_FIELDS
};

// Asks for the sessions of several users at once. A nil list and an empty one are different values
// here, so a reader has to handle both.
class GetUserSessionsRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.GetUserSessionsRequest")

    std::optional<std::vector<std::string>> userIds;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("userIds", self.userIds, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

// Parallel arrays: element i of `userSessions` belongs to element i of `userIds`.
class GetUserSessionsResponse final : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.GetUserSessionsResponse")

    std::optional<std::vector<std::string>> userIds;
    // Nothing in the type ties the two lists together: either may be nil and their lengths may
    // differ. Check both before pairing elements by index.
    std::optional<std::vector<SessionState>> userSessions;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("userIds", self.userIds, Lumio::Utility::Key(1));
        visit("userSessions", self.userSessions, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

// Has the same shape as GetUserSessionsRequest but is a separate message, answered with times of
// last activity instead of session states.
class GetLastUserSessionsRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.GetLastUserSessionsRequest")

    std::optional<std::vector<std::string>> userIds;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("userIds", self.userIds, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

// Element i of `lastActiveTimestamps` (UTC Unix milliseconds, 0 or less when unknown) belongs to user i.
class GetLastUserSessionsResponse final : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.GetLastUserSessionsResponse")

    std::optional<std::vector<std::string>> userIds;
    // Needs 64 bits, as present-day Unix milliseconds are around 1,700,000,000,000 and an int32
    // ends near 2,147,000,000. Test for 0 or less before working out an age, or an unknown user
    // would seem to have been idle for over fifty years.
    std::optional<std::vector<std::int64_t>> lastActiveTimestamps;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("userIds", self.userIds, Lumio::Utility::Key(1));
        visit("lastActiveTimestamps", self.lastActiveTimestamps, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

// Carries a long text to be exchanged for a short one; UnshortenStringRequest is the way back.
class ShortenStringRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.ShortenStringRequest")

    std::optional<std::string> longString;
    // A plain integer has no unset state, so a length the sender forgot looks the same as an
    // explicit 0.
    std::int32_t targetLength = 0;
    // Nil for the default table.
    std::optional<std::string> databaseName;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("longString", self.longString, Lumio::Utility::Key(1));
        visit("targetLength", self.targetLength, Lumio::Utility::Key(2));
        visit("databaseName", self.databaseName, Lumio::Utility::Key(3));
    }
    LUMIO_VISIT_FIELDS
};

// Returns only the short text, without the table name. A caller that chose a table must remember
// it for the later UnshortenStringRequest.
class ShortenStringResponse final : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.ShortenStringResponse")

    std::optional<std::string> shortString;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("shortString", self.shortString, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

// The reverse lookup: takes the short text, with the table it is to be looked up in, and is
// answered with the long one.
class UnshortenStringRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.UnshortenStringRequest")

    std::optional<std::string> shortString;
    // Nil for the default table.
    std::optional<std::string> databaseName;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("shortString", self.shortString, Lumio::Utility::Key(1));
        // Key 2 here but key 3 in ShortenStringRequest: keys belong to one message and can't be
        // carried over by member name.
        visit("databaseName", self.databaseName, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

// The long text is optional, so a reader must test it before use, even in a response that arrived.
class UnshortenStringResponse final : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.UnshortenStringResponse")

    std::optional<std::string> longString;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("longString", self.longString, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

// The store's install-referrer facts of this installation, copied one to one from the service's answer.
class ReportGooglePlayInstallReferrerRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.ReportGooglePlayInstallReferrerRequest")

    std::optional<std::string> referrer;
    std::optional<std::string> version;
    // This flag and the four times below are plain values that read as false and 0 when never
    // filled in. Look at the error member before taking them as facts.
    bool googlePlayInstant = false;
    // Whole seconds, unlike the milliseconds in GetLastUserSessionsResponse, so multiply by 1000
    // before comparing the two. The members with Server in their name hold Google Play's
    // server-side time, the others the device's client-side time.
    std::int64_t installBeginTimestampSeconds = 0;
    std::int64_t installBeginTimestampServerSeconds = 0;
    std::int64_t referrerClickTimestampSeconds = 0;
    std::int64_t referrerClickTimestampServerSeconds = 0;
    // The service's error text when it failed to answer.
    std::optional<std::string> error;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("referrer", self.referrer, Lumio::Utility::Key(1));
        visit("version", self.version, Lumio::Utility::Key(2));
        visit("googlePlayInstant", self.googlePlayInstant, Lumio::Utility::Key(3));
        visit("installBeginTimestampSeconds", self.installBeginTimestampSeconds, Lumio::Utility::Key(4));
        visit("installBeginTimestampServerSeconds", self.installBeginTimestampServerSeconds,
              Lumio::Utility::Key(5));
        visit("referrerClickTimestampSeconds", self.referrerClickTimestampSeconds, Lumio::Utility::Key(6));
        visit("referrerClickTimestampServerSeconds", self.referrerClickTimestampServerSeconds,
              Lumio::Utility::Key(7));
        // Visited like any other member, so a failed query can still be reported, with the error
        // text in place of the referrer facts.
        visit("error", self.error, Lumio::Utility::Key(8));
    }
    LUMIO_VISIT_FIELDS
};

// Carries the attribution token that Apple's AdServices framework gives the app. The token is
// listed in kRedactedMembers, which marks it as a value to be kept out of readable output.
class ReportAppleAdServicesAttributionTokenRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.ReportAppleAdServicesAttributionTokenRequest")

    static constexpr std::array<std::string_view, 1> kRedactedMembers{"token"};

    // The entry in kRedactedMembers is the same text as the name given to visit below. Renaming
    // this member means changing both, or the list no longer names it.
    std::optional<std::string> token;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("token", self.token, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

// Parameters travel in the order the sender added them.
class LogUserEventRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.LogUserEventRequest")

    using Parameters = Messaging::OrderedMap<std::string, Lumio::Utility::JsonValue>;

    std::optional<std::string> name;
    // An OrderedMap because a std::map would sort by key: parameters added as "b" then "a" stay in
    // that order. Nil means no parameter list at all, as distinct from an empty one.
    std::optional<Parameters> parameters;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        // The base fields go first here as well, followed by the event's name and then its
        // parameters.
        Request::Fields(self, visit);
        visit("name", self.name, Lumio::Utility::Key(1));
        visit("parameters", self.parameters, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Queries
