#pragma once
// One element of an analytics event's flat key/value list. A value may be missing (a figure the caller
// could not find); a single-precision float goes out as a double, an enumeration as its member name.

#include "models/EnumNames.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Vorn::Analytics {

class BodyValue {
public:
    struct Missing {};
    using Value = std::variant<Missing, std::string, std::int32_t, std::int64_t, float, double, bool>;

    BodyValue() = default;
    BodyValue(Missing) {}
    BodyValue(std::string text) : value_(std::move(text)) {}
    BodyValue(std::string_view text) : value_(std::string(text)) {}
    BodyValue(const char* text) : value_(text == nullptr ? Value{} : Value{std::string(text)}) {}
    BodyValue(std::int32_t number) : value_(number) {}
    BodyValue(std::int64_t number) : value_(number) {}
    BodyValue(float number) : value_(number) {}
    BodyValue(double number) : value_(number) {}
    BodyValue(bool flag) : value_(flag) {}
    template <Lumio::Utility::HasEnumNames E>
    BodyValue(E member) : value_(std::string(Lumio::Utility::NameOf(member))) {}

    const Value& Get() const { return value_; }
    bool IsMissing() const { return std::holds_alternative<Missing>(value_); }

private:
    Value value_;
};

/// Key 1, value 1, key 2, value 2 ...
using BodyKeyValues = std::vector<BodyValue>;

} // namespace Vorn::Analytics
