#pragma once
// A scene singleton that survives scene loads: the first copy to wake becomes persistent (its root
// object moves to the persistent scene) and runs OnAwake once; later copies remove themselves.

#include "foundation/core/MonoSingleton.h"

namespace SharedUtility {

template <class T>
class MonoDontDestroySingleton : public MonoSingleton<T> {
    using Base = MonoSingleton<T>;

protected:
    void Awake() override {
        if (Base::RejectIfDuplicate()) {
            return;
        }
        if (static_cast<Engine::Component*>(Base::Inst()) != static_cast<Engine::Component*>(this)) {
            Base::isBeingDestroyed = true;
            Engine::Object::DestroyImmediate(this->gameObject());
            return;
        }
        Engine::Object::DontDestroyOnLoad(this->transform()->root()->gameObject());
        this->OnAwake();
    }

    void OnAwake() override {}
};

} // namespace SharedUtility
