#pragma once

#include <utility>

namespace Lumio::Utility {

// A plain key and value pair.
template <class K, class V>
struct KeyValue {
    K key{};
    V value{};

    KeyValue() = default;
    KeyValue(K key_, V value_) : key(std::move(key_)), value(std::move(value_)) {}

    bool operator==(const KeyValue&) const = default;

    // The serialized members (see Fields.h).
    template <class Visitor>
    void VisitFields(Visitor&& visit) const {
        visit("key", key);
        visit("value", value);
    }
};

} // namespace Lumio::Utility
