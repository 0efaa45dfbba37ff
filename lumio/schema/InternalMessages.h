#pragma once

// The five messages the messaging layer itself exchanges: errors, keep-alive probes and the keep-alive
// pause.

#include "lumio/schema/Message.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Lumio::Messaging {

enum class InternalErrorCode : std::int32_t {
    Unknown = 0,
    Unauthorized = 401,
    RequestTimeout = 408,
    TooManyRequests = 429,
    ServiceUnavailable = 503,
};

} // namespace Lumio::Messaging

namespace Lumio::Messaging::InternalMessages {

class ErrorMessage final : public Message {
public:
    LUMIO_MESSAGE("Lumio.Messaging.InternalMessages.ErrorMessage")

    std::int32_t code = 0;
    std::optional<std::string> message;

    static ErrorMessage Create(std::int32_t code);
    static ErrorMessage Create(std::int32_t code, std::string message);

    // "ErrorCode : TooManyRequests", then "\nMessage : ..." when there is a message.
    std::string ToString() const;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("code", self.code, Utility::Key(0));
        visit("message", self.message, Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

class ErrorResponse final : public Response {
public:
    LUMIO_MESSAGE("Lumio.Messaging.InternalMessages.ErrorResponse")

    std::int32_t code = 0;
    std::optional<std::string> message;
    std::optional<std::vector<std::byte>> data;

    static ErrorResponse Create(std::int32_t code);
    static ErrorResponse Create(std::string message);
    static ErrorResponse Create(std::int32_t code, std::optional<std::string> message,
                                std::optional<std::vector<std::byte>> data);

    // "ErrorCode (408)", then " Message : ..." when there is a message.
    std::string ToString() const;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("code", self.code, Utility::Key(1));
        visit("message", self.message, Utility::Key(2));
        visit("data", self.data, Utility::Key(3));
    }
    LUMIO_VISIT_FIELDS
};

class PingMessage final : public Message {
public:
    LUMIO_MESSAGE("Lumio.Messaging.InternalMessages.PingMessage")

    PingMessage() = default;
    explicit PingMessage(double timestampSeconds) : timestamp(timestampSeconds) {}

    // The sender's clock, in seconds.
    double timestamp = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("timestamp", self.timestamp, Utility::Key(0));
    }
    LUMIO_VISIT_FIELDS
};

class PongMessage final : public Message {
public:
    LUMIO_MESSAGE("Lumio.Messaging.InternalMessages.PongMessage")

    PongMessage() = default;
    explicit PongMessage(double timestampSeconds) : timestamp(timestampSeconds) {}

    // Copied unchanged from the ping being answered.
    double timestamp = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("timestamp", self.timestamp, Utility::Key(0));
    }
    LUMIO_VISIT_FIELDS
};

// The name's spelling is the protocol's: the type id is hashed from it.
class PasueKeepAliveMessage final : public Message {
public:
    LUMIO_MESSAGE("Lumio.Messaging.InternalMessages.PasueKeepAliveMessage")

    PasueKeepAliveMessage() = default;
    explicit PasueKeepAliveMessage(double pauseSeconds) : seconds(pauseSeconds) {}

    // How long the receiver holds off its keep-alive for this connection.
    double seconds = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("seconds", self.seconds, Utility::Key(0));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Messaging::InternalMessages
