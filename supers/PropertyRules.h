#pragma once
// What the Supers' tuning rules share: a value read from the catalog that a Super cannot use goes back
// to its class default, so a bad entry changes the Super's feel, never its working.

#include <cmath>

namespace Vorn::Gameplay::Super {

enum class Usable { Finite, NonNegative, Positive };

/// Puts `value` back to `fallback` unless it is finite and, as asked, not negative or above zero.
inline void KeepUsable(float& value, float fallback, Usable rule = Usable::Finite) {
    const bool usable = std::isfinite(value) && (rule != Usable::NonNegative || value >= 0.0f) &&
                        (rule != Usable::Positive || value > 0.0f);
    if (!usable) {
        value = fallback;
    }
}

} // namespace Vorn::Gameplay::Super
