#pragma once

// Lets a JSON converter (JsonConverter<T>, models/JsonTraits.h) fall back to the ordinary handling of a
// value from inside its own Write or Read without calling itself again: the value's own converter is
// bypassed, the converters of its members still apply. JSON values here own their children, so a token
// taken out of a tree has no parent left; RemoveFromLowestPossibleParent takes it out of its container.

#include "models/JsonReader.h"
#include "models/JsonWriter.h"
#include "models/utility/Result.h"

#include <cstddef>
#include <memory>
#include <string_view>

namespace Lumio::Utility {

class JsonExtensions {
public:
    JsonExtensions() = delete;

    template <class T>
    static Json DefaultFromObject(const T& value) {
        return JsonWriter::WriteOrdinary(value);
    }
    // No value gives a JSON null.
    template <class T>
    static Json DefaultFromObject(const T* value) {
        return value ? DefaultFromObject(*value) : Json(nullptr);
    }
    template <class T>
    static Json DefaultFromObject(const std::shared_ptr<T>& value) {
        return DefaultFromObject(value.get());
    }

    // A fresh T filled from the token the ordinary way; errors of the reader come back unchanged.
    template <class T>
    static Result<T> DefaultToObject(const Json& token, JsonReadMode mode = JsonReadMode::Populate) {
        T value{};
        JsonReader reader(mode);
        if (!reader.ReadOrdinary(token, value)) {
            return reader.GetError();
        }
        return value;
    }

    // Takes the member out of its object and gives it back; JSON null when the object has no such member.
    static Json RemoveFromLowestPossibleParent(Json& parent, std::string_view member);
    // Takes the element out of its array; JSON null for an index past the end.
    static Json RemoveFromLowestPossibleParent(Json& parent, std::size_t index);
};

} // namespace Lumio::Utility
