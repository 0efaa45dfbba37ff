/*
 * Sweeps the pending queries of a network end: first those that could not be sent, then those past
 * their time-out. Both passes walk snapshots, and a query's error callback runs only after
 * TryRemove has returned true for it.
 */
#include "lumio/messaging/DefaultNetworkQueryOperator.h"

#include "lumio/messaging/NetworkBase.h"
#include "lumio/messaging/NetworkQueries.h"
#include "models/utility/Logger.h"

#include <exception>

namespace Lumio::Messaging {

using InternalMessages::ErrorResponse;
using Utility::Logger;

namespace {

// A failing callback is logged and must not stop the sweep.
void Fail(QueryBase& query, InternalErrorCode code) {
    try {
        query.Error(query.ConnectionId(), ErrorResponse::Create(static_cast<std::int32_t>(code)));
    } catch (...) {
        Logger::Exception(std::current_exception());
    }
}

} // namespace

void DefaultNetworkQueryOperator::Update() {
    NetworkQueries* queries = Queries();
    if (queries == nullptr) {
        return;
    }
    NetworkBase& network = *queries->Manager();
    const double now = network.Now();
    // A reading equal to nextCheck still waits: after a sweep at 10.0, a call at 10.5 returns and
    // one at 10.6 sweeps.
    if (now <= nextCheck) {
        return;
    }
    nextCheck = now + CheckInterval;

    const auto publishers = queries->Publishers();
    for (QueryResponsePublisher* publisher : publishers) {
        for (const auto& [queryId, query] : publisher->Snapshot()) {
            if (query->Status() == QueryStatus::UnableToSend && publisher->TryRemove(queryId, *query)) {
                Fail(*query, InternalErrorCode::ServiceUnavailable);
            }
        }
    }

    // Read again, because the callbacks of the first pass may have taken time.
    const double later = network.Now();
    for (QueryResponsePublisher* publisher : publishers) {
        for (const auto& [queryId, query] : publisher->Snapshot()) {
            // A query is due at the exact end of its time-out: sent at 10 with 5 seconds, it is
            // handled when later is 15. Contains skips a query that left the publisher after the
            // snapshot was taken.
            if (query->Timestamp() + query->Timeout() > later || !publisher->Contains(queryId)) {
                continue;
            }
            if (query->Retry()) {
                Logger::DebugFormat("QueryId {0}: Request timeout, retrying...", queryId);
            } else if (publisher->TryRemove(queryId, *query)) {
                Fail(*query, InternalErrorCode::RequestTimeout);
            }
        }
    }
}

} // namespace Lumio::Messaging
