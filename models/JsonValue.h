#pragma once

// Any JSON value kept as a record member, stored as its compact text. Hashing and comparison see the
// text; JSON reading and writing see the value itself (a raw nlohmann value would make the hashing walk
// its own elements without end, since a scalar iterates as itself).

#include "models/JsonReader.h"
#include "models/JsonTraits.h"
#include "models/JsonWriter.h"
#include "models/utility/RecordFields.h"

#include <string>
#include <utility>

namespace Lumio::Utility {

class JsonValue {
public:
    JsonValue() = default;
    JsonValue(const Json& token) : text_(JsonWriter::Dump(token)) {}

    // The value; null for an empty one.
    Json Token() const { return text_.empty() ? Json(nullptr) : Json::parse(text_, nullptr, false); }
    const std::string& Text() const { return text_; }

    bool operator==(const JsonValue&) const = default;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("text", self.text_);
    }
    LUMIO_VISIT_FIELDS

private:
    std::string text_;
};

template <>
struct JsonConverter<JsonValue> {
    static Json Write(const JsonValue& value) { return value.Token(); }
    static bool Read(const Json& token, JsonValue& target, JsonReader&) {
        target = JsonValue(token);
        return true;
    }
};

} // namespace Lumio::Utility
