#include "lumio/messaging/NetworkQueries.h"

namespace Lumio::Messaging {

using InternalMessages::ErrorResponse;
using Utility::Logger;

namespace {

MessageListener<ErrorResponse, std::int32_t> ErrorListener(NetworkQueries* self) {
    return MessageListener<ErrorResponse, std::int32_t>::Bind<&NetworkQueries::OnErrorResponse>(self);
}

} // namespace

NetworkQueries::NetworkQueries(NetworkBase* end, std::shared_ptr<NetworkQueryOperator> queryOperator)
    : Module(end), operator_(std::move(queryOperator)) {
    operator_->SetUp(this);
    end->Messages().AddListener<ErrorResponse>(ErrorListener(this));
}

NetworkQueries::~NetworkQueries() {
    Manager()->Messages().RemoveListener<ErrorResponse>(ErrorListener(this));
    for (const auto& remove : removers_) {
        remove();
    }
    operator_->Detach(this);
}

void NetworkQueries::OnErrorResponse(const std::int32_t& conn, const ErrorResponse& response) {
    if (response.QueryId == 0) {
        Logger::Error("QueryId is not defined");
        Logger::ErrorFormat("QueryError for connection ({0}) QueryId ({1}) {2}", conn, 0,
                            response.ToString());
        return;
    }
    for (QueryResponsePublisher* publisher : Publishers()) {
        if (publisher->Contains(response.QueryId)) {
            publisher->PublishErrorResponse(conn, response);
            return;
        }
    }
}

void NetworkQueries::Update() {
    operator_->Update();
}

std::vector<QueryResponsePublisher*> NetworkQueries::Publishers() const {
    std::lock_guard lock(mutex_);
    std::vector<QueryResponsePublisher*> publishers;
    publishers.reserve(handlers_.size());
    for (const auto& [id, publisher] : handlers_) {
        publishers.push_back(publisher.get());
    }
    return publishers;
}

QueryResponsePublisher* NetworkQueries::FindPublisher(std::uint16_t requestTypeId) const {
    std::lock_guard lock(mutex_);
    const auto found = handlers_.find(requestTypeId);
    return found == handlers_.end() ? nullptr : found->second.get();
}

} // namespace Lumio::Messaging
