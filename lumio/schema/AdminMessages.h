/*
 * Defines the records as plain data classes that describe themselves to a visitor. A record with
 * members lists them in a static Fields template, which visits the base class first and then
 * passes each of its own members with a name and a numbered position. Those positions are the
 * agreement between backend and tool, so a retired one is left as a gap and later members keep
 * their numbers. Writes share one answer layout through AdminSetResponseBase, and batch updates
 * share their query through AdminUpdateUsersRequest. The log-out message stands apart, with a
 * hand-written formatter at the end.
 */
#pragma once

// The queries between the backend and its administration tool: log-in with a shared-secret proof,
// process control, title data, user segments, the catalog, users, events, exports, batch updates and
// shortened strings. `filter`, `sort` and `projection` are query texts for the backend's store; these
// records only carry them.

#include "lumio/schema/AdminRecords.h"
#include "lumio/schema/GeneratedResolver.h"
#include "lumio/schema/Message.h"
#include "models/CatalogItem.h"
#include "models/UserEvent.h"
#include "models/utility/Result.h"
#include "models/utility/RollingHashParameters.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Lumio::Admin {

using Messaging::Request;
using Messaging::Response;

// Log-in and process control.

class AdminLogInRequest final : public Request {
public:
    // The text in kRedactedMembers is the same name that Fields gives the hash, so renaming the
    // member means changing both. The time is not listed there, only the proof.
    LUMIO_MESSAGE("Lumio.Admin.AdminLogInRequest")
    static constexpr std::array kRedactedMembers{std::string_view{"hash"}};

    // UTC milliseconds when the request was made.
    std::int64_t utc = 0;
    // 16 characters of the shared alphabet over the decimal `utc`.
    std::optional<std::string> hash;

    // Stamps the current time and its proof; fails only for an unusable alphabet or rolling constants.
    static Utility::Result<AdminLogInRequest> Create(std::u16string_view secret, std::u16string_view alphabet,
                                                     const Utility::RollingHashParameters& rolling);
    // Whether `hash` is the proof of `utc`; how old a `utc` to accept is the backend's own decision.
    static bool Verify(const AdminLogInRequest& request, std::u16string_view secret,
                       std::u16string_view alphabet, const Utility::RollingHashParameters& rolling);

    // Self is deduced as a const or a non-const record, so this one list can serve code that reads
    // the members as well as code that fills them. The other records follow the same pattern.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        // The base class goes first in every Fields, so that its members are visited too. Without
        // this call they would silently drop out of the record.
        Request::Fields(self, visit);
        // The number is the member's position and the text is its name. Give a new member a number
        // not used before, since renumbering would make the other end read one member as another.
        visit("utc", self.utc, Utility::Key(1));
        visit("hash", self.hash, Utility::Key(2));
    }
    // A member template cannot be virtual, so a record needs this line to go with its own list.
    // Every record here that declares a Fields repeats it, and those that add no members leave it
    // out.
    LUMIO_VISIT_FIELDS
};

// Adds no members, so a reply carries just what Response itself holds.
class AdminLogInResponse final : public Response {
public:
    LUMIO_MESSAGE("Lumio.Admin.AdminLogInResponse")
};

// No members: written as the empty array, and any value read in its place is skipped.
class AdminLogOutMessage final : public Messaging::Message {
public:
    // RecordFormatter is specialised for this type at the end of the header. A member added here
    // would be neither written nor read until that formatter was changed as well.
    LUMIO_MESSAGE("Lumio.Admin.AdminLogOutMessage")
};

// Cancels the running export or update.
class AdminCancelProcessRequest final : public Request {
public:
    // Adds no member that names a process, so the request itself does not choose between an export
    // and an update.
    LUMIO_MESSAGE("Lumio.Admin.AdminCancelProcessRequest")
};

// The next batch of an export made with `batchWaitForGetMore`.
class AdminGetMoreRequest final : public Request {
public:
    // Adds no batch number or export name, so it can only mean the batch that follows the last one
    // delivered.
    LUMIO_MESSAGE("Lumio.Admin.AdminGetMoreRequest")
};

// Title data, user segments and the catalog. `useCache` lets the backend answer from its cache.

class AdminGetTitleDataRequest final : public Request {
public:
    // The keys are optional as a whole: an unset list and an empty list are different values, and
    // the record keeps them apart.
    LUMIO_MESSAGE("Lumio.Admin.AdminGetTitleDataRequest")
    std::optional<std::vector<std::string>> keys;
    // Off by default, so a caller has to ask for a cached answer.
    bool useCache = false;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("keys", self.keys, Utility::Key(1));
        visit("useCache", self.useCache, Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

// The map holds each key once and in sorted order, whatever order the request named them in.
class AdminGetTitleDataResponse final : public Response {
public:
    LUMIO_MESSAGE("Lumio.Admin.AdminGetTitleDataResponse")
    // Title-data key to JSON document.
    std::optional<std::map<std::string, std::string>> data;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("data", self.data, Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

// Carries the same map type as AdminGetTitleDataResponse, so documents that were read can be
// edited and sent back without conversion. The counts come back in AdminSetTitleDataResponse.
class AdminSetTitleDataRequest final : public Request {
public:
    LUMIO_MESSAGE("Lumio.Admin.AdminSetTitleDataRequest")
    std::optional<std::map<std::string, std::string>> data;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("data", self.data, Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

// Has the same members and positions as AdminGetTitleDataRequest. Only the message name tells the
// two apart, so they are separate types and not one shared record.
class AdminGetUserSegmentsRequest final : public Request {
public:
    LUMIO_MESSAGE("Lumio.Admin.AdminGetUserSegmentsRequest")
    std::optional<std::vector<std::string>> keys;
    // Has the same default as in the title-data request: no cached answer unless asked for.
    bool useCache = false;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("keys", self.keys, Utility::Key(1));
        visit("useCache", self.useCache, Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

class AdminGetUserSegmentsResponse final : public Response {
public:
    LUMIO_MESSAGE("Lumio.Admin.AdminGetUserSegmentsResponse")
    // Segment key to its text.
    std::optional<std::map<std::string, std::string>> data;

    // The map sits at position 1, as it does in the title-data answer and in both matching set
    // requests.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("data", self.data, Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

// Takes the map in the shape AdminGetUserSegmentsResponse returns, one text for each segment key,
// and is answered by AdminSetUserSegmentsResponse.
class AdminSetUserSegmentsRequest final : public Request {
public:
    LUMIO_MESSAGE("Lumio.Admin.AdminSetUserSegmentsRequest")
    std::optional<std::map<std::string, std::string>> data;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("data", self.data, Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

// Follows the two requests above, with item ids at the position where those have keys.
class AdminGetCatalogRequest final : public Request {
public:
    LUMIO_MESSAGE("Lumio.Admin.AdminGetCatalogRequest")
    std::optional<std::vector<std::string>> ids;
    bool useCache = false;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("ids", self.ids, Utility::Key(1));
        visit("useCache", self.useCache, Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

// The items come as a list, while AdminSetCatalogRequest wants a map. A tool that reads the
// catalog, edits it and writes it back has to build that map itself, keyed by item id.
class AdminGetCatalogResponse final : public Response {
public:
    LUMIO_MESSAGE("Lumio.Admin.AdminGetCatalogResponse")
    std::optional<std::vector<Shared::Models::CatalogItem>> catalog;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("catalog", self.catalog, Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

class AdminSetCatalogRequest final : public Request {
public:
    LUMIO_MESSAGE("Lumio.Admin.AdminSetCatalogRequest")
    // Item id to item.
    std::optional<std::map<std::string, Shared::Models::CatalogItem>> catalog;

    // Because the member is a map, one request can hold an item id only once; a second assignment
    // to the same id replaces the first before anything is sent.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("catalog", self.catalog, Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

// The answer to every write: how many entries it created, changed and removed.
class AdminSetResponseBase : public Response {
public:
    // The three counts are separate, and each starts at zero. A write that adds three entries and
    // changes two reports 3, 2 and 0.
    std::int32_t created = 0;
    std::int32_t modified = 0;
    std::int32_t deleted = 0;

    // The set responses below inherit this list unchanged, so the three counts have the same
    // positions in all of them. A subclass that gains members of its own should call this Fields
    // first and start at position 4.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("created", self.created, Utility::Key(1));
        visit("modified", self.modified, Utility::Key(2));
        visit("deleted", self.deleted, Utility::Key(3));
    }
    LUMIO_VISIT_FIELDS
};

// Exists for its message name alone, which lets the receiver match the answer to its request. Its
// members and their positions come from the base.
class AdminSetTitleDataResponse final : public AdminSetResponseBase {
public:
    LUMIO_MESSAGE("Lumio.Admin.AdminSetTitleDataResponse")
};

class AdminSetUserSegmentsResponse final : public AdminSetResponseBase {
public:
    LUMIO_MESSAGE("Lumio.Admin.AdminSetUserSegmentsResponse")
};

class AdminSetCatalogResponse final : public AdminSetResponseBase {
public:
    LUMIO_MESSAGE("Lumio.Admin.AdminSetCatalogResponse")
};

// Answers AdminSetUsersRequest with the same three counts; the two update requests have response
// types of their own.
class AdminSetUsersResponse final : public AdminSetResponseBase {
public:
    LUMIO_MESSAGE("Lumio.Admin.AdminSetUsersResponse")
};

// Users and events; `skip` and `limit` page the matches.

class AdminGetUsersRequest final : public Request {
public:
    // An unset filter, sort or projection is distinct from an empty text, because each is
    // optional.
    LUMIO_MESSAGE("Lumio.Admin.AdminGetUsersRequest")
    std::optional<std::string> filter;
    // Paging depends on this: pages fit together only if the order is the same from one request to
    // the next. With an order that varies, a user could show up on two pages or on none.
    std::optional<std::string> sort;
    // Counts records passed over, not pages. With a limit of 100, the third page has a skip of 200
    // and covers matches 201 to 300.
    std::int32_t skip = 0;
    // Both paging numbers are signed and are not range-checked here, so zero and negative values
    // travel as given.
    std::int32_t limit = 0;
    std::optional<std::string> projection;

    // The first four positions are the same as in AdminGetUserEventsRequest and
    // AdminUpdateUsersRequest. AdminExportUsersRequest has these members one position later.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("filter", self.filter, Utility::Key(1));
        visit("sort", self.sort, Utility::Key(2));
        visit("skip", self.skip, Utility::Key(3));
        visit("limit", self.limit, Utility::Key(4));
        visit("projection", self.projection, Utility::Key(5));
    }
    LUMIO_VISIT_FIELDS
};

// The records are a list in which order can be kept, whereas AdminSetUsersRequest takes a map
// keyed by user id.
class AdminGetUsersResponse final : public Response {
public:
    LUMIO_MESSAGE("Lumio.Admin.AdminGetUsersResponse")
    std::optional<std::vector<UserExport>> users;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("users", self.users, Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

// Takes a filter alone, since an order would not change a count. The total shows how far to page:
// 250 matches read 100 at a time need skips of 0, 100 and 200.
class AdminCountUsersRequest final : public Request {
public:
    LUMIO_MESSAGE("Lumio.Admin.AdminCountUsersRequest")
    std::optional<std::string> filter;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("filter", self.filter, Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

class AdminCountUsersResponse final : public Response {
public:
    // Wider than the 32-bit skip and limit used for paging, so a total can be larger than a skip
    // can reach.
    LUMIO_MESSAGE("Lumio.Admin.AdminCountUsersResponse")
    std::int64_t count = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("count", self.count, Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

// Unlike the two update requests, which select users by a filter, this one carries whole records
// for the users it names. Each id can appear only once.
class AdminSetUsersRequest final : public Request {
public:
    LUMIO_MESSAGE("Lumio.Admin.AdminSetUsersRequest")
    // User id to record.
    std::optional<std::map<std::string, UserExport>> users;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("users", self.users, Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

// Pages like AdminGetUsersRequest, with the same positions for the members they share, but has no
// projection.
class AdminGetUserEventsRequest final : public Request {
public:
    LUMIO_MESSAGE("Lumio.Admin.AdminGetUserEventsRequest")
    std::optional<std::string> filter;
    std::optional<std::string> sort;
    // Moves forward by the limit from page to page, so the sort has to stay the same for the whole
    // run.
    std::int32_t skip = 0;
    std::int32_t limit = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("filter", self.filter, Utility::Key(1));
        visit("sort", self.sort, Utility::Key(2));
        visit("skip", self.skip, Utility::Key(3));
        visit("limit", self.limit, Utility::Key(4));
    }
    LUMIO_VISIT_FIELDS
};

// Holds one page of events. The number of matches is not part of it and is asked for with
// AdminCountUserEventsRequest.
class AdminGetUserEventsResponse final : public Response {
public:
    LUMIO_MESSAGE("Lumio.Admin.AdminGetUserEventsResponse")
    std::optional<std::vector<Shared::Models::UserEvent>> userEvents;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("userEvents", self.userEvents, Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

// Holds the same filter member, at the same position, as AdminDeleteUserEventsRequest, so one text
// can be used first to count and then to delete.
class AdminCountUserEventsRequest final : public Request {
public:
    LUMIO_MESSAGE("Lumio.Admin.AdminCountUserEventsRequest")
    std::optional<std::string> filter;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("filter", self.filter, Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

class AdminCountUserEventsResponse final : public Response {
public:
    // A count of zero is also the default, so a freshly made response reads as no matches.
    LUMIO_MESSAGE("Lumio.Admin.AdminCountUserEventsResponse")
    std::int64_t count = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("count", self.count, Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

// Selects events by filter only, with no skip or limit, so the request has no way to delete just
// one page of the matches.
class AdminDeleteUserEventsRequest final : public Request {
public:
    LUMIO_MESSAGE("Lumio.Admin.AdminDeleteUserEventsRequest")
    std::optional<std::string> filter;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("filter", self.filter, Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

class AdminDeleteUserEventsResponse final : public Response {
public:
    // Has its own 64-bit count and does not use AdminSetResponseBase, whose deleted member is 32
    // bits wide.
    LUMIO_MESSAGE("Lumio.Admin.AdminDeleteUserEventsResponse")
    std::int64_t deletedCount = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("deletedCount", self.deletedCount, Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

// Needs two pieces to find a text: the short form, and the store to look it up in. Both are
// optional members, so the record can travel with either one unset.
class AdminUnshortenStringRequest final : public Request {
public:
    LUMIO_MESSAGE("Lumio.Admin.AdminUnshortenStringRequest")
    std::optional<std::string> shortString;
    // The store that holds the shortened strings.
    std::optional<std::string> databaseName;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("shortString", self.shortString, Utility::Key(1));
        visit("databaseName", self.databaseName, Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

class AdminUnshortenStringResponse final : public Response {
public:
    // An unset longString is a different value from an empty one, so test for presence before
    // reading the text.
    LUMIO_MESSAGE("Lumio.Admin.AdminUnshortenStringResponse")
    std::optional<std::string> longString;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("longString", self.longString, Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

// Exports deliver their records in batches of `batchSize`, `batchIntervalMS` apart, or each after an
// AdminGetMoreRequest with `batchWaitForGetMore`.

// Position 1 is retired.
class AdminExportUsersRequest final : public Request {
public:
    // The positions here run from 2 to 11. Members shared with AdminExportUserEventsRequest
    // therefore have other numbers there, and one list cannot be copied over the other.
    LUMIO_MESSAGE("Lumio.Admin.AdminExportUsersRequest")
    std::optional<std::string> filter;
    std::optional<std::string> sort;
    std::int32_t skip = 0;
    std::int32_t limit = 0;
    // Splits the selected records and does not limit their total, which is the job of limit. With
    // 250 records and a size of 100, three batches are needed and the last holds 50.
    std::int32_t batchSize = 0;
    // Matters when batches follow each other on time. In milliseconds, so 500 leaves half a second
    // between one batch and the next.
    std::int32_t batchIntervalMS = 0;
    // Hands the pace to the tool: with this set, it must send an AdminGetMoreRequest to receive
    // the next batch. Off by default.
    bool batchWaitForGetMore = false;
    // Include each user's events.
    bool exportEvents = false;
    std::optional<std::string> projection;
    // ExportMethod comes from the included records. Its default value is set here so that a
    // request built without choosing a method still holds a defined one.
    ExportMethod method = ExportMethod::Default;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        // Numbering starts at 2 to leave the retired position empty. Moving the members down to
        // close the gap would shift every one of them for the other end.
        visit("filter", self.filter, Utility::Key(2));
        visit("sort", self.sort, Utility::Key(3));
        visit("skip", self.skip, Utility::Key(4));
        visit("limit", self.limit, Utility::Key(5));
        visit("batchSize", self.batchSize, Utility::Key(6));
        visit("batchIntervalMS", self.batchIntervalMS, Utility::Key(7));
        visit("batchWaitForGetMore", self.batchWaitForGetMore, Utility::Key(8));
        visit("exportEvents", self.exportEvents, Utility::Key(9));
        visit("projection", self.projection, Utility::Key(10));
        visit("method", self.method, Utility::Key(11));
    }
    LUMIO_VISIT_FIELDS
};

// The answer carries a progress record, not the users themselves; those come in batches. The
// progress is held by value in an optional, so its full definition must be included above.
class AdminExportUsersResponse final : public Response {
public:
    LUMIO_MESSAGE("Lumio.Admin.AdminExportUsersResponse")
    std::optional<AdminExportUsersProgressMessage> progress;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("progress", self.progress, Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

// Works like the export of users but without exportEvents and projection. No position is retired
// here, so numbering starts at 1.
class AdminExportUserEventsRequest final : public Request {
public:
    LUMIO_MESSAGE("Lumio.Admin.AdminExportUserEventsRequest")
    std::optional<std::string> filter;
    std::optional<std::string> sort;
    std::int32_t skip = 0;
    std::int32_t limit = 0;
    std::int32_t batchSize = 0;
    std::int32_t batchIntervalMS = 0;
    // Has the same meaning as in the export of users, but a different position: 7 here and 8
    // there.
    bool batchWaitForGetMore = false;
    ExportMethod method = ExportMethod::Default;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        // Compare the numbers before sharing code with AdminExportUsersRequest: filter is 1 here
        // and 2 there, and method is 8 here and 11 there.
        visit("filter", self.filter, Utility::Key(1));
        visit("sort", self.sort, Utility::Key(2));
        visit("skip", self.skip, Utility::Key(3));
        visit("limit", self.limit, Utility::Key(4));
        visit("batchSize", self.batchSize, Utility::Key(5));
        visit("batchIntervalMS", self.batchIntervalMS, Utility::Key(6));
        visit("batchWaitForGetMore", self.batchWaitForGetMore, Utility::Key(7));
        visit("method", self.method, Utility::Key(8));
    }
    LUMIO_VISIT_FIELDS
};

// Matches AdminExportUsersResponse in layout, but holds the progress type for events, so the two
// answers are not interchangeable.
class AdminExportUserEventsResponse final : public Response {
public:
    LUMIO_MESSAGE("Lumio.Admin.AdminExportUserEventsResponse")
    std::optional<AdminExportUserEventsProgressMessage> progress;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("progress", self.progress, Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

// Batch updates. The common part of both update requests; never sent itself.
class AdminUpdateUsersRequest : public Request {
public:
    // Not final, because the two requests below derive from it, and each of them gives its own
    // message name in place of this one.
    LUMIO_MESSAGE("Lumio.Admin.AdminUpdateUsersRequest")
    std::optional<std::string> filter;
    std::optional<std::string> sort;
    std::int32_t skip = 0;
    std::int32_t limit = 0;
    // The one setting here for splitting up the work. Unlike an export, an update has no interval
    // and no wait for AdminGetMoreRequest.
    std::int32_t batchSize = 0;
    // Stop the update when the tool disconnects.
    bool cancelOnDisconnect = true;

    // Covers positions 1 to 6 for both subclasses. A member added here would need a number that
    // neither of them uses, and 7 to 9 are retired in both.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("filter", self.filter, Utility::Key(1));
        visit("sort", self.sort, Utility::Key(2));
        visit("skip", self.skip, Utility::Key(3));
        visit("limit", self.limit, Utility::Key(4));
        visit("batchSize", self.batchSize, Utility::Key(5));
        // The member starts as true, so an update is meant to outlive the connection only if the
        // caller clears it on purpose.
        visit("cancelOnDisconnect", self.cancelOnDisconnect, Utility::Key(6));
    }
    LUMIO_VISIT_FIELDS
};

// Positions 7 to 9 are retired.
class AdminUpdateUserSegmentsRequest final : public AdminUpdateUsersRequest {
public:
    LUMIO_MESSAGE("Lumio.Admin.AdminUpdateUserSegmentsRequest")
    // Record a user event for each changed user.
    bool logUserEvents = false;
    // Off by default, so leaving out users who are online has to be asked for.
    bool skipOnlineUsers = false;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        // Calls the shared update list, which in turn calls Request::Fields. Calling
        // Request::Fields directly would lose the filter, the paging and the batch settings.
        AdminUpdateUsersRequest::Fields(self, visit);
        // Jumps from 6 in the base to 10, which keeps the retired positions empty.
        visit("logUserEvents", self.logUserEvents, Utility::Key(10));
        visit("skipOnlineUsers", self.skipOnlineUsers, Utility::Key(11));
    }
    LUMIO_VISIT_FIELDS
};

// Positions 7 to 10 are retired.
class AdminUpdateUserAnalyticsRequest final : public AdminUpdateUsersRequest {
public:
    // Has the same members as the segments request, but not the same layout: one more position is
    // retired, so the two flags sit one place later.
    LUMIO_MESSAGE("Lumio.Admin.AdminUpdateUserAnalyticsRequest")
    // Record a user event for each changed user.
    bool logUserEvents = false;
    bool skipOnlineUsers = false;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        AdminUpdateUsersRequest::Fields(self, visit);
        // This flag is at 11, the number that skipOnlineUsers has in the segments request. Both
        // are booleans, so mixing up the two layouts would swap their meaning without a type
        // error.
        visit("logUserEvents", self.logUserEvents, Utility::Key(11));
        visit("skipOnlineUsers", self.skipOnlineUsers, Utility::Key(12));
    }
    LUMIO_VISIT_FIELDS
};

// The progress is optional, so check that it is present before reading it.
class AdminUpdateUserSegmentsResponse final : public Response {
public:
    LUMIO_MESSAGE("Lumio.Admin.AdminUpdateUserSegmentsResponse")
    std::optional<AdminUpdateUserSegmentsProgressMessage> progress;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("progress", self.progress, Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

// Differs from the segments response only in its progress type and message name; the position is
// the same.
class AdminUpdateUserAnalyticsResponse final : public Response {
public:
    LUMIO_MESSAGE("Lumio.Admin.AdminUpdateUserAnalyticsResponse")
    std::optional<AdminUpdateUserAnalyticsProgressMessage> progress;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("progress", self.progress, Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Admin

namespace Lumio::Messaging {

// A log-out carries nothing, so a peer's body of any shape is skipped rather than refused.
template <>
class RecordFormatter<Admin::AdminLogOutMessage> final : public IFormatter<Admin::AdminLogOutMessage> {
public:
    // The record parameter has no name because nothing in it is written. An array of length zero
    // still puts one complete value in the stream, so whatever follows it stays aligned.
    void Serialize(MessagePackWriter& writer, const Admin::AdminLogOutMessage&) const override {
        writer.WriteArrayHeader(0);
    }
    // Takes exactly one value from the reader, whatever its type, so the next read starts at the
    // right place.
    bool Deserialize(MessagePackReader& reader, Admin::AdminLogOutMessage& target) const override {
        // The reset comes before any reading, so the target is a fresh message even when the read
        // then fails.
        target = Admin::AdminLogOutMessage{};
        // The order matters: Skip runs only if no nil was taken. Calling both would consume a
        // second value, which belongs to whatever comes next. The result is false only if Skip
        // fails.
        return reader.TryReadNil() || reader.Skip();
    }
};

} // namespace Lumio::Messaging
