#pragma once

#include "lumio/messaging/QueryBase.h"
#include "lumio/schema/InternalMessages.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Lumio::Messaging {

// The pending queries of one request type, by query id. Removal is how a query ends: whoever removes it
// delivers its one outcome. No callback runs under the lock, so callbacks may send new requests.
class QueryResponsePublisher {
public:
    using Entry = std::pair<std::uint16_t, std::shared_ptr<QueryBase>>;

    // Keeps the present query when the id is taken ("Can't add query, QueryId already exists").
    void AddCallback(std::uint16_t queryId, std::shared_ptr<QueryBase> query);
    // True when a query held the response's id; it is removed and gets the response, or, when the
    // response is of another type than it expects, its error callback with the mismatch (logged here).
    bool TryPublishResponse(std::int32_t connection, const Response& response);
    // Removes the query of the error's id and calls its Error; logs when none holds it.
    void PublishErrorResponse(std::int32_t connection, const InternalMessages::ErrorResponse& error);

    bool Contains(std::uint16_t queryId) const;
    // The query removed, or null when the id was not held.
    std::shared_ptr<QueryBase> TryRemove(std::uint16_t queryId);
    // Removes exactly that query; when its id is now held by another, "Can't remove query" and false.
    bool TryRemove(std::uint16_t queryId, const QueryBase& query);
    // The pending queries as they stand now, for the operator's sweeps.
    std::vector<Entry> Snapshot() const;
    std::size_t Count() const;

private:
    mutable std::mutex mutex_;
    std::unordered_map<std::uint16_t, std::shared_ptr<QueryBase>> queries_;
};

} // namespace Lumio::Messaging
