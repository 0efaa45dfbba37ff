/*
 * Each type carries its payload in public members plus one static Fields, which hands them to a
 * visitor under fixed numeric keys. Requests and responses run the base's Fields first and number
 * their own members from 1. A read request starts from a board type and name and is adjusted
 * through chained setters; the rank and player total in a ranking answer then feed TopPercentage.
 * Similar messages number the same member differently, so a key list can't be copied from one to
 * another.
 */
#pragma once

// Leaderboards: reading a rank range with chosen entities, the neighbourhood of one entity or a histogram,
// posting a score or an entity's description, removing a score. Unlike other requests, the three read
// requests have constructors and fluent setters. Description values are the UTF-8 bytes of texts, kept in
// the order their sender filled them.

#include "lumio/schema/Message.h"
#include "lumio/schema/OrderedMap.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Lumio::Shared::Queries {

using Messaging::Message;
using Messaging::Request;
using Messaging::Response;

// The explicit numbers and the fixed 32-bit base keep each value independent of its place in the
// list, so a new order must not shift 0 or 1.
enum class LeaderboardOrder : std::int32_t { Descending = 0, Ascending = 1 };
// A bit set.
enum class LeaderboardFlags : std::int32_t { None = 0, NoCaching = 1 };

using LeaderboardDescription = Messaging::OrderedMap<std::string, std::vector<std::byte>>;

// One entity's place; a message without a query id, so its members start at key 0.
class LeaderboardEntry final : public Message {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.LeaderboardEntry")
    std::optional<std::string> entityId;
    // Optional, so a score of 0 and no score at all stay distinct.
    std::optional<float> score;
    // Zero-based; nil when unranked.
    std::optional<std::int32_t> rank;
    // The protocol's spelling.
    std::optional<LeaderboardDescription> desctiption = LeaderboardDescription{};

    // Copies each of `fields` that `descr` holds, replacing a value already there.
    void Populate(const LeaderboardDescription& descr, const std::set<std::string>& fields);

    // Self is deduced as const or non-const, so this one list can serve both reading an entry and
    // filling it.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("entityId", self.entityId, Lumio::Utility::Key(0));
        visit("score", self.score, Lumio::Utility::Key(1));
        visit("rank", self.rank, Lumio::Utility::Key(2));
        // The visitor receives this text as the member's name, so correcting the spelling changes
        // what it sees as well as the C++ member.
        visit("desctiption", self.desctiption, Lumio::Utility::Key(3));
    }
    LUMIO_VISIT_FIELDS
};

// The defaults ask for the current period in descending order with no searched entities, and a
// caller overrides only what differs, as in GetLeaderboardRequest(type,
// name).SetVersion(-1).SetToRank(9).
class GetLeaderboardRequest final : public Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.GetLeaderboardRequest")
    GetLeaderboardRequest() = default;
    // Both parameters have the same type, so swapping them still compiles; the board's type comes
    // before its name in all three read requests.
    GetLeaderboardRequest(std::optional<std::string> boardType, std::optional<std::string> boardName)
        : type(std::move(boardType)), name(std::move(boardName)) {}

    std::optional<std::string> type;
    std::optional<std::string> name;
    // 0 the current period, -1 the previous one.
    std::int32_t version = 0;
    std::int32_t fromRank = 0;
    std::int32_t toRank = -1;
    LeaderboardOrder order = LeaderboardOrder::Descending;
    LeaderboardFlags flags = LeaderboardFlags::None;
    // Entities whose own entries come back in the search result.
    std::optional<std::set<std::string>> searchIds;
    // Nil and an empty set are different values. The set drops duplicate names and has the type
    // that LeaderboardEntry::Populate takes for its selection.
    std::optional<std::set<std::string>> descriptionFields;

    // Returns the request itself for chaining. If the chain starts from a temporary, copy the
    // result instead of binding it to a reference, which would dangle after the statement.
    GetLeaderboardRequest& SetVersion(std::int32_t value) { return Set(version, value); }
    GetLeaderboardRequest& SetFromRank(std::int32_t value) { return Set(fromRank, value); }
    GetLeaderboardRequest& SetToRank(std::int32_t value) { return Set(toRank, value); }
    GetLeaderboardRequest& SetOrder(LeaderboardOrder value) { return Set(order, value); }
    // Replaces the whole bit set and doesn't add to it. The enum is scoped and has no built-in |
    // operator, so combined bits need casts and must arrive as one value.
    GetLeaderboardRequest& SetFlags(LeaderboardFlags value) { return Set(flags, value); }
    // Replaces the earlier ids instead of adding to them; std::nullopt puts the member back to
    // nil.
    GetLeaderboardRequest& SetSearchIDs(std::optional<std::set<std::string>> value) {
        return Set(searchIds, std::move(value));
    }
    GetLeaderboardRequest& SetDescriptionFields(std::optional<std::set<std::string>> value) {
        return Set(descriptionFields, std::move(value));
    }

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        // The Fields declared here hides the base's, so without this explicit call the base's own
        // members would not be visited.
        Request::Fields(self, visit);
        visit("type", self.type, Lumio::Utility::Key(1));
        visit("name", self.name, Lumio::Utility::Key(2));
        visit("version", self.version, Lumio::Utility::Key(3));
        visit("fromRank", self.fromRank, Lumio::Utility::Key(4));
        visit("toRank", self.toRank, Lumio::Utility::Key(5));
        visit("order", self.order, Lumio::Utility::Key(6));
        visit("flags", self.flags, Lumio::Utility::Key(7));
        visit("searchIds", self.searchIds, Lumio::Utility::Key(8));
        // A new member takes key 10. Squeezing it in between would renumber those after it and
        // break the layout for a peer using the old keys.
        visit("descriptionFields", self.descriptionFields, Lumio::Utility::Key(9));
    }
    LUMIO_VISIT_FIELDS

private:
    // T is deduced from both arguments and must come out the same, so a setter whose parameter
    // type differs from its member's type fails to compile instead of converting silently.
    template <class T>
    GetLeaderboardRequest& Set(T& member, T value) {
        member = std::move(value);
        return *this;
    }
};

// Entries for the rank range and entries for searchIds come in separate lists, so an entity
// outside the range can still be read. TopPercentage looks only at the first element of
// searchResult, so a request meant for it should search for just that one entity.
class GetLeaderboardResponse final : public Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.GetLeaderboardResponse")
    std::optional<std::string> type;
    std::optional<std::string> name;
    // The period answered; echoed in reward claims.
    std::int32_t version = 0;
    std::optional<std::vector<LeaderboardEntry>> entries;
    std::optional<std::vector<LeaderboardEntry>> searchResult;
    // Starts at 0, which TopPercentage takes as an empty board and answers with -1.
    std::uint32_t totalPlayerCount = 0;
    // UTC milliseconds.
    std::int64_t serverUTC = 0;
    // In the same unit as serverUTC, so the difference is the time left without relying on the
    // device's clock: 3,600,000 means one hour.
    std::int64_t nextResetUTC = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("type", self.type, Lumio::Utility::Key(1));
        visit("name", self.name, Lumio::Utility::Key(2));
        visit("version", self.version, Lumio::Utility::Key(3));
        visit("entries", self.entries, Lumio::Utility::Key(4));
        visit("searchResult", self.searchResult, Lumio::Utility::Key(5));
        visit("totalPlayerCount", self.totalPlayerCount, Lumio::Utility::Key(6));
        visit("serverUTC", self.serverUTC, Lumio::Utility::Key(7));
        visit("nextResetUTC", self.nextResetUTC, Lumio::Utility::Key(8));
    }
    LUMIO_VISIT_FIELDS
};

// The window is two counts around an entity, not two absolute ranks, so the caller needn't know
// the entity's rank. Both counts start at 0, so neighbours have to be asked for.
class GetLeaderboardAroundEntityRequest final : public Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.GetLeaderboardAroundEntityRequest")
    GetLeaderboardAroundEntityRequest() = default;
    // No setter exists for entityId: it is given here or written to the member, and a
    // default-constructed request leaves it nil.
    GetLeaderboardAroundEntityRequest(std::optional<std::string> boardType,
                                      std::optional<std::string> boardName, std::optional<std::string> entity)
        : type(std::move(boardType)), name(std::move(boardName)), entityId(std::move(entity)) {}

    std::optional<std::string> type;
    std::optional<std::string> name;
    std::int32_t version = 0;
    // Unsigned, as is afterCount, so a negative number passed to the setter wraps: -1 becomes
    // 4294967295.
    std::uint32_t beforeCount = 0;
    std::uint32_t afterCount = 0;
    LeaderboardOrder order = LeaderboardOrder::Descending;
    LeaderboardFlags flags = LeaderboardFlags::None;
    // The entity in the middle.
    std::optional<std::string> entityId;
    std::optional<std::set<std::string>> descriptionFields;

    GetLeaderboardAroundEntityRequest& SetVersion(std::int32_t value) { return Set(version, value); }
    GetLeaderboardAroundEntityRequest& SetBeforeCount(std::uint32_t value) { return Set(beforeCount, value); }
    GetLeaderboardAroundEntityRequest& SetAfterCount(std::uint32_t value) { return Set(afterCount, value); }
    GetLeaderboardAroundEntityRequest& SetOrder(LeaderboardOrder value) { return Set(order, value); }
    GetLeaderboardAroundEntityRequest& SetFlags(LeaderboardFlags value) { return Set(flags, value); }
    GetLeaderboardAroundEntityRequest& SetDescriptionFields(std::optional<std::set<std::string>> value) {
        return Set(descriptionFields, std::move(value));
    }

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("type", self.type, Lumio::Utility::Key(1));
        visit("name", self.name, Lumio::Utility::Key(2));
        visit("version", self.version, Lumio::Utility::Key(3));
        visit("beforeCount", self.beforeCount, Lumio::Utility::Key(4));
        visit("afterCount", self.afterCount, Lumio::Utility::Key(5));
        // The two counts take the keys of the two ranks in GetLeaderboardRequest, so order and
        // flags keep 6 and 7 in both; key 8 holds entityId here but searchIds there.
        visit("order", self.order, Lumio::Utility::Key(6));
        visit("flags", self.flags, Lumio::Utility::Key(7));
        visit("entityId", self.entityId, Lumio::Utility::Key(8));
        visit("descriptionFields", self.descriptionFields, Lumio::Utility::Key(9));
    }
    LUMIO_VISIT_FIELDS

private:
    // Returns this concrete request type, so a chain can go on to setters that exist only here,
    // such as SetBeforeCount.
    template <class T>
    GetLeaderboardAroundEntityRequest& Set(T& member, T value) {
        member = std::move(value);
        return *this;
    }
};

// There is no searchResult, so the response overload of TopPercentage doesn't accept this type.
// Find the entry with the matching entityId and pass its rank and totalPlayerCount to the
// two-argument overload.
class GetLeaderboardAroundEntityResponse final : public Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.GetLeaderboardAroundEntityResponse")
    std::optional<std::string> type;
    std::optional<std::string> name;
    std::int32_t version = 0;
    std::optional<std::string> entityId;
    std::optional<std::vector<LeaderboardEntry>> entries;
    std::uint32_t totalPlayerCount = 0;
    // UTC milliseconds.
    std::int64_t serverUTC = 0;
    std::int64_t nextResetUTC = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("type", self.type, Lumio::Utility::Key(1));
        visit("name", self.name, Lumio::Utility::Key(2));
        visit("version", self.version, Lumio::Utility::Key(3));
        // Key 4 goes to entityId and moves entries to 5, whereas GetLeaderboardResponse has
        // entries at 4 and searchResult at 5. From totalPlayerCount on, the two agree again.
        visit("entityId", self.entityId, Lumio::Utility::Key(4));
        visit("entries", self.entries, Lumio::Utility::Key(5));
        visit("totalPlayerCount", self.totalPlayerCount, Lumio::Utility::Key(6));
        visit("serverUTC", self.serverUTC, Lumio::Utility::Key(7));
        visit("nextResetUTC", self.nextResetUTC, Lumio::Utility::Key(8));
    }
    LUMIO_VISIT_FIELDS
};

// The answer holds bars and scores, not entries, so there are no searched ids or description
// fields to set. The granularity starts at 0, below its allowed range, so a caller has to set it
// before sending.
class GetLeaderboardHistogramRequest final : public Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.GetLeaderboardHistogramRequest")
    GetLeaderboardHistogramRequest() = default;
    GetLeaderboardHistogramRequest(std::optional<std::string> boardType, std::optional<std::string> boardName)
        : type(std::move(boardType)), name(std::move(boardName)) {}

    std::optional<std::string> type;
    std::optional<std::string> name;
    std::int32_t version = 0;
    // The rank range has no setter: the histogram covers 0 to -1 unless a caller fills it.
    std::int32_t fromRank = 0;
    std::int32_t toRank = -1;
    // Bars wanted; above 0.
    std::uint8_t granularity = 0;
    LeaderboardOrder order = LeaderboardOrder::Descending;
    LeaderboardFlags flags = LeaderboardFlags::None;

    GetLeaderboardHistogramRequest& SetVersion(std::int32_t value) { return Set(version, value); }
    // The parameter is 8 bits wide, so 255 is the largest count and a larger integer wraps: 256
    // arrives as 0.
    GetLeaderboardHistogramRequest& SetGranularity(std::uint8_t value) { return Set(granularity, value); }
    GetLeaderboardHistogramRequest& SetFlags(LeaderboardFlags value) { return Set(flags, value); }
    GetLeaderboardHistogramRequest& SetOrder(LeaderboardOrder value) { return Set(order, value); }

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("type", self.type, Lumio::Utility::Key(1));
        visit("name", self.name, Lumio::Utility::Key(2));
        visit("version", self.version, Lumio::Utility::Key(3));
        visit("fromRank", self.fromRank, Lumio::Utility::Key(4));
        visit("toRank", self.toRank, Lumio::Utility::Key(5));
        // Granularity takes key 6 and pushes order and flags to 7 and 8, one higher than in the
        // other two read requests.
        visit("granularity", self.granularity, Lumio::Utility::Key(6));
        visit("order", self.order, Lumio::Utility::Key(7));
        visit("flags", self.flags, Lumio::Utility::Key(8));
    }
    LUMIO_VISIT_FIELDS

private:
    template <class T>
    GetLeaderboardHistogramRequest& Set(T& member, T value) {
        member = std::move(value);
        return *this;
    }
};

class GetLeaderboardHistogramResponse final : public Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.GetLeaderboardHistogramResponse")
    std::optional<std::string> type;
    std::optional<std::string> name;
    std::int32_t version = 0;
    // Both bounds start at 0. Code that scales by maxScore - minScore must handle a difference of
    // 0, which also occurs when all scores are equal.
    float minScore = 0;
    float maxScore = 0;
    // Entries per bar.
    std::optional<std::vector<std::int32_t>> granules;
    // Scores at positions along the ranking, best first.
    std::optional<std::vector<float>> scores;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("type", self.type, Lumio::Utility::Key(1));
        visit("name", self.name, Lumio::Utility::Key(2));
        visit("version", self.version, Lumio::Utility::Key(3));
        visit("minScore", self.minScore, Lumio::Utility::Key(4));
        visit("maxScore", self.maxScore, Lumio::Utility::Key(5));
        visit("granules", self.granules, Lumio::Utility::Key(6));
        visit("scores", self.scores, Lumio::Utility::Key(7));
    }
    LUMIO_VISIT_FIELDS
};

class PostLeaderboardScoreRequest final : public Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.PostLeaderboardScoreRequest")
    std::optional<std::string> type;
    std::optional<std::string> name;
    std::optional<std::string> entityId;
    // A plain float, unlike LeaderboardEntry::score, so a request whose score was never filled
    // carries 0 and not nil. Whole numbers are exact up to 16,777,216; above that some are
    // rounded.
    float score = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("type", self.type, Lumio::Utility::Key(1));
        visit("name", self.name, Lumio::Utility::Key(2));
        visit("entityId", self.entityId, Lumio::Utility::Key(3));
        visit("score", self.score, Lumio::Utility::Key(4));
    }
    LUMIO_VISIT_FIELDS
};

// Positions 2 and 3 are retired and travel as nil.
class PostLeaderboardEntityDescriptionRequest final : public Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.PostLeaderboardEntityDescriptionRequest")
    std::optional<std::string> entityId;
    // Starts as nil, while LeaderboardEntry::desctiption starts as an empty map, so a sender has
    // to create the map before inserting into it.
    std::optional<LeaderboardDescription> description;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("entityId", self.entityId, Lumio::Utility::Key(1));
        // Closing the gap to key 2 would put the map in a retired position.
        visit("description", self.description, Lumio::Utility::Key(4));
    }
    LUMIO_VISIT_FIELDS
};

// Names its target with the same three members and keys as PostLeaderboardScoreRequest. Neither
// has a version member, so a caller can't choose a period in them.
class RemoveLeaderboardScoreRequest final : public Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.RemoveLeaderboardScoreRequest")
    std::optional<std::string> type;
    std::optional<std::string> name;
    std::optional<std::string> entityId;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("type", self.type, Lumio::Utility::Key(1));
        visit("name", self.name, Lumio::Utility::Key(2));
        visit("entityId", self.entityId, Lumio::Utility::Key(3));
    }
    LUMIO_VISIT_FIELDS
};

// The rank as a percentage of the board's players (rank / total x 100 in single precision, not rounded);
// -1 without a rank, and -1 for an empty board, whose figure would be infinite.
float TopPercentage(std::optional<std::int32_t> rank, std::uint32_t totalPlayerCount);
// The same for the first search result of a response: the figure a leaderboard reward claim sends.
float TopPercentage(const GetLeaderboardResponse& response);

} // namespace Lumio::Shared::Queries
