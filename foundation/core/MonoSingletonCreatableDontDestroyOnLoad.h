#pragma once
// A creatable singleton whose object survives scene loads.

#include "engine/core/Application.h"
#include "foundation/core/MonoSingletonCreatable.h"

namespace SharedUtility {

template <class T>
class MonoSingletonCreatableDontDestroyOnLoad : public MonoSingletonCreatable<T> {
    using Base = MonoSingletonCreatable<T>;

protected:
    void Awake() override {
        Base::Awake();
        if (!Base::isBeingDestroyed && Engine::Application::isPlaying()) {
            Engine::Object::DontDestroyOnLoad(this->gameObject());
        }
    }
};

} // namespace SharedUtility
