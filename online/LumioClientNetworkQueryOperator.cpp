/*
 * Ties pending queries to the sign-in state. A watched state container calls OnAuthStateChanged:
 * None notes the time of the loss and drops waiting log-ins, Authenticated resends or fails what
 * is still pending. Update runs the time-out sweep on its own clock between those changes. All
 * paths walk snapshots of the publishers, and a query is failed only after TryRemove has taken it
 * out.
 */
#include "online/LumioClientNetworkQueryOperator.h"

#include "lumio/messaging/NetworkBase.h"
#include "lumio/messaging/NetworkQueries.h"
#include "lumio/schema/SignInMessages.h"
#include "lumio/schema/TypeIdProvider.h"
#include "models/utility/Logger.h"
#include "online/LumioManager.h"

#include <algorithm>
#include <exception>
#include <string>

namespace Vorn::Networking {

using Lumio::Messaging::QueryBase;
using Lumio::Messaging::QueryResponsePublisher;
using Lumio::Messaging::QueryStatus;
using Lumio::Messaging::InternalMessages::ErrorResponse;
using Lumio::Utility::Logger;

namespace {

// A failing callback is logged and must not stop the sweep.
void FailWithTimeout(QueryBase& query) {
    try {
        query.Error(0, ErrorResponse::Create(408));
    } catch (...) {
        Logger::Exception(std::current_exception());
    }
}

// Any status other than Sent reads as UnableToSend in the log.
std::string StatusName(QueryStatus status) {
    return status == QueryStatus::Sent ? "Sent" : "UnableToSend";
}

} // namespace

void LumioClientNetworkQueryOperator::SetUp(LumioManager* manager) {
    Watch(&manager->Auth.State);
}

void LumioClientNetworkQueryOperator::Destroy(LumioManager* manager) {
    Unwatch(&manager->Auth.State);
}

void LumioClientNetworkQueryOperator::Watch(DataContainer<AuthState>* state) {
    // Watching again, even the same container, first takes the old listener out, so one change is
    // not handled twice.
    if (state_ != nullptr) {
        Unwatch(state_);
    }
    state_ = state;
    // A new manager may come with a new clock (each time provider counts from its own zero).
    nextTimeoutCheck = 0;
    listener_ =
        Engine::Action<const AuthState&>::Bind<&LumioClientNetworkQueryOperator::OnAuthStateChanged>(this);
    // Raised at once with the current value, so state_ and listener_ must be set before this call:
    // a container already at Authenticated resends leftovers right here.
    state_->AddListener(listener_, ShouldRaise::True);
}

void LumioClientNetworkQueryOperator::Unwatch(DataContainer<AuthState>* state) {
    // A container that is not the watched one is ignored, so a late Destroy of an old manager
    // cannot detach the listener of its successor.
    if (state_ == nullptr || state_ != state) {
        return;
    }
    state_->RemoveListener(listener_);
    state_ = nullptr;
}

double LumioClientNetworkQueryOperator::Now() const {
    return Queries() != nullptr ? Queries()->Manager()->Now() : 0.0;
}

void LumioClientNetworkQueryOperator::Update() {
    if (Queries() == nullptr || state_ == nullptr) {
        return;
    }
    const AuthState state = state_->Value;
    if (state != AuthState::Authenticated && state != AuthState::Authenticating) {
        return;
    }
    const double now = Now();
    // A sweep at 10.0 sets the next check to about 10.2; calls up to and including that time
    // return here.
    if (now <= nextTimeoutCheck) {
        return;
    }
    nextTimeoutCheck = now + TimeoutCheckInterval;
    // While signing in only the log-in itself may time out, so that a backend that never answers it
    // does not hold the sign-in forever.
    const auto publishers = state == AuthState::Authenticated ? Queries()->Publishers() : LogInPublishers();
    for (QueryResponsePublisher* publisher : publishers) {
        CheckTimeouts(*publisher, now);
    }
}

void LumioClientNetworkQueryOperator::CheckTimeouts(QueryResponsePublisher& publisher, double now) {
    for (const auto& [queryId, query] : publisher.Snapshot()) {
        // A query stamped 100 with a time-out of 10 expires once now reaches 110. Contains is
        // asked again because the error callback of an earlier query may have removed this one
        // from the publisher since the snapshot.
        if (now < query->Timestamp() + query->Timeout() || !publisher.Contains(queryId)) {
            continue;
        }
        // A successful Retry leaves the query pending. Otherwise it is removed before its error
        // runs, and a query that is no longer there gets no error.
        if (query->Retry()) {
            Logger::DebugFormat("QueryId {0}: Request timeout, retrying...", queryId);
        } else if (publisher.TryRemove(queryId, *query)) {
            FailWithTimeout(*query);
        }
    }
}

std::vector<QueryResponsePublisher*> LumioClientNetworkQueryOperator::LogInPublishers() const {
    using namespace Lumio::Shared::Queries;
    using Lumio::Messaging::TypeIdProvider;
    const std::uint16_t ids[] = {TypeIdProvider::GetId<LogInWithDeviceIDRequest>(),
                                 TypeIdProvider::GetId<LogInWithFacebookRequest>(),
                                 TypeIdProvider::GetId<LogInWithGooglePlayGamesServicesRequest>(),
                                 TypeIdProvider::GetId<LogInWithGameCenterRequest>(),
                                 TypeIdProvider::GetId<LogInWithCustomIDRequest>()};
    std::vector<QueryResponsePublisher*> found;
    for (const std::uint16_t id : ids) {
        // A log-in type without a publisher is left out, so callers get no null pointers.
        if (QueryResponsePublisher* publisher = Queries()->FindPublisher(id)) {
            found.push_back(publisher);
        }
    }
    return found;
}

void LumioClientNetworkQueryOperator::OnAuthStateChanged(const AuthState& state) {
    if (state == AuthState::None) {
        // ResendLeftovers compares send times with this moment to tell queries of the lost
        // connection from newer ones.
        lastDisconnectedTime = Now();
        DropLogIns();
    } else if (state == AuthState::Authenticated) {
        ResendLeftovers();
    }
}

// A log-in left from a lost connection must not come back: resent, the backend would refuse one of the
// two and sign the current sign-in out.
void LumioClientNetworkQueryOperator::DropLogIns() {
    if (Queries() == nullptr) {
        return;
    }
    for (QueryResponsePublisher* publisher : LogInPublishers()) {
        for (const auto& [queryId, query] : publisher->Snapshot()) {
            // Removed without calling Error, unlike the time-out paths.
            publisher->TryRemove(queryId, *query);
        }
    }
}

void LumioClientNetworkQueryOperator::ResendLeftovers() {
    if (Queries() == nullptr) {
        return;
    }
    const double now = Now();
    for (QueryResponsePublisher* publisher : Queries()->Publishers()) {
        for (const auto& [queryId, query] : publisher->Snapshot()) {
            // Failing an earlier query runs its callback, which may have removed this one.
            if (!publisher->Contains(queryId)) {
                continue;
            }
            const bool sent = query->Status() == QueryStatus::Sent;
            // With the loss at 100 and the sign-in at 110, a query sent at 105 is left alone and
            // one sent at 90 is resent. Had the sign-in come at 400, the latter would be 310
            // seconds old, past the 300 of the window, and fail. Unsent queries skip both tests
            // and go out whatever their age.
            if (sent && query->Timestamp() > lastDisconnectedTime) {
                continue;
            }
            if (sent && now - query->Timestamp() > ReplayWindowSeconds) {
                if (publisher->TryRemove(queryId, *query)) {
                    FailWithTimeout(*query);
                }
                continue;
            }
            Logger::WarningFormat("Warning! A pending <{0}> request with status [{1}] was detected from the "
                                  "previous connection. Resending the request.",
                                  std::string(query->GetRequestType()), StatusName(query->Status()));
            query->Send();
        }
    }
}

} // namespace Vorn::Networking
