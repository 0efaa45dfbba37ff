#include "engine/tween/TweenPlugins.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Engine::Detail {

namespace {

// The library's own generator (xorshift32): shakes must never draw from the engine's generator,
// whose sequence the game's seeded picks and shots replay.
class ShakeRandom {
public:
    explicit ShakeRandom(std::uint32_t seed) : state_(seed != 0 ? seed : 0x9E3779B9u) {}
    float Value() { // [0, 1)
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ >> 8) / 16777216.0f;
    }
    float Range(float min, float max) { return min + (max - min) * Value(); }
    Vector3 Direction(const Vector3& mask) {
        for (int attempt = 0; attempt < 64; ++attempt) {
            const Vector3 v = Vector3::Scale(Vector3(Range(-1, 1), Range(-1, 1), Range(-1, 1)), mask);
            const float length = v.Magnitude();
            if (length > 0.001f && length <= 1.0f) {
                return v / length;
            }
        }
        return Vector3::Normalize(mask);
    }

private:
    std::uint32_t state_;
};

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

} // namespace

AlphaPlugin::AlphaPlugin(Func<Color> getter, Action<Color> setter, float end)
    : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

void AlphaPlugin::Startup(bool relative) {
    if (!hasStart_) {
        start_ = getter_ ? getter_().a : 0.0f;
        hasStart_ = true;
    }
    if (relative) {
        end_ = start_ + end_;
    }
}

void AlphaPlugin::Apply(float eased, int loopIndex, bool incremental) {
    Color color = getter_ ? getter_() : Color();
    const float change = end_ - start_;
    color.a = start_ + change * (eased + (incremental ? static_cast<float>(loopIndex) : 0.0f));
    if (setter_) {
        setter_(color);
    }
}

bool AlphaPlugin::ChangeStart(const TweenValue& value) {
    if (const float* alpha = std::get_if<float>(&value)) {
        start_ = *alpha;
    } else if (const Color* color = std::get_if<Color>(&value)) {
        start_ = color->a;
    } else {
        return false;
    }
    hasStart_ = true;
    return true;
}

bool AlphaPlugin::ChangeEnd(const TweenValue& value) {
    if (const float* alpha = std::get_if<float>(&value)) {
        end_ = *alpha;
    } else if (const Color* color = std::get_if<Color>(&value)) {
        end_ = color->a;
    } else {
        return false;
    }
    return true;
}

RotationPlugin::RotationPlugin(Func<Quaternion> getter, Action<Quaternion> setter, Vector3 endAngles,
                               RotateMode mode)
    : getter_(std::move(getter)), setter_(std::move(setter)), endAngles_(endAngles), mode_(mode) {}

void RotationPlugin::Startup(bool relative) {
    if (!hasStart_) {
        start_ = getter_ ? getter_() : Quaternion::identity;
        startAngles_ = start_.EulerAngles();
        hasStart_ = true;
    }
    if (mode_ == RotateMode::Fast) {
        end_ = relative ? start_ * Quaternion::Euler(endAngles_) : Quaternion::Euler(endAngles_);
    } else if (mode_ == RotateMode::FastBeyond360 && relative) {
        endAngles_ = startAngles_ + endAngles_;
    }
}

void RotationPlugin::Apply(float eased, int loopIndex, bool incremental) {
    const float turns = eased + (incremental ? static_cast<float>(loopIndex) : 0.0f);
    Quaternion value;
    switch (mode_) {
    case RotateMode::Fast:
        value = Quaternion::SlerpUnclamped(start_, end_, eased);
        break;
    case RotateMode::FastBeyond360:
        value = Quaternion::Euler(startAngles_ + (endAngles_ - startAngles_) * turns);
        break;
    case RotateMode::WorldAxisAdd:
        value = Quaternion::Euler(endAngles_ * turns) * start_;
        break;
    case RotateMode::LocalAxisAdd:
        value = start_ * Quaternion::Euler(endAngles_ * turns);
        break;
    }
    if (setter_) {
        setter_(value);
    }
}

bool RotationPlugin::ChangeStart(const TweenValue& value) {
    const Vector3* angles = std::get_if<Vector3>(&value);
    if (angles == nullptr) {
        return false;
    }
    start_ = Quaternion::Euler(*angles);
    startAngles_ = *angles;
    hasStart_ = true;
    return true;
}

bool RotationPlugin::ChangeEnd(const TweenValue& value) {
    const Vector3* angles = std::get_if<Vector3>(&value);
    if (angles == nullptr) {
        return false;
    }
    endAngles_ = *angles;
    end_ = Quaternion::Euler(*angles);
    return true;
}

void OffsetPlugin::Startup(bool /*relative*/) {
    start_ = getter_ ? getter_() : Vector3::zero;
}

void OffsetPlugin::Apply(float eased, int /*loopIndex*/, bool /*incremental*/) {
    if (setter_) {
        setter_(start_, OffsetAt(eased));
    }
}

PunchPlugin::PunchPlugin(Func<Vector3> getter, Setter setter, Vector3 punch, int vibrato, float elasticity)
    : OffsetPlugin(std::move(getter), std::move(setter)), punch_(punch), vibrato_(std::max(1, vibrato)),
      elasticity_(Mathf::Clamp01(elasticity)) {}

Vector3 PunchPlugin::OffsetAt(float eased) const {
    const float u = Mathf::Clamp01(eased);
    if (u >= 1.0f) {
        return Vector3::zero;
    }
    const float swings = static_cast<float>(vibrato_);
    float wave = Mathf::Sin(2.0f * Mathf::PI * swings * u);
    if (wave < 0.0f) {
        wave *= elasticity_;
    }
    const float peak = 1.0f / (4.0f * swings);
    const float envelope = u <= peak ? 1.0f : (1.0f - u) / (1.0f - peak);
    return punch_ * (wave * envelope);
}

ShakePlugin::ShakePlugin(Func<Vector3> getter, Setter setter, Vector3 strength, int vibrato, float randomness,
                         bool fadeOut, std::uint32_t seed)
    : OffsetPlugin(std::move(getter), std::move(setter)), strength_(strength), vibrato_(std::max(2, vibrato)),
      randomness_(Mathf::Clamp(randomness, 0.0f, 180.0f)), fadeOut_(fadeOut), seed_(seed) {}

void ShakePlugin::Startup(bool relative) {
    OffsetPlugin::Startup(relative);
    ShakeRandom random(seed_);
    const Vector3 mask(strength_.x != 0.0f ? 1.0f : 0.0f, strength_.y != 0.0f ? 1.0f : 0.0f,
                       strength_.z != 0.0f ? 1.0f : 0.0f);
    points_.assign(static_cast<std::size_t>(vibrato_) + 1, Vector3::zero);
    Vector3 direction = random.Direction(mask);
    for (int k = 1; k < vibrato_; ++k) {
        if (k > 1) {
            // Roughly back the other way, turned about an axis that keeps the shake's own plane.
            Vector3 axis = Vector3::Cross(direction, random.Direction(mask));
            if (axis.SqrMagnitude() < 1e-6f) {
                axis = Vector3::Cross(direction, Vector3::OrthoNormalVector(direction));
            }
            const float turn = random.Range(-randomness_, randomness_);
            direction = Vector3::Normalize(Quaternion::AngleAxis(turn, axis) * -direction);
        }
        const float amplitude = fadeOut_ ? 1.0f - static_cast<float>(k) / static_cast<float>(vibrato_) : 1.0f;
        points_[static_cast<std::size_t>(k)] = Vector3::Scale(direction, strength_) * amplitude;
    }
}

Vector3 ShakePlugin::OffsetAt(float eased) const {
    if (points_.size() < 2) {
        return Vector3::zero;
    }
    const float x = Mathf::Clamp01(eased) * static_cast<float>(vibrato_);
    const int i = std::min(static_cast<int>(std::floor(x)), vibrato_ - 1);
    const float f = x - static_cast<float>(i);
    const Vector3& a = points_[static_cast<std::size_t>(i)];
    const Vector3& b = points_[static_cast<std::size_t>(i) + 1];
    return Vector3(Lerp(a.x, b.x, f), Lerp(a.y, b.y, f), Lerp(a.z, b.z, f));
}

PathPlugin::PathPlugin(Func<Vector3> getter, Action<Vector3> setter, std::vector<Vector3> waypoints,
                       PathType type, int resolution)
    : getter_(std::move(getter)), setter_(std::move(setter)), waypoints_(std::move(waypoints)), type_(type),
      resolution_(resolution) {}

void PathPlugin::Startup(bool /*relative*/) {
    std::vector<Vector3> points;
    points.reserve(waypoints_.size() + 1);
    points.push_back(getter_ ? getter_() : Vector3::zero);
    points.insert(points.end(), waypoints_.begin(), waypoints_.end());
    path_ = TweenPath(type_, std::move(points), resolution_);
}

void PathPlugin::Apply(float eased, int /*loopIndex*/, bool /*incremental*/) {
    if (setter_) {
        setter_(path_.Evaluate(eased));
    }
}

} // namespace Engine::Detail
