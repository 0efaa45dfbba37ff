#pragma once
// A weak reference to an engine object: reads as null once the object is destroyed.
//
// The engine's objects are owned by the engine; other code holds them through Ref<T> so that a destroyed
// target is seen as missing instead of dangling. While Instantiate copies a hierarchy, references to
// objects inside the copied hierarchy are redirected to their copies (see RemapScope).

#include "engine/core/Object.h"

#include <cstddef>
#include <type_traits>

namespace Engine {

namespace Detail {
/// During a copy: the anchor that a reference to `from` should point at instead, or `from` itself.
LifeAnchor* Remap(LifeAnchor* from);
} // namespace Detail

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : anchor_(object != nullptr ? AnchorOf(object) : nullptr) { Detail::Retain(anchor_); }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    Ref(const Ref& other) : anchor_(Detail::Remap(other.anchor_)) { Detail::Retain(anchor_); }
    Ref(Ref&& other) noexcept : anchor_(Detail::Remap(other.anchor_)) {
        if (anchor_ == other.anchor_) {
            other.anchor_ = nullptr;
        } else {
            Detail::Retain(anchor_);
        }
    }
    Ref& operator=(const Ref& other) {
        auto* next = Detail::Remap(other.anchor_);
        Detail::Retain(next);
        Detail::Release(anchor_);
        anchor_ = next;
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept {
        if (this != &other) {
            *this = static_cast<const Ref&>(other);
            other.Reset();
        }
        return *this;
    }
    ~Ref() { Detail::Release(anchor_); }

    /// The object, or null when there is none or it has been destroyed.
    T* Get() const {
        if (anchor_ == nullptr || anchor_->object == nullptr) {
            return nullptr;
        }
        return static_cast<T*>(anchor_->object);
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    /// True when the reference was set to an object that has since been destroyed (null reads false).
    bool IsDestroyed() const { return anchor_ != nullptr && anchor_->object == nullptr; }

    void Reset() {
        Detail::Release(anchor_);
        anchor_ = nullptr;
    }

    /// Same target (both null counts as the same; a destroyed target equals null).
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    static Detail::LifeAnchor* AnchorOf(T* object) {
        static_assert(std::is_base_of_v<Object, T>, "Ref<T> holds engine objects");
        return static_cast<const Object*>(object)->Anchor();
    }

    Detail::LifeAnchor* anchor_ = nullptr;
};

} // namespace Engine
