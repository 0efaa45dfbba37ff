#pragma once

// The first answers of requests that must be applied once (purchases, claims, reports). A client that
// lost its connection resends the query with the same QueryId and the same bytes; within the replay window
// that gets the stored answer again instead of a second grant. Query ids start again at 1 when the app
// restarts, so a sign-in whose query id is not above the highest one seen from that user begins a new run
// of the app and forgets that user's stored answers: a genuine repeat is then applied.

#include "backend/core/Database.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Lumio::Backend {

struct StoredReply {
    std::uint16_t responseTypeId = 0;
    std::vector<std::uint8_t> response;
};

class ReplyStore {
public:
    ReplyStore(Database& db, std::int64_t windowMs);

    // Called for every sign-in of `userId` with that request's query id.
    void BeginRun(const std::string& userId, std::uint16_t signInQueryId);
    // The stored answer of this query when its request bytes are the same and it is recent enough.
    std::optional<StoredReply> Find(const std::string& userId, std::uint16_t requestTypeId, std::uint16_t queryId,
                                    std::span<const std::uint8_t> request, std::int64_t nowMs);
    void Store(const std::string& userId, std::uint16_t requestTypeId, std::uint16_t queryId,
               std::span<const std::uint8_t> request, const StoredReply& reply, std::int64_t nowMs);
    // Drops answers older than the window.
    void Prune(std::int64_t nowMs);

private:
    Database& db_;
    std::int64_t windowMs_;
};

} // namespace Lumio::Backend
