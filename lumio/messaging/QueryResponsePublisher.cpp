/*
 * Holds the queries that wait for an answer and hands each answer to the query with the same id.
 * AddCallback stores a query; TryPublishResponse and PublishErrorResponse both take it out through
 * TryRemove and then call it with the lock released. Since lookup and erase share one lock, two
 * threads that race for an id can't both get the query.
 */
#include "lumio/messaging/QueryResponsePublisher.h"

#include "lumio/schema/TypeIdProvider.h"
#include "models/utility/Logger.h"

#include <string>

namespace Lumio::Messaging {

using InternalMessages::ErrorResponse;
using Utility::Logger;

// A taken id leaves the map as it was, and the caller learns of it from the log alone.
void QueryResponsePublisher::AddCallback(std::uint16_t queryId, std::shared_ptr<QueryBase> query) {
    std::lock_guard lock(mutex_);
    if (!queries_.emplace(queryId, std::move(query)).second) {
        Logger::Error("Can't add query, QueryId already exists");
    }
}

// The query leaves the map before it is called, so a second response with the same id finds
// nothing and gets false.
bool QueryResponsePublisher::TryPublishResponse(std::int32_t connection, const Response& response) {
    const std::shared_ptr<QueryBase> query = TryRemove(response.QueryId);
    if (!query) {
        return false;
    }
    if (!query->Publish(connection, response)) {
        // The query has ended either way; its caller must hear of it.
        Logger::ErrorFormat("Query response type mismatch : queryId : {0} response : {1} request : {2}",
                            response.QueryId, response.GetFullTypeName(), query->GetRequestType());
        auto error = ErrorResponse::Create(static_cast<std::int32_t>(InternalErrorCode::Unknown),
                                           "Unexpected response " + std::string(response.GetFullTypeName()),
                                           std::nullopt);
        error.QueryId = response.QueryId;
        query->Error(connection, error);
    }
    return true;
}

void QueryResponsePublisher::PublishErrorResponse(std::int32_t connection, const ErrorResponse& error) {
    const std::shared_ptr<QueryBase> query = TryRemove(error.QueryId);
    if (!query) {
        Logger::Error("Query response has no listener : messageId : " + std::to_string(error.GetId()) +
                      " queryId : " + std::to_string(error.QueryId));
        if (Logger::PushDebug) {
            TypeIdProvider::LogTypeInfo(error.GetId());
        }
        return;
    }
    query->Error(connection, error);
}

bool QueryResponsePublisher::Contains(std::uint16_t queryId) const {
    std::lock_guard lock(mutex_);
    return queries_.contains(queryId);
}

std::shared_ptr<QueryBase> QueryResponsePublisher::TryRemove(std::uint16_t queryId) {
    std::lock_guard lock(mutex_);
    const auto found = queries_.find(queryId);
    if (found == queries_.end()) {
        return nullptr;
    }
    std::shared_ptr<QueryBase> query = std::move(found->second);
    queries_.erase(found);
    return query;
}

// The address check matters when an id is reused: if query A under id 7 was answered and B now
// holds 7, removing A must leave B in place.
bool QueryResponsePublisher::TryRemove(std::uint16_t queryId, const QueryBase& query) {
    // Declared outside the locked block so that, if this is the last reference, the query is
    // destroyed after the unlock.
    std::shared_ptr<QueryBase> removed;
    {
        std::lock_guard lock(mutex_);
        const auto found = queries_.find(queryId);
        if (found == queries_.end()) {
            return false;
        }
        if (found->second.get() != &query) {
            Logger::Error("Can't remove query");
            return false;
        }
        removed = std::move(found->second);
        queries_.erase(found);
    }
    return true;
}

// Copies the pointers, so the queries stay alive after the unlock, but they may be answered
// meanwhile; TryRemove with the query itself tells whether it was still pending.
std::vector<QueryResponsePublisher::Entry> QueryResponsePublisher::Snapshot() const {
    std::lock_guard lock(mutex_);
    return {queries_.begin(), queries_.end()};
}

std::size_t QueryResponsePublisher::Count() const {
    std::lock_guard lock(mutex_);
    return queries_.size();
}

} // namespace Lumio::Messaging
