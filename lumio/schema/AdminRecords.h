/*
 * Declares plain data holders whose Fields function pairs member names with fixed positions, and
 * that one list is what a visitor walks. An account nests inside a user, and batches of users or
 * events nest inside the export reports, next to counters, a status and error texts. The two
 * batch-update reports take their layout from a common base and differ in their message name
 * alone. The Key numbers fix the layout, so a number has to stay with its member, and a new member
 * needs one that is neither in use nor retired.
 */
#pragma once

// What the administration tool reads of users: exported accounts and users, events, and the progress
// reports of long-running exports and batch updates. Progress reports are messages without a query id
// whose key 0 is retired; a new one holds empty lists.

#include "lumio/schema/FormatterChain.h"
#include "lumio/schema/Message.h"
#include "models/CountryCode.h"
#include "models/JsonValue.h"
#include "models/UserAnalyticsModel.h"
#include "models/UserDataModel.h"
#include "models/UserEvent.h"
#include "models/UserInventoryModel.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Lumio::Admin {

using Messaging::Message;

// Zero is Started, the value the reports below set in their initialisers, so a report whose status
// was not changed counts as Started. The numbers are spelled out, so inserting a name cannot shift
// the ones after it.
enum class ProcessStatus : std::int32_t { Started = 0, Canceled = 1, Failed = 2, Finished = 3 };
// Tells which batch list of an export report is filled. The reports carry no member of this type,
// so a receiver has to know the method already or look at both lists.
enum class ExportMethod : std::int32_t { Default = 0, Json = 1 };

// One account as exported. Positions 0 and 15 to 19 are retired.
class UserAccountExport {
public:
    LUMIO_WIRE_RECORD
    static constexpr std::array kRedactedMembers{std::string_view{"customId"}, std::string_view{"androidId"},
                                                 std::string_view{"iosId"},
                                                 std::string_view{"facebookToken"}};

    std::optional<std::string> ip;
    Shared::Models::CountryCode country = Shared::Models::CountryCode::Unknown;
    // Of the user's time zone from GMT.
    std::int16_t gmtOffset = 0;
    // UTC milliseconds.
    std::int64_t createdUtc = 0;
    // Starts at 0 like createdUtc. In a count of UTC milliseconds 0 is also a real instant, and
    // these plain integers cannot say "not known" the way the optional members can.
    std::int64_t lastLogInUtc = 0;
    std::int32_t sessionCount = 0;
    std::optional<std::string> email;
    std::optional<std::string> customId;
    std::optional<std::string> androidId;
    std::optional<std::string> iosId;
    std::optional<std::string> facebookId;
    std::optional<std::string> facebookToken;
    std::optional<std::string> gameCenterId;
    std::optional<std::string> playGamesId;
    std::optional<std::set<std::string>> segments = std::set<std::string>{};

    // Self is deduced, so the same list can hand out const members of a const record and mutable
    // ones of a mutable record. A member without a line here is not seen by any visitor.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("ip", self.ip, Utility::Key(1));
        visit("country", self.country, Utility::Key(2));
        visit("gmtOffset", self.gmtOffset, Utility::Key(3));
        visit("createdUtc", self.createdUtc, Utility::Key(4));
        visit("lastLogInUtc", self.lastLogInUtc, Utility::Key(5));
        visit("sessionCount", self.sessionCount, Utility::Key(6));
        visit("email", self.email, Utility::Key(7));
        // This name, like androidId, iosId and facebookToken below, stands a second time as text
        // in kRedactedMembers. Rename it in both places, or the two no longer match.
        visit("customId", self.customId, Utility::Key(8));
        visit("androidId", self.androidId, Utility::Key(9));
        visit("iosId", self.iosId, Utility::Key(10));
        visit("facebookId", self.facebookId, Utility::Key(11));
        visit("facebookToken", self.facebookToken, Utility::Key(12));
        visit("gameCenterId", self.gameCenterId, Utility::Key(13));
        visit("playGamesId", self.playGamesId, Utility::Key(14));
        // The jump from 14 to 20 leaves the retired positions free. Being a std::set, the member
        // holds its names sorted and once each, and it starts as an empty set, where the optional
        // texts above start unset.
        visit("segments", self.segments, Utility::Key(20));
    }
    LUMIO_VISIT_FIELDS
};

// One user with everything the backend holds of it.
class UserExport {
public:
    LUMIO_WIRE_RECORD
    std::optional<std::string> id;
    // The parts are optional one by one, so a user lacking one leaves that member unset and does
    // not carry a default-filled record in its place.
    std::optional<UserAccountExport> account;
    std::optional<Shared::Models::UserDataModel> data;
    std::optional<Shared::Models::UserInventoryModel> inventory;
    std::optional<Shared::Models::UserAnalyticsModel> analytics;
    // Only when exported with events.
    std::optional<std::vector<Shared::Models::UserEvent>> events;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        // Position 0 is in use here, unlike in the account and event records, whose numbering
        // starts at 1.
        visit("id", self.id, Utility::Key(0));
        visit("account", self.account, Utility::Key(1));
        visit("data", self.data, Utility::Key(2));
        visit("inventory", self.inventory, Utility::Key(3));
        visit("analytics", self.analytics, Utility::Key(4));
        visit("events", self.events, Utility::Key(5));
    }
    LUMIO_VISIT_FIELDS
};

// An event as the tool sees it; positions 0 and 3 are retired.
class AdminEvent {
public:
    LUMIO_WIRE_RECORD
    std::optional<std::string> id;
    std::optional<std::string> name;
    // The braces give the clock's epoch, the start of 1970 in UTC, until a value is set. This is a
    // time point, not a millisecond count like createdUtc.
    std::chrono::system_clock::time_point createdAt{};
    // Values are untyped, so one event can mix numbers, texts and nested objects. The map keeps
    // its names sorted and unique, hence the order in which they were added is lost.
    std::optional<std::map<std::string, Utility::JsonValue>> parameters;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("id", self.id, Utility::Key(1));
        visit("name", self.name, Utility::Key(2));
        visit("createdAt", self.createdAt, Utility::Key(4));
        visit("parameters", self.parameters, Utility::Key(5));
    }
    LUMIO_VISIT_FIELDS
};

class AdminExportUsersProgressMessage final : public Message {
public:
    LUMIO_MESSAGE("Lumio.Admin.AdminExportUsersProgressMessage")
    std::int32_t exportedCount = 0;
    std::int32_t totalCount = 0;
    ProcessStatus status = ProcessStatus::Started;
    std::optional<std::vector<std::string>> errors = std::vector<std::string>{};
    // The batch, as records (method Default) or as JSON texts (method Json).
    std::optional<std::vector<UserExport>> users = std::vector<UserExport>{};
    // This list and `users` both start present but empty, so has_value() does not tell which
    // method was used; check which one has elements. Either can also be unset, so test the
    // optional before using it.
    std::optional<std::vector<std::string>> usersJson = std::vector<std::string>{};

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("exportedCount", self.exportedCount, Utility::Key(1));
        visit("totalCount", self.totalCount, Utility::Key(2));
        visit("status", self.status, Utility::Key(3));
        visit("errors", self.errors, Utility::Key(4));
        visit("users", self.users, Utility::Key(5));
        visit("usersJson", self.usersJson, Utility::Key(6));
    }
    LUMIO_VISIT_FIELDS
};

// Has the same positions as the user export report, with events in place of users at 5 and 6. The
// elements are the model's UserEvent, not the AdminEvent declared above.
class AdminExportUserEventsProgressMessage final : public Message {
public:
    LUMIO_MESSAGE("Lumio.Admin.AdminExportUserEventsProgressMessage")
    std::int32_t exportedCount = 0;
    std::int32_t totalCount = 0;
    ProcessStatus status = ProcessStatus::Started;
    std::optional<std::vector<std::string>> errors = std::vector<std::string>{};
    // The batch, as records (method Default) or as JSON texts (method Json).
    std::optional<std::vector<Shared::Models::UserEvent>> events = std::vector<Shared::Models::UserEvent>{};
    std::optional<std::vector<std::string>> eventsJson = std::vector<std::string>{};

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("exportedCount", self.exportedCount, Utility::Key(1));
        visit("totalCount", self.totalCount, Utility::Key(2));
        visit("status", self.status, Utility::Key(3));
        visit("errors", self.errors, Utility::Key(4));
        visit("events", self.events, Utility::Key(5));
        visit("eventsJson", self.eventsJson, Utility::Key(6));
    }
    LUMIO_VISIT_FIELDS
};

// The layout of both batch-update reports; never sent itself.
class AdminUpdateUsersProgressMessage : public Message {
public:
    LUMIO_MESSAGE("Lumio.Admin.AdminUpdateUsersProgressMessage")
    std::int32_t processedCount = 0;
    std::int32_t totalCount = 0;
    std::int32_t updatedCount = 0;
    std::int32_t skippedCount = 0;
    ProcessStatus status = ProcessStatus::Started;
    std::optional<std::vector<std::string>> errors = std::vector<std::string>{};

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("processedCount", self.processedCount, Utility::Key(1));
        visit("totalCount", self.totalCount, Utility::Key(2));
        visit("updatedCount", self.updatedCount, Utility::Key(3));
        visit("skippedCount", self.skippedCount, Utility::Key(4));
        // Status sits at 5 and errors at 6 here, against 3 and 4 in the export reports, because
        // two more counters come first. Code that picks values by position cannot treat the two
        // kinds of report alike.
        visit("status", self.status, Utility::Key(5));
        visit("errors", self.errors, Utility::Key(6));
    }
    LUMIO_VISIT_FIELDS
};

// Fields is inherited, so a change to the base's positions changes this report and the analytics
// one together. What is declared here is the message name.
class AdminUpdateUserSegmentsProgressMessage final : public AdminUpdateUsersProgressMessage {
public:
    LUMIO_MESSAGE("Lumio.Admin.AdminUpdateUserSegmentsProgressMessage")
};

class AdminUpdateUserAnalyticsProgressMessage final : public AdminUpdateUsersProgressMessage {
public:
    LUMIO_MESSAGE("Lumio.Admin.AdminUpdateUserAnalyticsProgressMessage")
};

} // namespace Lumio::Admin
