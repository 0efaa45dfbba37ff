/*
 * Keeps named factors in a list searched by key and announces their product when it changes.
 */
#include "foundation/gameplay/StackedFloatDictionary.h"

#include <algorithm>

namespace Vorn {

void StackedFloatDictionary::Set(std::string_view key, float value) {
    auto entry = std::find_if(Values.begin(), Values.end(), [key](const auto& e) { return e.first == key; });
    if (entry != Values.end()) {
        entry->second = value;
    } else {
        Values.emplace_back(std::string(key), value);
    }
    // Multiplied afresh rather than adjusted, so a factor of 0 can be undone: 2 * 0 * 3 is 0, and
    // replacing the 0 with 1 gives 6.
    float product = startValue_;
    for (const auto& contribution : Values) {
        product *= contribution.second;
    }
    if (product == value_) {
        return;
    }
    value_ = product;
    OnValueChanged.Invoke(product);
}

void StackedFloatDictionary::Remove(std::string_view key) {
    std::erase_if(Values, [key](const auto& e) { return e.first == key; });
}

} // namespace Vorn
