#pragma once

namespace SharedUtility {

/// A holder through which a routine hands back a result.
template <class T>
struct CoroutineValue {
    T Value{};
    operator T() const { return Value; }
};

} // namespace SharedUtility
