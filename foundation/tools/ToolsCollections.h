#pragma once
// Collection helpers of the utility library: copies with one element more or less, tolerant lookups,
// and removal by predicate that never changes a map while walking it. No shared state: any thread, on
// data the caller owns.

#include "foundation/tools/ToolsErrors.h"

#include <cmath>
#include <concepts>
#include <cstddef>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

namespace SharedUtility::Tools {

namespace Detail {

template <class M>
concept MapLike = std::ranges::range<M> && requires(M& map, const typename M::key_type& key) {
    typename M::key_type;
    typename M::mapped_type;
    map.erase(key);
};

/// Element equality as collections compare values: floating-point NaN equals NaN.
template <class T>
bool DefaultEquals(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
        return a == b || (std::isnan(a) && std::isnan(b));
    } else {
        return a == b;
    }
}

/// Three-way order in which a floating-point NaN sorts below every number (and equals NaN).
template <class T>
int Compare(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
        if (std::isnan(a) || std::isnan(b)) {
            return std::isnan(a) ? (std::isnan(b) ? 0 : -1) : 1;
        }
    }
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace Detail

/// A new array: the target's elements, then the item.
template <class T>
std::vector<T> Add(const std::vector<T>& target, const std::type_identity_t<T>& item) {
    std::vector<T> result;
    result.reserve(target.size() + 1);
    result.insert(result.end(), target.begin(), target.end());
    result.push_back(item);
    return result;
}

/// As above; a null target is an ArgumentError naming "target".
template <class T>
std::vector<T> Add(const std::vector<T>* target, const std::type_identity_t<T>& item) {
    if (target == nullptr) {
        throw ArgumentError("target", "Value cannot be null.");
    }
    return Add(*target, item);
}

/// A new array without the element at `index`; an index outside the array is an ArgumentError.
template <class T>
std::vector<T> RemoveAt(const std::vector<T>& array, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= array.size()) {
        throw ArgumentError("index", "Index was out of range.");
    }
    std::vector<T> result;
    result.reserve(array.size() - 1);
    result.insert(result.end(), array.begin(), array.begin() + index);
    result.insert(result.end(), array.begin() + index + 1, array.end());
    return result;
}

/// True for the same array, else for equal lengths and pairwise equal elements.
template <class T>
bool ArraysEqual(const std::vector<T>& a, const std::vector<T>& b) {
    if (&a == &b) {
        return true;
    }
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!Detail::DefaultEquals(a[i], b[i])) {
            return false;
        }
    }
    return true;
}

/// As above; two nulls are the same array, one null never equals anything else.
template <class T>
bool ArraysEqual(const std::vector<T>* a, const std::vector<T>* b) {
    if (a == b) {
        return true;
    }
    if (a == nullptr || b == nullptr) {
        return false;
    }
    return ArraysEqual(*a, *b);
}

/// min when the value is below min, else max when above max, else the value. Min is tested first, so
/// with min > max a low value yields min; a NaN orders below every number and yields min.
template <class T>
T Clamp(const T& value, const std::type_identity_t<T>& min, const std::type_identity_t<T>& max) {
    if (Detail::Compare(value, min) < 0) {
        return min;
    }
    if (Detail::Compare(value, max) > 0) {
        return max;
    }
    return value;
}

template <std::ranges::input_range R, class Pred>
bool Exists(const R& sequence, Pred&& predicate) {
    for (const auto& element : sequence) {
        if (predicate(element)) {
            return true;
        }
    }
    return false;
}

/// False for a null sequence.
template <std::ranges::input_range R, class Pred>
bool Exists(const R* sequence, Pred&& predicate) {
    return sequence != nullptr && Exists(*sequence, std::forward<Pred>(predicate));
}

/// True and the first match in `value`; false and the default value when nothing matches.
template <std::ranges::input_range R, class Pred>
bool TryFind(const R& sequence, Pred&& predicate, std::ranges::range_value_t<R>& value) {
    for (const auto& element : sequence) {
        if (predicate(element)) {
            value = element;
            return true;
        }
    }
    value = std::ranges::range_value_t<R>{};
    return false;
}

/// False and the default value for a null sequence.
template <std::ranges::input_range R, class Pred>
bool TryFind(const R* sequence, Pred&& predicate, std::ranges::range_value_t<R>& value) {
    if (sequence == nullptr) {
        value = std::ranges::range_value_t<R>{};
        return false;
    }
    return TryFind(*sequence, std::forward<Pred>(predicate), value);
}

/// Whether some entry matches a predicate over (key, value).
template <Detail::MapLike M, class Pred>
requires std::predicate<Pred&, const typename M::key_type&, const typename M::mapped_type&>
bool ContainsWhere(const M& map, Pred&& predicate) {
    for (const auto& [key, value] : map) {
        if (predicate(key, value)) {
            return true;
        }
    }
    return false;
}

/// The value of the first entry that matches, or the default value.
template <Detail::MapLike M, class Pred>
requires std::predicate<Pred&, const typename M::key_type&, const typename M::mapped_type&>
typename M::mapped_type FindValue(const M& map, Pred&& predicate) {
    for (const auto& [key, value] : map) {
        if (predicate(key, value)) {
            return value;
        }
    }
    return typename M::mapped_type{};
}

/// Applies the action to every element in order; returns the same sequence.
template <std::ranges::range R, class F>
R& ForEach(R& sequence, F&& action) {
    for (auto&& element : sequence) {
        action(element);
    }
    return sequence;
}

/// A new array of the elements that do not match, in order; the sequence is left as it is.
template <std::ranges::input_range R, class Pred>
requires std::predicate < Pred&, const std::ranges::range_value_t<R>
& > std::vector<std::ranges::range_value_t<R>> RemoveWhere(const R& sequence, Pred&& predicate) {
    std::vector<std::ranges::range_value_t<R>> kept;
    for (const auto& element : sequence) {
        if (!predicate(element)) {
            kept.push_back(element);
        }
    }
    return kept;
}

/// Removes every entry matching a predicate over (key, value) and returns them in enumeration order.
/// All entries are tested before the first removal, so a throwing predicate leaves the map whole.
template <Detail::MapLike M, class Pred>
requires std::predicate<Pred&, const typename M::key_type&, const typename M::mapped_type&>
    std::vector<std::pair<typename M::key_type, typename M::mapped_type>> RemoveWhere(M& map,
                                                                                      Pred&& predicate) {
    std::vector<std::pair<typename M::key_type, typename M::mapped_type>> removed;
    for (const auto& [key, value] : map) {
        if (predicate(key, value)) {
            removed.emplace_back(key, value);
        }
    }
    for (const auto& entry : removed) {
        map.erase(entry.first);
    }
    return removed;
}

/// As RemoveWhere on a map, returning only the removed keys.
template <Detail::MapLike M, class Pred>
requires std::predicate<Pred&, const typename M::key_type&, const typename M::mapped_type&>
    std::vector<typename M::key_type> RemoveDictKeys(M& map, Pred&& predicate) {
    std::vector<typename M::key_type> keys;
    for (const auto& [key, value] : map) {
        if (predicate(key, value)) {
            keys.push_back(key);
        }
    }
    for (const auto& key : keys) {
        map.erase(key);
    }
    return keys;
}

} // namespace SharedUtility::Tools
