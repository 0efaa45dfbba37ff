/*
 * Supplies messages in the shapes the tests need: without fields, with one integer and with one
 * optional string. Where a type has a field, its static Fields passes that field to a visitor
 * under key 0.
 */
#pragma once

// Message types of the messaging tests; their names are kept apart from every real type.

#include "lumio/schema/Message.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Lumio::Messaging::Testing {

class EmptyTestMessage final : public Message {
public:
    LUMIO_MESSAGE("Lumio.Messaging.Tests.EmptyTestMessage")
};

class CountTestMessage final : public Message {
public:
    LUMIO_MESSAGE("Lumio.Messaging.Tests.CountTestMessage")

    CountTestMessage() = default;
    explicit CountTestMessage(std::int32_t value) : count(value) {}

    std::int32_t count = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        // Self may be const or not, so one field list can serve both reading and filling a
        // message.
        visit("count", self.count, Utility::Key(0));
    }
    LUMIO_VISIT_FIELDS
};

class TextTestMessage final : public Message {
public:
    LUMIO_MESSAGE("Lumio.Messaging.Tests.TextTestMessage")

    std::optional<std::string> text;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        // The optional itself is passed on, so the visitor can tell an unset text from an empty
        // one.
        visit("text", self.text, Utility::Key(0));
    }
    LUMIO_VISIT_FIELDS
};

// Never registered with any handler.
class StrayTestMessage final : public Message {
public:
    LUMIO_MESSAGE("Lumio.Messaging.Tests.StrayTestMessage")
};

} // namespace Lumio::Messaging::Testing
