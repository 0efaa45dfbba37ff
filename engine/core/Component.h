#pragma once
// A part of a game object. The engine calls its life-cycle hooks:
//   Awake      once, when its object is first active in the hierarchy (inside AddComponent or
//              Instantiate for an active object, at first activation for an inactive one);
//   OnEnable   each time it becomes enabled while its object is active (right after Awake the first time);
//   Start      once, before its first frame update (Behaviour), at the next start point of the frame;
//   OnDisable  each time it stops being enabled and active, and before OnDestroy;
//   OnDestroy  once, when it is destroyed, if Awake ran.
// A hook that throws is logged as an exception; the engine goes on.

#include "engine/core/Object.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class GameObject;
class Transform;
struct ComponentType;

class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    const std::string& name() const override;
    void SetName(std::string name) override;

    /// Whether this component counts as enabled; always true for components without an enabled switch.
    virtual bool EnabledSelf() const { return true; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    const ComponentType* Type() const { return type_; }
    /// Place in the engine's order: creation order of all components.
    std::uint64_t Sequence() const { return sequence_; }
    bool HasAwoken() const { return awoken_; }

    /// Answers to "is this component's class a K" that a layer keeps for its per-frame walks (see
    /// engine/ui/ComponentKind.h): bit k of `is` holds one once bit k of `known` is set. A component never
    /// changes class, so an answer holds for its whole life.
    struct KindMemo {
        std::uint16_t known = 0;
        std::uint16_t is = 0;
    };
    KindMemo& Kinds() const { return kinds_; }

protected:
    Component() = default;
    Component& operator=(const Component&) { return *this; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Runtime;
    friend class GameObject;
    void DestroyNow() override;

    GameObject* gameObject_ = nullptr;
    const ComponentType* type_ = nullptr;
    std::uint64_t sequence_ = 0;
    std::int32_t copiedFrom_ = 0; // instance id of the original this was copied from
    int executionOrder_ = 0;
    bool awoken_ = false;
    bool enableDelivered_ = false;
    bool started_ = false;
    bool destroying_ = false;
    mutable KindMemo kinds_;
};

} // namespace Engine
