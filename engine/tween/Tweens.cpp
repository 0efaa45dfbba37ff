#include "engine/tween/Tweens.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPlugins.h"

#include <memory>
#include <string>

namespace Engine {

namespace {

using Detail::TweenControl;
using Detail::TweenCore;
using Detail::TweenKind;
using Detail::TweenManager;

Tween MakeTweener(float duration, std::unique_ptr<Detail::TweenPlugin> plugin, Object* target) {
    TweenCore& core = TweenManager::Get().Create(TweenKind::Tweener);
    core.duration = Mathf::Max(0.0f, duration);
    core.plugin = std::move(plugin);
    if (target != nullptr) {
        core.target = target;
        core.hasTarget = true;
    }
    return Tween(TweenManager::HandleOf(core));
}

bool Refuse(const Transform* transform, const char* what) {
    if (transform == nullptr || !transform->IsAlive()) {
        Debug::LogError(std::string("Tweens::") + what + ": the transform is missing");
        return true;
    }
    return false;
}

// Accessors of one transform value that do nothing once the transform is destroyed.
template <auto Read, auto Write>
struct TransformValue {
    static Func<Vector3> Getter(Ref<Transform> ref) {
        return Func<Vector3>([ref] {
            const Transform* t = ref.Get();
            return t != nullptr ? (t->*Read)() : Vector3::zero;
        });
    }
    static Action<Vector3> Setter(Ref<Transform> ref) {
        return Action<Vector3>([ref](Vector3 value) {
            if (Transform* t = ref.Get()) {
                (t->*Write)(value);
            }
        });
    }
    static Detail::OffsetPlugin::Setter OffsetSetter(Ref<Transform> ref) {
        return Detail::OffsetPlugin::Setter([ref](const Vector3& start, const Vector3& offset) {
            if (Transform* t = ref.Get()) {
                (t->*Write)(start + offset);
            }
        });
    }
};

using LocalPosition = TransformValue<&Transform::localPosition, &Transform::SetLocalPosition>;
using WorldPosition = TransformValue<&Transform::position, &Transform::SetPosition>;
using LocalScale = TransformValue<&Transform::localScale, &Transform::SetLocalScale>;

// Rotation offsets turn from the local rotation read at start-up.
struct LocalRotationOffset {
    std::shared_ptr<Quaternion> start = std::make_shared<Quaternion>();
    Func<Vector3> Getter(Ref<Transform> ref) const {
        return Func<Vector3>([ref, start = start] {
            if (const Transform* t = ref.Get()) {
                *start = t->localRotation();
            }
            return Vector3::zero;
        });
    }
    Detail::OffsetPlugin::Setter Setter(Ref<Transform> ref) const {
        return Detail::OffsetPlugin::Setter([ref, start = start](const Vector3&, const Vector3& offset) {
            if (Transform* t = ref.Get()) {
                t->SetLocalRotation(*start * Quaternion::Euler(offset));
            }
        });
    }
};

Func<Quaternion> RotationGetter(Ref<Transform> ref, bool local) {
    return Func<Quaternion>([ref, local] {
        const Transform* t = ref.Get();
        if (t == nullptr) {
            return Quaternion::identity;
        }
        return local ? t->localRotation() : t->rotation();
    });
}

Action<Quaternion> RotationSetter(Ref<Transform> ref, bool local) {
    return Action<Quaternion>([ref, local](Quaternion value) {
        if (Transform* t = ref.Get()) {
            if (local) {
                t->SetLocalRotation(value);
            } else {
                t->SetRotation(value);
            }
        }
    });
}

std::uint32_t NextSeed() {
    auto& seed = TweenManager::Get().randomSeed;
    seed = seed * 1664525u + 1013904223u;
    return seed;
}

bool Matches(const TweenCore& core, const Object* target) {
    const Object* own = core.target.Get();
    if (own == nullptr || target == nullptr) {
        return false;
    }
    if (own == target) {
        return true;
    }
    const auto* object = dynamic_cast<const GameObject*>(target);
    const auto* component = dynamic_cast<const Component*>(own);
    return object != nullptr && component != nullptr && component->gameObject() == object;
}

template <class Predicate>
std::vector<TweenHandle> Select(Predicate&& predicate) {
    std::vector<TweenHandle> selected;
    TweenManager::Get().ForEachTopLevel([&](TweenCore& core) {
        if (predicate(core)) {
            selected.push_back(TweenManager::HandleOf(core));
        }
    });
    return selected;
}

template <class Predicate, class Action>
int ForEach(Predicate&& predicate, Action&& action) {
    const auto selected = Select(predicate);
    for (const TweenHandle& handle : selected) {
        action(handle);
    }
    return static_cast<int>(selected.size());
}

std::vector<Tween> AsTweens(const std::vector<TweenHandle>& handles) {
    std::vector<Tween> tweens;
    tweens.reserve(handles.size());
    for (const TweenHandle& handle : handles) {
        tweens.emplace_back(handle);
    }
    return tweens;
}

} // namespace

Tween Tweens::To(Func<float> getter, Action<float> setter, float endValue, float duration) {
    return MakeTweener(
        duration,
        std::make_unique<Detail::ValuePlugin<float>>(std::move(getter), std::move(setter), endValue),
        nullptr);
}

Tween Tweens::To(Func<Vector3> getter, Action<Vector3> setter, const Vector3& endValue, float duration) {
    return MakeTweener(
        duration,
        std::make_unique<Detail::ValuePlugin<Vector3>>(std::move(getter), std::move(setter), endValue),
        nullptr);
}

Tween Tweens::To(Func<Color> getter, Action<Color> setter, const Color& endValue, float duration) {
    return MakeTweener(
        duration,
        std::make_unique<Detail::ValuePlugin<Color>>(std::move(getter), std::move(setter), endValue),
        nullptr);
}

Tween Tweens::ToAlpha(Func<Color> getter, Action<Color> setter, float endAlpha, float duration) {
    return MakeTweener(duration,
                       std::make_unique<Detail::AlphaPlugin>(std::move(getter), std::move(setter), endAlpha),
                       nullptr);
}

Tween Tweens::Float(float from, float to, float duration, Action<float> onValue) {
    return MakeTweener(duration, std::make_unique<Detail::ValuePlugin<float>>(from, to, std::move(onValue)),
                       nullptr);
}

Tween Tweens::Vector(const Vector3& from, const Vector3& to, float duration, Action<Vector3> onValue) {
    return MakeTweener(duration, std::make_unique<Detail::ValuePlugin<Vector3>>(from, to, std::move(onValue)),
                       nullptr);
}

Engine::Sequence Tweens::DelayedCall(float delay, Action<> callback, bool unscaled) {
    Engine::Sequence sequence = Sequence();
    sequence.AppendInterval(delay).AppendCallback(std::move(callback));
    sequence.SetUpdate(unscaled);
    return sequence;
}

Engine::Sequence Tweens::Sequence() {
    TweenCore& core = TweenManager::Get().Create(TweenKind::Sequence);
    return Engine::Sequence(TweenManager::HandleOf(core));
}

Tween Tweens::Move(Transform* transform, const Vector3& to, float duration) {
    if (Refuse(transform, "Move")) {
        return {};
    }
    return MakeTweener(duration,
                       std::make_unique<Detail::ValuePlugin<Vector3>>(WorldPosition::Getter(transform),
                                                                      WorldPosition::Setter(transform), to),
                       transform);
}

Tween Tweens::LocalMove(Transform* transform, const Vector3& to, float duration) {
    if (Refuse(transform, "LocalMove")) {
        return {};
    }
    return MakeTweener(duration,
                       std::make_unique<Detail::ValuePlugin<Vector3>>(LocalPosition::Getter(transform),
                                                                      LocalPosition::Setter(transform), to),
                       transform);
}

Tween Tweens::Rotate(Transform* transform, const Vector3& angles, float duration, RotateMode mode) {
    if (Refuse(transform, "Rotate")) {
        return {};
    }
    return MakeTweener(duration,
                       std::make_unique<Detail::RotationPlugin>(
                           RotationGetter(transform, false), RotationSetter(transform, false), angles, mode),
                       transform);
}

Tween Tweens::LocalRotate(Transform* transform, const Vector3& angles, float duration, RotateMode mode) {
    if (Refuse(transform, "LocalRotate")) {
        return {};
    }
    return MakeTweener(duration,
                       std::make_unique<Detail::RotationPlugin>(
                           RotationGetter(transform, true), RotationSetter(transform, true), angles, mode),
                       transform);
}

Tween Tweens::Scale(Transform* transform, const Vector3& to, float duration) {
    if (Refuse(transform, "Scale")) {
        return {};
    }
    return MakeTweener(duration,
                       std::make_unique<Detail::ValuePlugin<Vector3>>(LocalScale::Getter(transform),
                                                                      LocalScale::Setter(transform), to),
                       transform);
}

Tween Tweens::Scale(Transform* transform, float to, float duration) {
    return Scale(transform, Vector3(to, to, to), duration);
}

Tween Tweens::PunchPosition(Transform* transform, const Vector3& punch, float duration, int vibrato,
                            float elasticity) {
    if (Refuse(transform, "PunchPosition")) {
        return {};
    }
    return MakeTweener(duration,
                       std::make_unique<Detail::PunchPlugin>(LocalPosition::Getter(transform),
                                                             LocalPosition::OffsetSetter(transform), punch,
                                                             vibrato, elasticity),
                       transform);
}

Tween Tweens::PunchRotation(Transform* transform, const Vector3& punch, float duration, int vibrato,
                            float elasticity) {
    if (Refuse(transform, "PunchRotation")) {
        return {};
    }
    const LocalRotationOffset rotation;
    return MakeTweener(duration,
                       std::make_unique<Detail::PunchPlugin>(rotation.Getter(transform),
                                                             rotation.Setter(transform), punch, vibrato,
                                                             elasticity),
                       transform);
}

Tween Tweens::PunchScale(Transform* transform, const Vector3& punch, float duration, int vibrato,
                         float elasticity) {
    if (Refuse(transform, "PunchScale")) {
        return {};
    }
    return MakeTweener(duration,
                       std::make_unique<Detail::PunchPlugin>(LocalScale::Getter(transform),
                                                             LocalScale::OffsetSetter(transform), punch,
                                                             vibrato, elasticity),
                       transform);
}

Tween Tweens::ShakePosition(Transform* transform, float duration, const Vector3& strength, int vibrato,
                            float randomness, bool fadeOut) {
    if (Refuse(transform, "ShakePosition")) {
        return {};
    }
    return MakeTweener(duration,
                       std::make_unique<Detail::ShakePlugin>(LocalPosition::Getter(transform),
                                                             LocalPosition::OffsetSetter(transform), strength,
                                                             vibrato, randomness, fadeOut, NextSeed()),
                       transform);
}

Tween Tweens::ShakePosition(Transform* transform, float duration, float strength, int vibrato,
                            float randomness, bool fadeOut) {
    return ShakePosition(transform, duration, Vector3(strength, strength, strength), vibrato, randomness,
                         fadeOut);
}

Tween Tweens::ShakeRotation(Transform* transform, float duration, const Vector3& strength, int vibrato,
                            float randomness, bool fadeOut) {
    if (Refuse(transform, "ShakeRotation")) {
        return {};
    }
    const LocalRotationOffset rotation;
    return MakeTweener(duration,
                       std::make_unique<Detail::ShakePlugin>(rotation.Getter(transform),
                                                             rotation.Setter(transform), strength, vibrato,
                                                             randomness, fadeOut, NextSeed()),
                       transform);
}

Tween Tweens::ShakeScale(Transform* transform, float duration, const Vector3& strength, int vibrato,
                         float randomness, bool fadeOut) {
    if (Refuse(transform, "ShakeScale")) {
        return {};
    }
    return MakeTweener(duration,
                       std::make_unique<Detail::ShakePlugin>(LocalScale::Getter(transform),
                                                             LocalScale::OffsetSetter(transform), strength,
                                                             vibrato, randomness, fadeOut, NextSeed()),
                       transform);
}

Tween Tweens::Path(Transform* transform, std::vector<Vector3> waypoints, float duration, PathType type,
                   int resolution) {
    if (Refuse(transform, "Path")) {
        return {};
    }
    return MakeTweener(duration,
                       std::make_unique<Detail::PathPlugin>(WorldPosition::Getter(transform),
                                                            WorldPosition::Setter(transform),
                                                            std::move(waypoints), type, resolution),
                       transform);
}

Tween Tweens::LocalPath(Transform* transform, std::vector<Vector3> waypoints, float duration, PathType type,
                        int resolution) {
    if (Refuse(transform, "LocalPath")) {
        return {};
    }
    return MakeTweener(duration,
                       std::make_unique<Detail::PathPlugin>(LocalPosition::Getter(transform),
                                                            LocalPosition::Setter(transform),
                                                            std::move(waypoints), type, resolution),
                       transform);
}

int Tweens::Kill(const Object* target, bool complete) {
    return ForEach([&](const TweenCore& core) { return Matches(core, target); },
                   [&](TweenHandle h) { TweenControl::Kill(h, complete); });
}

int Tweens::Kill(std::string_view id, bool complete) {
    return ForEach([&](const TweenCore& core) { return core.id == id; },
                   [&](TweenHandle h) { TweenControl::Kill(h, complete); });
}

int Tweens::KillAll(bool complete) {
    return ForEach([](const TweenCore&) { return true; },
                   [&](TweenHandle h) { TweenControl::Kill(h, complete); });
}

int Tweens::KillUnder(const GameObject* root, bool complete) {
    if (root == nullptr) {
        return 0;
    }
    const Transform* top = root->transform();
    return ForEach(
        [&](const TweenCore& core) {
            const Object* own = core.target.Get();
            const GameObject* object = dynamic_cast<const GameObject*>(own);
            if (const auto* component = dynamic_cast<const Component*>(own)) {
                object = component->gameObject();
            }
            return object != nullptr && (object == root || object->transform()->IsChildOf(top));
        },
        [&](TweenHandle h) { TweenControl::Kill(h, complete); });
}

int Tweens::Restart(const Object* target, std::string_view id, bool includeDelay) {
    return ForEach([&](const TweenCore& core) { return core.id == id && Matches(core, target); },
                   [&](TweenHandle h) { TweenControl::Restart(h, includeDelay); });
}

int Tweens::Restart(std::string_view id, bool includeDelay) {
    return ForEach([&](const TweenCore& core) { return core.id == id; },
                   [&](TweenHandle h) { TweenControl::Restart(h, includeDelay); });
}

int Tweens::Restart(const Object* target, bool includeDelay) {
    return ForEach([&](const TweenCore& core) { return Matches(core, target); },
                   [&](TweenHandle h) { TweenControl::Restart(h, includeDelay); });
}

int Tweens::Pause(const Object* target) {
    return ForEach([&](const TweenCore& core) { return Matches(core, target); },
                   [](TweenHandle h) { TweenControl::Pause(h); });
}

int Tweens::Play(const Object* target) {
    return ForEach([&](const TweenCore& core) { return Matches(core, target); },
                   [](TweenHandle h) { TweenControl::Play(h); });
}

int Tweens::Complete(const Object* target) {
    return ForEach([&](const TweenCore& core) { return Matches(core, target); },
                   [](TweenHandle h) { TweenControl::Complete(h); });
}

int Tweens::Rewind(const Object* target, bool includeDelay) {
    return ForEach([&](const TweenCore& core) { return Matches(core, target); },
                   [&](TweenHandle h) { TweenControl::Rewind(h, includeDelay); });
}

bool Tweens::IsTweening(const Object* target, bool playingOnly) {
    return !TweensOf(target, playingOnly).empty();
}

std::vector<Tween> Tweens::TweensOf(const Object* target, bool playingOnly) {
    return AsTweens(Select(
        [&](const TweenCore& core) { return Matches(core, target) && (!playingOnly || core.playing); }));
}

std::vector<Tween> Tweens::TweensById(std::string_view id, bool playingOnly) {
    return AsTweens(
        Select([&](const TweenCore& core) { return core.id == id && (!playingOnly || core.playing); }));
}

int Tweens::TotalActiveTweens() {
    const auto& manager = TweenManager::Get();
    return manager.LiveCount(TweenKind::Tweener) + manager.LiveCount(TweenKind::Sequence);
}

int Tweens::TotalPlayingTweens() {
    return static_cast<int>(Select([](const TweenCore& core) { return core.playing; }).size());
}

void Tweens::SetCapacity(int tweeners, int sequences) {
    TweenManager::Get().SetCapacity(tweeners, sequences);
}

int Tweens::TweenerCapacity() {
    return TweenManager::Get().Capacity(TweenKind::Tweener);
}

int Tweens::SequenceCapacity() {
    return TweenManager::Get().Capacity(TweenKind::Sequence);
}

void Tweens::SetDefaultEase(Ease ease) {
    if (ease != Ease::Unset) {
        TweenManager::Get().defaultEase = ease;
    }
}

void Tweens::SetDefaultAutoPlay(bool autoPlay) {
    TweenManager::Get().defaultAutoPlay = autoPlay;
}

void Tweens::SetDefaultAutoKill(bool autoKill) {
    TweenManager::Get().defaultAutoKill = autoKill;
}

void Tweens::SetRandomSeed(std::uint32_t seed) {
    TweenManager::Get().randomSeed = seed;
}

void Tweens::Update(float scaledDelta, float unscaledDelta) {
    TweenManager::Get().Update(scaledDelta, unscaledDelta);
}

void Tweens::ResetForTests() {
    TweenManager::Get().Reset();
}

} // namespace Engine
