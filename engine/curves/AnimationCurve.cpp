#include "engine/curves/AnimationCurve.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

bool EarlierKey(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

// Sorted by time, the first key of each time kept; NaN times cannot be ordered and are dropped.
std::vector<Keyframe> Normalised(std::vector<Keyframe> keys) {
    std::erase_if(keys, [](const Keyframe& key) { return std::isnan(key.time); });
    std::stable_sort(keys.begin(), keys.end(), EarlierKey);
    keys.erase(std::unique(keys.begin(), keys.end(),
                           [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
               keys.end());
    return keys;
}

} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(Normalised(std::move(keys))) {}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) {
        return AnimationCurve{Keyframe(timeStart, valueStart)};
    }
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve{Keyframe(timeStart, valueStart, 0.0f, slope),
                          Keyframe(timeEnd, valueEnd, slope, 0.0f)};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) {
        return AnimationCurve{Keyframe(timeStart, valueStart)};
    }
    return AnimationCurve{Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return Linear(timeStart, value, timeEnd, value);
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    keys_ = Normalised(std::move(keys));
}

int AnimationCurve::AddKey(const Keyframe& key) {
    if (std::isnan(key.time)) {
        return -1;
    }
    const auto at = std::lower_bound(keys_.begin(), keys_.end(), key, EarlierKey);
    if (at != keys_.end() && at->time == key.time) {
        return -1;
    }
    const auto index = at - keys_.begin();
    keys_.insert(at, key);
    return static_cast<int>(index);
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length() || std::isnan(key.time)) {
        return -1;
    }
    for (int i = 0; i < length(); ++i) {
        if (i != index && keys_[static_cast<std::size_t>(i)].time == key.time) {
            return -1;
        }
    }
    keys_.erase(keys_.begin() + index);
    return AddKey(key);
}

void AnimationCurve::RemoveKey(int index) {
    if (index >= 0 && index < length()) {
        keys_.erase(keys_.begin() + index);
    }
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) {
        return 0.0f;
    }
    const Keyframe& first = keys_.front();
    const Keyframe& last = keys_.back();
    if (keys_.size() == 1) {
        return first.value;
    }
    if (std::isnan(time)) {
        return time;
    }
    const float span = last.time - first.time;
    if (time < first.time || time > last.time) {
        const WrapMode mode = time < first.time ? preWrapMode_ : postWrapMode_;
        if (mode == WrapMode::Loop) {
            return EvaluateInside(first.time + Mathf::Repeat(time - first.time, span));
        }
        if (mode == WrapMode::PingPong) {
            return EvaluateInside(first.time + Mathf::PingPong(time - first.time, span));
        }
        return time < first.time ? first.value : last.value;
    }
    return EvaluateInside(time);
}

float AnimationCurve::EvaluateInside(float time) const {
    // The segment whose first key is the last one at or before `time`.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    if (next == keys_.end()) {
        return keys_.back().value;
    }
    if (next == keys_.begin()) {
        return keys_.front().value;
    }
    const Keyframe& k0 = *(next - 1);
    const Keyframe& k1 = *next;
    const float dx = k1.time - k0.time;
    const float m0 = k0.outTangent * dx;
    const float m1 = k1.inTangent * dx;
    if (!std::isfinite(m0) || !std::isfinite(m1)) {
        return k0.value;
    }
    const float t = (time - k0.time) / dx;
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float h00 = 2.0f * t3 - 3.0f * t2 + 1.0f;
    const float h10 = t3 - 2.0f * t2 + t;
    const float h01 = -2.0f * t3 + 3.0f * t2;
    const float h11 = t3 - t2;
    return h00 * k0.value + h10 * m0 + h01 * k1.value + h11 * m1;
}

const ValueType& DescribeValue(const AnimationCurve*) {
    static const ValueType type = [] {
        ValueType t;
        t.kind = ValueKind::Curve;
        t.name = "curve";
        t.assign = [](void* slot, const void* value) {
            const auto& data = *static_cast<const CurveValue*>(value);
            std::vector<Keyframe> keys;
            keys.reserve(data.keys.size());
            for (const auto& key : data.keys) {
                keys.emplace_back(key.time, key.value, key.inTangent, key.outTangent);
            }
            auto& curve = *static_cast<AnimationCurve*>(slot);
            curve.SetKeys(std::move(keys));
            curve.SetPreWrapMode(static_cast<WrapMode>(data.preWrapMode));
            curve.SetPostWrapMode(static_cast<WrapMode>(data.postWrapMode));
        };
        return t;
    }();
    return type;
}

} // namespace Engine
