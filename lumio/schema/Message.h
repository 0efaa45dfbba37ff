#pragma once

// The message model: every record that travels between a client and the backend derives from `Message`,
// `Request` or `Response` and names its full type once, with LUMIO_MESSAGE. The 16-bit type id on the wire
// is the low half of the text hash of that name; requests and responses carry their `QueryId` as body
// element 0, and their own members follow from key 1.
//
//     class PingMessage final : public Message {
//     public:
//         LUMIO_MESSAGE("Lumio.Messaging.InternalMessages.PingMessage")
//         double timestamp = 0;
//
//         template <class Self, class Visit>
//         static void Fields(Self& self, Visit& visit) {
//             visit("timestamp", self.timestamp, Utility::Key(0));
//         }
//         LUMIO_VISIT_FIELDS
//     };
//
// A derived request starts its Fields with `Request::Fields(self, visit);`.

#include "lumio/schema/TypeIdProvider.h"
#include "models/utility/RecordFields.h"

#include <cstdint>
#include <string_view>
#include <type_traits>

namespace Lumio::Messaging {

class IMessage {
public:
    virtual ~IMessage() = default;
    virtual std::uint16_t GetId() const = 0;
    virtual std::string_view GetFullTypeName() const = 0;

protected:
    IMessage() = default;
    IMessage(const IMessage&) = default;
    IMessage& operator=(const IMessage&) = default;
};

class Message : public IMessage {
public:
    template <class Self, class Visit>
    static void Fields(Self&, Visit&) {}
    LUMIO_VISIT_FIELDS
};

class Request : public Message {
public:
    std::uint16_t QueryId = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("QueryId", self.QueryId, Utility::Key(0));
    }
    LUMIO_VISIT_FIELDS
};

class Response : public Message {
public:
    std::uint16_t QueryId = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("QueryId", self.QueryId, Utility::Key(0));
    }
    LUMIO_VISIT_FIELDS
};

// A concrete message type: it derives from Message and declares its full name.
template <class T>
concept MessageType = std::is_base_of_v<Message, T> && requires {
    { T::kFullTypeName } -> std::convertible_to<std::string_view>;
};

template <class T>
concept RequestType = MessageType<T> && std::is_base_of_v<Request, T>;

template <class T>
concept ResponseType = MessageType<T> && std::is_base_of_v<Response, T>;

// True when the request expects an answer.
inline bool HasCallback(const Request& request) {
    return request.QueryId != 0;
}

} // namespace Lumio::Messaging

// Declares the full type name (namespace, full stop, name, exactly as the protocol spells it) and the id
// that follows from it. The id is checked against every other type asked for in this process on first use.
#define LUMIO_MESSAGE(fullName)                                                                              \
    static constexpr std::string_view kFullTypeName = fullName;                                              \
    static constexpr std::uint16_t kTypeId = ::Lumio::Messaging::TypeIdProvider::IdOfName(kFullTypeName);    \
    std::uint16_t GetId() const override {                                                                   \
        return ::Lumio::Messaging::TypeIdProvider::GetId<std::remove_cvref_t<decltype(*this)>>();            \
    }                                                                                                        \
    std::string_view GetFullTypeName() const override {                                                      \
        return kFullTypeName;                                                                                \
    }
