#pragma once
// A keyframe curve: cubic Hermite segments between keys sorted by time, each shaped by the out tangent of
// its first key and the in tangent of its second. Tangent weights are kept but play no part.
//
// Before the first key the pre-wrap mode applies, after the last the post-wrap mode. No keys read 0; one
// key reads its value everywhere. Designer defaults are the straight line Linear(0, 0, 1, 1) on [0, 1].

#include "engine/core/FieldTable.h"
#include "engine/curves/Keyframe.h"
#include "engine/curves/WrapMode.h"

#include <initializer_list>
#include <vector>

namespace Engine {

class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Keys are sorted by time (stable); later keys at an existing time are dropped.
    explicit AnimationCurve(std::vector<Keyframe> keys);
    AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

    /// A straight line through both points (one key when the times are equal).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    /// An S-curve between both points: flat at either end.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    /// The value held from timeStart to timeEnd.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(keys_.size()); }
    const Keyframe& operator[](int index) const { return keys_[static_cast<std::size_t>(index)]; }

    /// Inserts in time order; the index of the new key, or -1 when a key already has that time.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    /// Replaces the key at `index` and re-sorts; the key's new index. Refused (-1) for an index out of
    /// range or a time another key has.
    int MoveKey(int index, const Keyframe& key);
    /// Nothing for an index out of range.
    void RemoveKey(int index);

    WrapMode preWrapMode() const { return preWrapMode_; }
    void SetPreWrapMode(WrapMode mode) { preWrapMode_ = mode; }
    WrapMode postWrapMode() const { return postWrapMode_; }
    void SetPostWrapMode(WrapMode mode) { postWrapMode_ = mode; }

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    float EvaluateInside(float time) const;

    std::vector<Keyframe> keys_;
    WrapMode preWrapMode_ = WrapMode::ClampForever;
    WrapMode postWrapMode_ = WrapMode::ClampForever;
};

/// Designer files give a curve as its keys and wrap modes (CurveValue).
const ValueType& DescribeValue(const AnimationCurve*);

} // namespace Engine
