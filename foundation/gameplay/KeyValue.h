#pragma once
// A plain key and value pair for designer data.

#include <utility>

namespace SharedUtility {

template <class TKey, class TValue>
struct KeyValue {
    TKey key{};
    TValue value{};

    KeyValue() = default;
    KeyValue(TKey _key, TValue _value) : key(std::move(_key)), value(std::move(_value)) {}
};

} // namespace SharedUtility
