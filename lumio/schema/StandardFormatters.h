#pragma once

// The standard formatters at the end of the chain: booleans, integers of any width (shortest form out,
// any integer form in, range-checked), enumerations as their underlying integers, float 32, float 64,
// text, bytes, timestamps, optional values, pointers and containers.

#include "lumio/schema/AnyValue.h"
#include "lumio/schema/FormatterChain.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Lumio::Messaging {

namespace StandardDetail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsPointer : std::false_type {};
template <class T>
struct IsPointer<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsPointer<std::unique_ptr<T>> : std::true_type {};

template <class T>
concept Map = requires {
    typename T::key_type;
    typename T::mapped_type;
}
&&std::ranges::range<T>;

template <class T>
concept Set = !Map<T> && std::ranges::range<T> && requires(T & c, typename T::value_type v) {
    typename T::key_type;
    c.insert(std::move(v));
};

template <class T>
concept List = !Map<T> && !Set<T> && !std::is_same_v<T, std::string> && std::ranges::range<T> &&
               requires(T & c, typename T::value_type v) {
    c.clear();
    c.push_back(std::move(v));
};

template <class T>
concept Integer = std::is_integral_v<T> && !std::is_same_v<T, bool>;

using Bytes = std::vector<std::byte>;
using TimePoint = std::chrono::system_clock::time_point;

} // namespace StandardDetail

template <class T>
concept StandardServed =
    std::is_same_v<T, bool> || std::is_same_v<T, Utility::JsonValue> || StandardDetail::Integer<T> ||
    std::is_enum_v<T> || std::is_floating_point_v<T> || std::is_same_v<T, std::string> ||
    std::is_same_v<T, StandardDetail::Bytes> || std::is_same_v<T, StandardDetail::TimePoint> ||
    StandardDetail::IsOptional<T>::value || StandardDetail::IsPointer<T>::value || StandardDetail::Map<T> ||
    StandardDetail::Set<T> || StandardDetail::List<T>;

inline constexpr std::size_t kMaxReserve = 256;

template <class T>
inline bool ReadInteger(MessagePackReader& reader, T& target) {
    WireInteger wire;
    if (!reader.ReadInteger(wire)) {
        return false;
    }
    if (wire.isNegative) {
        if constexpr (std::is_signed_v<T>) {
            if (wire.negative >= std::numeric_limits<T>::min()) {
                target = static_cast<T>(wire.negative);
                return true;
            }
        }
    } else if (wire.nonNegative <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
        target = static_cast<T>(wire.nonNegative);
        return true;
    }
    return reader.Fail("integer out of range");
}

template <class T>
void WriteStandard(MessagePackWriter& writer, const T& value) {
    using namespace StandardDetail;
    if constexpr (std::is_same_v<T, Utility::JsonValue>) {
        WriteAnyValue(writer, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        writer.WriteBool(value);
    } else if constexpr (std::is_enum_v<T>) {
        WriteStandard(writer, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (Integer<T> && std::is_signed_v<T>) {
        writer.WriteSigned(value);
    } else if constexpr (Integer<T>) {
        writer.WriteUnsigned(value);
    } else if constexpr (std::is_same_v<T, float>) {
        writer.WriteFloat(value);
    } else if constexpr (std::is_same_v<T, double>) {
        writer.WriteDouble(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        writer.WriteString(value);
    } else if constexpr (std::is_same_v<T, Bytes>) {
        writer.WriteBinary(value);
    } else if constexpr (std::is_same_v<T, TimePoint>) {
        writer.WriteTimestamp(value);
    } else if constexpr (IsOptional<T>::value || IsPointer<T>::value) {
        if (value) {
            WriteValue(writer, *value);
        } else {
            writer.WriteNil();
        }
    } else if constexpr (Map<T>) {
        writer.WriteMapHeader(static_cast<std::uint32_t>(value.size()));
        for (const auto& [key, item] : value) {
            WriteValue(writer, key);
            WriteValue(writer, item);
        }
    } else {
        static_assert(Set<T> || List<T>);
        writer.WriteArrayHeader(static_cast<std::uint32_t>(std::ranges::distance(value)));
        for (const auto& item : value) {
            WriteValue(writer, item);
        }
    }
}

template <class T>
bool ReadStandard(MessagePackReader& reader, T& target) {
    using namespace StandardDetail;
    if constexpr (std::is_same_v<T, Utility::JsonValue>) {
        return ReadAnyValue(reader, target);
    } else if constexpr (std::is_same_v<T, bool>) {
        return reader.ReadBool(target);
    } else if constexpr (std::is_enum_v<T>) {
        // Numbers that name no value are kept as they are.
        std::underlying_type_t<T> raw{};
        if (!ReadInteger(reader, raw)) {
            return false;
        }
        target = static_cast<T>(raw);
        return true;
    } else if constexpr (Integer<T>) {
        return ReadInteger(reader, target);
    } else if constexpr (std::is_same_v<T, float>) {
        return reader.ReadFloat(target);
    } else if constexpr (std::is_same_v<T, double>) {
        return reader.ReadNumber(target);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (reader.TryReadNil()) {
            target.clear();
            return true;
        }
        return reader.ReadString(target);
    } else if constexpr (std::is_same_v<T, Bytes>) {
        if (reader.TryReadNil()) {
            target.clear();
            return true;
        }
        return reader.ReadBinary(target);
    } else if constexpr (std::is_same_v<T, TimePoint>) {
        return reader.ReadTimestamp(target);
    } else if constexpr (IsOptional<T>::value) {
        if (reader.TryReadNil()) {
            target.reset();
            return true;
        }
        target.emplace();
        return ReadFreshValue(reader, *target);
    } else if constexpr (IsPointer<T>::value) {
        if (reader.TryReadNil()) {
            target.reset();
            return true;
        }
        auto held = std::make_unique<typename T::element_type>();
        if (!ReadFreshValue(reader, *held)) {
            return false;
        }
        target = std::move(held);
        return true;
    } else {
        // Containers: nil reads as empty, as the members hold them by value.
        target.clear();
        if (reader.TryReadNil()) {
            return true;
        }
        if (!reader.Enter()) {
            return false;
        }
        std::uint32_t count = 0;
        if constexpr (Map<T>) {
            if (!reader.ReadMapHeader(count)) {
                return false;
            }
            for (std::uint32_t i = 0; i < count; ++i) {
                typename T::key_type key{};
                typename T::mapped_type item{};
                if (!ReadFreshValue(reader, key) || !ReadFreshValue(reader, item)) {
                    return false;
                }
                target.insert_or_assign(std::move(key), std::move(item));
            }
        } else {
            if (!reader.ReadArrayHeader(count)) {
                return false;
            }
            if constexpr (requires { target.reserve(std::size_t{}); }) {
                // The header was checked against the bytes left (one an element at least); elements can
                // still be far larger in memory than on the wire, so large lists grow as they are read.
                target.reserve(std::min<std::size_t>(count, kMaxReserve));
            }
            for (std::uint32_t i = 0; i < count; ++i) {
                if constexpr (Set<T>) {
                    typename T::value_type item{};
                    if (!ReadFreshValue(reader, item)) {
                        return false;
                    }
                    target.insert(std::move(item));
                } else if (!ReadFreshValue(reader, target.emplace_back())) {
                    // Elements are read in place, so a failed one stays behind in the cleared container.
                    return false;
                }
            }
        }
        reader.Leave();
        return true;
    }
}

} // namespace Lumio::Messaging
