#pragma once
// A handle to one tween of the library: a tweener that animates a value, or a sequence seen as a tween.
// Made by the Tweens factory functions; see TweenBase for what every handle offers.

#include "engine/tween/TweenBase.h"

namespace Engine {

class Tween : public TweenBase<Tween> {
public:
    Tween() = default;
    explicit Tween(TweenHandle handle) : TweenBase(handle) {}

    /// Replace the start value, the end value or both, keeping the duration. The values are absolute
    /// (relative mode is switched off); the target is not touched until the tween next moves. False
    /// (logged) when the value's type does not fit the tween's kind.
    bool ChangeStartValue(float value) const {
        return Detail::TweenControl::ChangeStartValue(handle_, nullptr, nullptr, &value);
    }
    bool ChangeStartValue(const Vector3& value) const {
        return Detail::TweenControl::ChangeStartValue(handle_, nullptr, &value, nullptr);
    }
    bool ChangeStartValue(const Color& value) const {
        return Detail::TweenControl::ChangeStartValue(handle_, &value, nullptr, nullptr);
    }
    bool ChangeEndValue(float value) const {
        return Detail::TweenControl::ChangeEndValue(handle_, nullptr, nullptr, &value);
    }
    bool ChangeEndValue(const Vector3& value) const {
        return Detail::TweenControl::ChangeEndValue(handle_, nullptr, &value, nullptr);
    }
    bool ChangeEndValue(const Color& value) const {
        return Detail::TweenControl::ChangeEndValue(handle_, &value, nullptr, nullptr);
    }
    template <class T>
    bool ChangeValues(const T& start, const T& end) const {
        return ChangeStartValue(start) && ChangeEndValue(end);
    }
};

} // namespace Engine
