/*
 * Builds the text in one string that is passed down by reference and only ever appended to.
 * MessageText writes the type name and hands the message to AppendRecord, which walks the members
 * through VisitFields and passes the visible ones to Append. Append picks a format from the static
 * type at compile time and calls itself for wrapped values and items, or AppendRecord for nested
 * records, so the two recurse into each other. Redaction is decided in AppendRecord, where the
 * member name and its owning record type are both known.
 */
#pragma once

// The log text of a message built from its member declaration: the full type name and every member as
// "name: value". Members that a record lists in `kRedactedMembers` (access tokens, device and custom ids,
// proofs) are written as "<redacted>", in nested records too, so credentials never reach a log.

#include "lumio/schema/Message.h"
#include "models/utility/RecordFields.h"

#include <algorithm>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Lumio::Messaging {

namespace MessageTextDetail {

// Makes the list optional: a record that declares no kRedactedMembers still compiles and shows its
// members.
template <class T>
concept HasRedactedMembers = requires {
    {T::kRedactedMembers.begin()};
};

template <class T>
bool IsRedacted(std::string_view name) {
    if constexpr (HasRedactedMembers<T>) {
        return std::ranges::find(T::kRedactedMembers, name) != T::kRedactedMembers.end();
    } else {
        return false;
    }
}

// A type counts as a record when VisitFields accepts a visitor that takes a name and a member of
// whatever type.
template <class T>
concept Record = requires(const T& record) {
    record.VisitFields([](std::string_view, const auto&) {});
};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsPair : std::false_type {};
template <class A, class B>
struct IsPair<std::pair<A, B>> : std::true_type {};

// Matches smart pointers by their get() and bool conversion. Raw pointers have no get() and do not
// match.
template <class T>
concept Pointer = requires(const T& pointer) {
    {pointer.get()};
    {static_cast<bool>(pointer)};
};

// Declared ahead of AppendRecord because the two call each other. For members such as int or
// std::string, argument-dependent lookup would not find an Append declared later in this
// namespace.
template <class T>
void Append(std::string& out, const T& value);

template <class T>
void AppendRecord(std::string& out, const T& record) {
    out += "{";
    bool first = true;
    record.VisitFields([&](std::string_view name, const auto& member) {
        // The separator also opens the body, so a record without members becomes "{}" and one with
        // a single member becomes "{ a: 1 }".
        out += first ? " " : ", ";
        first = false;
        out += name;
        out += ": ";
        // The list consulted is that of T, the record being walked, so a nested record applies its
        // own list. A listed member never enters Append, which hides a nested record under that
        // name as a whole.
        if (IsRedacted<T>(name)) {
            out += "<redacted>";
        } else {
            Append(out, member);
        }
    });
    out += first ? "}" : " }";
}

template <class T>
void Append(std::string& out, const T& value) {
    using V = std::remove_cvref_t<T>;
    // The order of the branches matters. bool comes before the arithmetic case because
    // std::to_chars has no usable overload for it, and text comes before ranges because a
    // std::string is also a range and would be printed as a list of character codes.
    if constexpr (std::is_same_v<V, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_enum_v<V>) {
        // Enums appear as their number, so a value of 3 is written as "3" and not by name.
        Append(out, static_cast<std::underlying_type_t<V>>(value));
    } else if constexpr (std::is_same_v<V, std::byte>) {
        Append(out, static_cast<unsigned>(value));
    } else if constexpr (std::is_arithmetic_v<V>) {
        char text[64];
        const auto written = std::to_chars(text, text + sizeof(text), value);
        out.append(text, written.ptr);
    } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
        out += std::string_view(value);
    } else if constexpr (IsOptional<V>::value) {
        if (value) {
            Append(out, *value);
        } else {
            out += "null";
        }
    } else if constexpr (Pointer<V>) {
        if (value) {
            Append(out, *value);
        } else {
            out += "null";
        }
    } else if constexpr (Record<V>) {
        AppendRecord(out, value);
    } else if constexpr (std::ranges::range<V>) {
        using Item = std::remove_cvref_t<std::ranges::range_value_t<V>>;
        // Binary data is shown by size only: 16 bytes become "byte[16]".
        if constexpr (std::is_same_v<Item, std::byte> || std::is_same_v<Item, std::uint8_t>) {
            out += "byte[" + std::to_string(std::ranges::distance(value)) + "]";
        } else {
            // Chosen by the item type, not the container, so a vector of pairs is also written in
            // braces as "{key: value, key: value}".
            const bool isMap = IsPair<Item>::value;
            out += isMap ? "{" : "[";
            bool first = true;
            for (const auto& item : value) {
                if (!first) {
                    out += ", ";
                }
                first = false;
                if constexpr (IsPair<Item>::value) {
                    Append(out, item.first);
                    out += ": ";
                    Append(out, item.second);
                } else {
                    Append(out, item);
                }
            }
            out += isMap ? "}" : "]";
        }
    } else {
        out += "?";
    }
}

} // namespace MessageTextDetail

// "Lumio.Shared.Queries.LogInWithDeviceIDRequest { QueryId: 3, key: <redacted>, ... }".
template <MessageType T>
std::string MessageText(const T& message) {
    std::string out(T::kFullTypeName);
    out += ' ';
    MessageTextDetail::AppendRecord(out, message);
    return out;
}

} // namespace Lumio::Messaging
