/*
 * Wires one end of a connection together and routes what the message handler reports. The
 * constructors funnel into one that fills in defaults and calls SetUp, which binds three private
 * methods to the handler. A payload given to TransportReceive goes to that handler, which calls
 * back into those methods, and they forward to virtual functions so a derived end decides what
 * happens. The destructor undoes the wiring while the handler is still held.
 */
#include "lumio/messaging/NetworkBase.h"

#include "lumio/messaging/DefaultNetworkQueryOperator.h"
#include "lumio/messaging/NetworkKeepAlive.h"
#include "lumio/messaging/NetworkQueries.h"

namespace Lumio::Messaging {

using InternalMessages::ErrorMessage;

NetworkBase::NetworkBase() : NetworkBase(std::make_shared<DefaultNetworkQueryOperator>()) {}

NetworkBase::NetworkBase(std::shared_ptr<NetworkQueryOperator> queryOperator)
    : NetworkBase(std::make_shared<Handler>(), std::move(queryOperator)) {}

// A null handler or operator is replaced by a default, so messages_ is set before SetUp runs and
// stays set for the lifetime of the object.
NetworkBase::NetworkBase(std::shared_ptr<Handler> handler,
                         std::shared_ptr<NetworkQueryOperator> queryOperator)
    : messages_(handler ? std::move(handler) : std::make_shared<Handler>()), clock_(DefaultClock()) {
    SetUp(queryOperator ? std::move(queryOperator) : std::make_shared<DefaultNetworkQueryOperator>());
}

void NetworkBase::SetUp(std::shared_ptr<NetworkQueryOperator> queryOperator) {
    // The keep-alive registers its listeners through Messages() in its own constructor, so
    // messages_ must already exist. The derived end is not constructed yet, so nothing called from
    // here may rely on its overrides.
    keepAlive_ = std::make_unique<NetworkKeepAlive>(this);
    queries_ = std::make_unique<NetworkQueries>(this, std::move(queryOperator));
    messages_->OnMessageReceived.Add(SenderListener<std::int32_t>::Bind<&NetworkBase::CountRecord>(this));
    messages_->OnDefectedMessageReceived.Add(
        SenderListener<std::int32_t>::Bind<&NetworkBase::CloseDefective>(this));
    messages_->AddListener<ErrorMessage>(
        MessageListener<ErrorMessage, std::int32_t>::Bind<&NetworkBase::ReceiveErrorMessage>(this));
}

NetworkBase::~NetworkBase() {
    // A handler given by the caller may outlive this end: take out everything that points back here.
    messages_->RemoveListener<ErrorMessage>(
        MessageListener<ErrorMessage, std::int32_t>::Bind<&NetworkBase::ReceiveErrorMessage>(this));
    messages_->OnDefectedMessageReceived.Remove(
        SenderListener<std::int32_t>::Bind<&NetworkBase::CloseDefective>(this));
    messages_->OnMessageReceived.Remove(SenderListener<std::int32_t>::Bind<&NetworkBase::CountRecord>(this));
    // Both helpers go while messages_ is still held, because the keep-alive unregisters through
    // Messages() when it is destroyed.
    queries_.reset();
    keepAlive_.reset();
}

void NetworkBase::SetClock(std::shared_ptr<IClock> clock) {
    clock_ = clock ? std::move(clock) : DefaultClock();
}

// Runs only the queries. A derived end adds its own keep-alive pass, as it knows which connections
// it holds.
void NetworkBase::Update() {
    queries_->Update();
}

void NetworkBase::LogErrorMessage(std::int32_t connectionId, const ErrorMessage& message) {
    Utility::Logger::Error("Error message received " + std::to_string(connectionId) + " " +
                           message.ToString());
}

void NetworkBase::TransportReceive(std::int32_t connectionId, std::span<const std::uint8_t> bytes) {
    messages_->TransportReceive(connectionId, bytes);
}

void NetworkBase::CountRecord(const std::int32_t& connectionId) {
    OnMessageReceived(connectionId);
}

void NetworkBase::CloseDefective(const std::int32_t& connectionId) {
    TransportDisconnect(connectionId);
}

// Receiving an error message only logs it; the connection is left open here.
void NetworkBase::ReceiveErrorMessage(const std::int32_t& connectionId, const ErrorMessage& message) {
    LogErrorMessage(connectionId, message);
}

} // namespace Lumio::Messaging
