#pragma once

// A scripted backend for the client's tests: the messaging layer's server end (TcpServerTransport) on a
// loopback ephemeral port, answering each request with the records a real backend would send, as each
// test scripts them. Requests without a script are recorded and never answered (so time-outs can be
// tested); every record received is kept for the test to inspect. Everything runs on the test's thread
// inside Pump.

#include "lumio/messaging/MessageListenerCollection.h"
#include "lumio/messaging/NetworkQueries.h"
#include "lumio/messaging/TcpServerTransport.h"
#include "lumio/schema/InternalMessages.h"
#include "lumio/schema/Message.h"
#include "lumio/schema/RecordCodec.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Lumio::Client::Testing {

class ScriptedPeer {
public:
    // Listening on 127.0.0.1 at a port the system picks.
    ScriptedPeer();
    ScriptedPeer(const ScriptedPeer&) = delete;
    ScriptedPeer& operator=(const ScriptedPeer&) = delete;

    std::uint16_t Port() const { return server_.LocalPort(); }
    // "127.0.0.1:<port>", for LumioClient::Start.
    std::string Endpoint() const;

    // The server end's pump: connections and records, on this thread.
    void Pump() { server_.Update(); }
    Messaging::TcpServerTransport& Server() { return server_; }

    // Full control over one message type: the handler gets the connection id and the decoded message.
    // A later call for the same type replaces the earlier script.
    template <Messaging::MessageType T>
    void On(std::function<void(std::int32_t, const T&)> handler) {
        if (!handlers_.contains(T::kTypeId)) {
            server_.Messages().AddListener<T>([this](const std::int32_t& connection, const T& message) {
                const auto found = handlers_.find(T::kTypeId);
                if (found != handlers_.end()) {
                    // A copy: the handler may replace its own script.
                    const auto run = found->second;
                    run(connection, &message);
                }
            });
        }
        handlers_[T::kTypeId] = [handler = std::move(handler)](std::int32_t connection, const void* message) {
            handler(connection, *static_cast<const T*>(message));
        };
    }

    // Answers every TRequest with what `script` makes of it.
    template <Messaging::RequestType TRequest, Messaging::ResponseType TResponse>
    void Answer(std::function<TResponse(const TRequest&)> script) {
        On<TRequest>([this, script = std::move(script)](std::int32_t connection, const TRequest& request) {
            server_.Queries().Respond<TRequest, TResponse>(connection, script(request), request);
        });
    }
    // Answers every TRequest with a copy of `response`.
    template <Messaging::RequestType TRequest, Messaging::ResponseType TResponse>
    void Answer(TResponse response) {
        Answer<TRequest, TResponse>([response](const TRequest&) { return response; });
    }
    // Answers every TRequest with an ErrorResponse of that code.
    template <Messaging::RequestType TRequest>
    void Fail(std::int32_t code, std::optional<std::string> message = std::nullopt) {
        Answer<TRequest, Messaging::InternalMessages::ErrorResponse>([code, message](const TRequest&) {
            return Messaging::InternalMessages::ErrorResponse::Create(code, message, std::nullopt);
        });
    }
    // Forgets the script of T: its records are only recorded from now on.
    template <Messaging::MessageType T>
    void Silence() {
        handlers_.erase(T::kTypeId);
    }

    // One record in one frame to every live connection; false when there is none or a send failed.
    template <Messaging::MessageType T>
    bool Push(const T& message) {
        const std::vector<std::int32_t> connections = server_.ConnectionIds();
        return !connections.empty() && server_.Send(std::span<const std::int32_t>(connections), message);
    }

    // Every record received so far, in arrival order.
    struct Record {
        std::int32_t connection = 0;
        std::uint16_t typeId = 0;
        std::vector<std::uint8_t> body;
    };
    const std::vector<Record>& Records() const { return records_; }
    // Payload bytes received so far, over all frames.
    std::size_t ReceivedBytes() const { return receivedBytes_; }

    // The received messages of type T, decoded, in arrival order.
    template <Messaging::MessageType T>
    std::vector<T> Received() const {
        std::vector<T> messages;
        for (const Record& record : records_) {
            if (record.typeId == T::kTypeId) {
                auto message = Messaging::Decode<T>(record.body);
                if (message) {
                    messages.push_back(std::move(message).Value());
                }
            }
        }
        return messages;
    }
    template <Messaging::MessageType T>
    std::size_t Count() const {
        std::size_t count = 0;
        for (const Record& record : records_) {
            count += record.typeId == T::kTypeId ? 1 : 0;
        }
        return count;
    }

    std::size_t ConnectionCount() const { return server_.ConnectionCount(); }
    // The first live connection; -1 when there is none.
    std::int32_t Connection() const;

private:
    using Handler = std::function<void(std::int32_t, const void*)>;

    void Keep(std::int32_t connection, std::span<const std::uint8_t> payload);

    Messaging::TcpServerTransport server_;
    std::unordered_map<std::uint16_t, Handler> handlers_;
    std::vector<Record> records_;
    std::size_t receivedBytes_ = 0;
};

// Calls `pump` (the client's and the peer's) until `done` holds or `limit` of real time has passed, so
// that a broken exchange fails its test instead of hanging it. True when `done` held.
bool PumpUntil(const std::function<void()>& pump, const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::seconds(2));

} // namespace Lumio::Client::Testing
