#pragma once

// Untyped values (`JsonValue` members): written by their own kind (nil, boolean, integer in its shortest
// form, float 64, text, bytes, array, map) and read back from the same kinds. 64-bit integers keep their
// value; bytes read as JSON's binary kind (a `JsonValue`, kept as text, holds them in nlohmann's
// {"bytes": [...], "subtype": null} form).

#include "lumio/schema/MessagePackReader.h"
#include "lumio/schema/MessagePackWriter.h"
#include "models/JsonValue.h"

namespace Lumio::Messaging {

void WriteAny(MessagePackWriter& writer, const Utility::Json& value);
bool ReadAny(MessagePackReader& reader, Utility::Json& value);

inline void WriteAnyValue(MessagePackWriter& writer, const Utility::JsonValue& value) {
    WriteAny(writer, value.Token());
}

inline bool ReadAnyValue(MessagePackReader& reader, Utility::JsonValue& value) {
    Utility::Json token;
    if (!ReadAny(reader, token)) {
        return false;
    }
    value = Utility::JsonValue(token);
    return true;
}

} // namespace Lumio::Messaging
