#pragma once

// The type classes the JSON writer and reader (JsonWriter.h, JsonReader.h) tell apart, and the two
// customisation points:
//   - JsonConverter<T>: specialise with `static Json Write(const T&)` and
//     `static bool Read(const Json&, T&, JsonReader&)` to take over a type's JSON form. JsonExtensions
//     lets such a converter fall back to the ordinary form of the same value.
//   - IsJsonSkipped<T>: true for member types that are never written or read (the foundation marks
//     references to engine objects so); a record's member of such a type keeps its default in a copy.

#include "models/utility/Fields.h"

#include <list>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ranges>
#include <string>
#include <type_traits>

namespace Lumio::Utility {

// Members in insertion order, so records come out in declaration order.
using Json = nlohmann::ordered_json;

class JsonReader;

template <class T>
struct JsonConverter;

template <class T>
struct IsJsonSkipped : std::false_type {};

namespace JsonDetail {

template <class T>
concept HasConverter = requires(const T& value, const Json& token, T& target, JsonReader& reader) {
    { JsonConverter<T>::Write(value) } -> std::convertible_to<Json>;
    { JsonConverter<T>::Read(token, target, reader) } -> std::same_as<bool>;
};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsPointer : std::false_type {};
template <class T>
struct IsPointer<std::shared_ptr<T>> : std::true_type {};
template <class T, class D>
struct IsPointer<std::unique_ptr<T, D>> : std::true_type {};

template <class T>
concept Nullable = IsOptional<T>::value || IsPointer<T>::value;

template <class T>
concept Map = std::ranges::range<T> && requires {
    typename T::key_type;
    typename T::mapped_type;
};

template <class T>
concept Set = std::ranges::range<T> && !Map<T> && requires(T & c, typename T::value_type v) {
    typename T::key_type;
    c.insert(std::move(v));
};

template <class T>
concept List = std::ranges::range<T> && !Map<T> && !Set<T> && !std::is_same_v<T, std::string> &&
               requires(T & c, typename T::value_type v) {
    c.clear();
    c.push_back(std::move(v));
};

template <class T>
concept Integer = std::is_integral_v<T> && !std::is_same_v<T, bool>;

// A value record (range, vector) that merge reading replaces whole instead of filling in place.
template <class T>
concept ReadWhole = requires {
    { T::JsonReadWhole } -> std::convertible_to<bool>;
}
&&T::JsonReadWhole;

template <class T>
struct AlwaysFalse : std::false_type {};

} // namespace JsonDetail

} // namespace Lumio::Utility
