#pragma once

// The first answers of requests that must be applied once (purchases, claims, reports). A client that
// lost its connection resends the query with the same QueryId and the same bytes; within the replay window
// that gets the stored answer again instead of a second grant.
//
// Which rule decides a resend: stored answers belong to one run of the app, named by the run id its
// sign-ins carry, and a request is a resend when its user, run, type, query id and bytes match a stored
// answer inside the window. A run's ids go up by one per request and wrap from 65535 to 1; the flood guard
// keeps a connection under 30 records a second, so a run takes over half an hour to come back to an id,
// far longer than the window: within one run the same id and bytes can only be a resend, also across the
// wrap. A restarted app is a new run, so its small ids never meet the old run's answers, and two runs of
// one account at once keep theirs apart. Nothing about the order of ids is guessed.
//
// Clients older than the run id sign in without one; their answers share the empty run, and the order of
// ids tells a reconnect from a restart as before: a reconnect's sign-in follows the highest id seen from
// that user by a small step forward, counted across the wrap; any other sign-in begins a new run and
// forgets that user's stored answers of the empty run.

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

// Whose answer it is: the user and the run of the app that sent it (empty for a client without run ids).
struct ReplyOwner {
    std::string userId;
    std::string runId;
};

class ReplyStore {
public:
    // The furthest a reconnect's sign-in without a run id may be ahead of the highest id seen. The flood
    // guard lets a connection send at most 30 records a second, 9,000 in the replay window, so a run whose
    // stored answers are still in the window is never further ahead; a restarted app's small ids are,
    // unless the highest id is near the wrap, and then its ids stay far from the stored ones for the whole
    // window.
    static constexpr std::uint16_t kReconnectStep = 16384;
    // The longest run id a sign-in may carry.
    static constexpr std::size_t kMaxRunIdLength = 64;

    // How far `id` is ahead of `from` on the cycle of query ids 1..65535 (0 when equal).
    static std::int32_t Ahead(std::uint16_t from, std::uint16_t id);

    // Creates the tables, or brings those of an older database up to this layout.
    ReplyStore(Database& db, std::int64_t windowMs);

    // Called for every sign-in of `userId` with that request's query id and run id.
    void BeginRun(const std::string& userId, std::uint16_t signInQueryId, const std::string& runId = {});
    // The stored answer of this query when its request bytes are the same and it is recent enough.
    std::optional<StoredReply> Find(const ReplyOwner& owner, std::uint16_t requestTypeId,
                                    std::uint16_t queryId, std::span<const std::uint8_t> request,
                                    std::int64_t nowMs);
    void Store(const ReplyOwner& owner, std::uint16_t requestTypeId, std::uint16_t queryId,
               std::span<const std::uint8_t> request, const StoredReply& reply, std::int64_t nowMs);
    // The most answers one Prune drops: at the most a few milliseconds of work however many have aged,
    // also after a long stop of the backend, so that no request waits long behind it.
    static constexpr std::int64_t kPruneBatch = 500;

    // Drops at most kPruneBatch answers older than the window, found by the index on their time, so it
    // costs the same at any size; how many went (kPruneBatch when some may be left).
    std::int64_t Prune(std::int64_t nowMs);

private:
    void Migrate();

    Database& db_;
    std::int64_t windowMs_;
};

} // namespace Lumio::Backend
