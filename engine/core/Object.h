#pragma once
// The base of everything the engine owns: game objects, components and settings assets.
//
// An object is alive from its creation until it is destroyed. Destroy defers to the end of the frame;
// DestroyImmediate runs the destruction hooks at once. Either way the object then reads as gone through
// every Ref<T> that points at it, and its memory is released at the end of the frame, so a plain pointer
// held on the stack of the current call stays usable until the call returns. Keep anything longer through
// Ref<T>. Main thread only.

#include "engine/core/TypeName.h"

#include <cstdint>
#include <string>

namespace Engine {

class Object;

/// Hide flags, as values the scene data stores. HideAndDontSave objects survive scene loads.
enum class HideFlags : std::int32_t {
    None = 0,
    HideInHierarchy = 1,
    HideInInspector = 2,
    DontSaveInEditor = 4,
    NotEditable = 8,
    DontSaveInBuild = 16,
    DontUnloadUnusedAsset = 32,
    DontSave = 52,
    HideAndDontSave = 61,
};

constexpr HideFlags operator|(HideFlags a, HideFlags b) {
    return static_cast<HideFlags>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr bool HasAll(HideFlags value, HideFlags flags) {
    return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(flags)) ==
           static_cast<std::int32_t>(flags);
}

namespace Detail {
/// Shared between an object and the references to it; outlives the object while referenced.
struct LifeAnchor {
    Object* object = nullptr;
    std::uint32_t references = 0;
};
void Retain(LifeAnchor* anchor);
void Release(LifeAnchor* anchor);
} // namespace Detail

class Object {
public:
    Object(const Object&) = delete;
    virtual ~Object();

    std::int32_t GetInstanceID() const { return instanceId_; }

    /// A component's name is its game object's.
    virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }

    HideFlags hideFlags() const { return hideFlags_; }
    void SetHideFlags(HideFlags flags) { hideFlags_ = flags; }

    /// False once destroyed (at once for DestroyImmediate, at the end of the frame for Destroy).
    bool IsAlive() const { return anchor_->object != nullptr; }

    /// True from a Destroy call (or the start of the destruction) on.
    bool IsDestroyRequested() const { return destroyRequested_; }

    /// Destroys at the end of the frame, or after `delaySeconds` of game time. Null and repeated calls do
    /// nothing.
    static void Destroy(Object* object, float delaySeconds = 0.0f);
    /// Destroys at once: the destruction hooks have run when the call returns.
    static void DestroyImmediate(Object* object);
    /// Marks the root of the object's hierarchy to survive scene loads.
    static void DontDestroyOnLoad(Object* object);

    Detail::LifeAnchor* Anchor() const { return anchor_; }

protected:
    Object();
    /// Copies made by Instantiate keep their own identity: nothing of the base is assigned.
    Object& operator=(const Object&) { return *this; }

private:
    friend class Runtime;
    virtual void DestroyNow() = 0;
    void MarkDead() { anchor_->object = nullptr; }

    Detail::LifeAnchor* anchor_;
    std::int32_t instanceId_;
    std::string name_;
    HideFlags hideFlags_ = HideFlags::None;
    bool destroyRequested_ = false;
};

} // namespace Engine
