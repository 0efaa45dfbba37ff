#pragma once

// The first answers of requests that must be applied once (purchases, claims, reports). A client that
// lost its connection resends the query with the same QueryId and the same bytes; within the replay window
// that gets the stored answer again instead of a second grant. Query ids run 1..65535 and wrap to 1, and
// start again at 1 when the app restarts. A reconnect's sign-in follows the highest id seen from that user
// by a small step forward, counted across the wrap; any other sign-in begins a new run of the app and
// forgets that user's stored answers: a genuine repeat is then applied.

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
    // The furthest a reconnect's sign-in may be ahead of the highest id seen. The flood guard lets a
    // connection send at most 30 records a second, 9,000 in the replay window, so a run whose stored
    // answers are still in the window is never further ahead; a restarted app's small ids are, unless the
    // highest id is near the wrap, and then its ids stay far from the stored ones for the whole window.
    static constexpr std::uint16_t kReconnectStep = 16384;

    // How far `id` is ahead of `from` on the cycle of query ids 1..65535 (0 when equal).
    static std::int32_t Ahead(std::uint16_t from, std::uint16_t id);

    ReplyStore(Database& db, std::int64_t windowMs);

    // Called for every sign-in of `userId` with that request's query id.
    void BeginRun(const std::string& userId, std::uint16_t signInQueryId);
    // The stored answer of this query when its request bytes are the same and it is recent enough.
    std::optional<StoredReply> Find(const std::string& userId, std::uint16_t requestTypeId,
                                    std::uint16_t queryId, std::span<const std::uint8_t> request,
                                    std::int64_t nowMs);
    void Store(const std::string& userId, std::uint16_t requestTypeId, std::uint16_t queryId,
               std::span<const std::uint8_t> request, const StoredReply& reply, std::int64_t nowMs);
    // Drops answers older than the window.
    void Prune(std::int64_t nowMs);

private:
    Database& db_;
    std::int64_t windowMs_;
};

} // namespace Lumio::Backend
