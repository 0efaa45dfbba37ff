#pragma once
// A component with an enabled switch and per-frame hooks: the base of the game's scripts.
//
// Frame hooks run only for started behaviours that are enabled on an active object, in the engine's
// order (execution order, then creation). Override only the hooks you need: the frame does not call a
// FixedUpdate, Update or LateUpdate that a class leaves as this one's empty body.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <concepts>
#include <cstdint>

namespace Engine {

/// The per-frame hooks the frame walks, as bit numbers of ComponentType::frameHooks.
enum class FrameHook : std::uint8_t { FixedUpdate = 0, Update = 1, LateUpdate = 2 };
inline constexpr int FrameHookCount = 3;

constexpr std::uint8_t FrameHookBit(FrameHook hook) {
    return static_cast<std::uint8_t>(1u << static_cast<unsigned>(hook));
}

class Collider;
struct Collision;

class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool EnabledSelf() const override { return enabled_; }
    /// Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    /// Runs the routine's first step now and the rest across frames; refused (logged, empty result) when
    /// the object is inactive.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& coroutine);
    void StopAllCoroutines();

    /// The frame hooks (FrameHookBit) class T may have a body of its own for. Named through T from here, a
    /// hook reads as this class's own only when T inherits it untouched: an override below is another
    /// member (of another type, or out of reach from here when not public), so it counts, as does anything
    /// that cannot be told apart. Only `using Behaviour::Update;` below an override would mislead it.
    template <class T>
    static constexpr std::uint8_t OwnFrameHooks();

protected:
    Behaviour() = default;
    Behaviour& operator=(const Behaviour& other) {
        enabled_ = other.enabled_;
        return *this;
    }

    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTransformChildrenChanged() {}

    // Physics callbacks, raised after each fixed step by the physics layer.
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnJointBreak(float /*breakForce*/) {}

    // Per-camera callbacks of the render phase.
    virtual void OnPreCull() {}
    virtual void OnPreRender() {}
    virtual void OnPostRender() {}

private:
    friend class Runtime;
    friend class BehaviourHooks;
    bool enabled_ = true;
};

template <class T>
constexpr std::uint8_t Behaviour::OwnFrameHooks() {
    using Hook = void (Behaviour::*)();
    std::uint8_t hooks = 0;
    if constexpr (!requires {
                      { &T::FixedUpdate } -> std::same_as<Hook>;
                  }) {
        hooks |= FrameHookBit(FrameHook::FixedUpdate);
    }
    if constexpr (!requires {
                      { &T::Update } -> std::same_as<Hook>;
                  }) {
        hooks |= FrameHookBit(FrameHook::Update);
    }
    if constexpr (!requires {
                      { &T::LateUpdate } -> std::same_as<Hook>;
                  }) {
        hooks |= FrameHookBit(FrameHook::LateUpdate);
    }
    return hooks;
}

/// Lets the engine's layers (physics, rendering) raise the hooks they own.
class BehaviourHooks {
public:
    static void CollisionEnter(Behaviour& b, const Collision& c) { b.OnCollisionEnter(c); }
    static void CollisionStay(Behaviour& b, const Collision& c) { b.OnCollisionStay(c); }
    static void CollisionExit(Behaviour& b, const Collision& c) { b.OnCollisionExit(c); }
    static void TriggerEnter(Behaviour& b, Collider* other) { b.OnTriggerEnter(other); }
    static void TriggerStay(Behaviour& b, Collider* other) { b.OnTriggerStay(other); }
    static void TriggerExit(Behaviour& b, Collider* other) { b.OnTriggerExit(other); }
    static void JointBreak(Behaviour& b, float force) { b.OnJointBreak(force); }
    static void PreCull(Behaviour& b) { b.OnPreCull(); }
    static void PreRender(Behaviour& b) { b.OnPreRender(); }
    static void PostRender(Behaviour& b) { b.OnPostRender(); }
};

} // namespace Engine
