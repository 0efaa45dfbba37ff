#pragma once
// The module contract of ModuleBase<T> for a component on a scene object.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace SharedUtility {

template <class T>
class MonoModuleBase : public Engine::Behaviour {
public:
    T* Manager() const { return manager_.Get(); }

    void SetUp(T* manager) {
        manager_ = manager;
        OnInitialize();
    }

    virtual bool IsInitialized() const { return Manager() != nullptr; }
    virtual void Destroy() {}

protected:
    virtual void OnInitialize() {}
    void SetManager(T* manager) { manager_ = manager; }

private:
    Engine::Ref<T> manager_;
};

} // namespace SharedUtility
