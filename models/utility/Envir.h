#pragma once

// Typed reads of process environment variables. Each returns whether a usable value was found and writes
// it, or the type's default, to its second argument; none of them fails. Numbers are read with the
// culture-independent rules ("." as decimal point).

#include "models/utility/Logger.h"

#include <cstdint>
#include <exception>
#include <string>
#include <utility>

#if __has_include(<nlohmann/json.hpp>)
#include <nlohmann/json.hpp>
#define LUMIO_UTILITY_HAS_JSON 1
#else
#define LUMIO_UTILITY_HAS_JSON 0
#endif

namespace Lumio::Utility {

class Envir {
public:
    Envir() = delete;

    // Found when the variable is set (even to the empty text); otherwise `value` is empty.
    static bool TryGetStringVariable(const std::string& variable, std::string& value);
    // "true", "yes", "1" and "false", "no", "0" in any case; any other text is not found.
    static bool TryGetBoolVariable(const std::string& variable, bool& value);
    // An integer with an optional sign, white space around it allowed; not found on overflow.
    static bool TryGetLongVariable(const std::string& variable, std::int64_t& value);
    // A decimal or exponent number with an optional sign, white space around it allowed.
    static bool TryGetDoubleVariable(const std::string& variable, double& value);

    // The variable's text read as JSON into a T (through the type's nlohmann-json from_json). A failed
    // read is written with Logger::Exception and answers false with T{}.
    template <class T>
    static bool TryGetJsonVariable(const std::string& variable, T& value);
};

namespace EnvirDetail {
template <class>
inline constexpr bool NeedsJson = false;
} // namespace EnvirDetail

template <class T>
bool Envir::TryGetJsonVariable(const std::string& variable, T& value) {
#if LUMIO_UTILITY_HAS_JSON
    value = T{};
    std::string text;
    if (!TryGetStringVariable(variable, text)) {
        return false;
    }
    try {
        T read{};
        nlohmann::json::parse(text).get_to(read);
        value = std::move(read);
        return true;
    } catch (...) {
        Logger::Exception(std::current_exception());
        value = T{};
        return false;
    }
#else
    (void)variable;
    (void)value;
    static_assert(EnvirDetail::NeedsJson<T>, "TryGetJsonVariable needs nlohmann-json (nlohmann-json3-dev)");
    return false;
#endif
}

} // namespace Lumio::Utility
