#pragma once
// A component that enters itself into the static container of its type from creation to destruction.

#include "engine/core/Behaviour.h"
#include "foundation/core/ObjectContainer.h"

namespace SharedUtility {

template <class T>
class MonoContainer : public Engine::Behaviour {
public:
    static inline ObjectContainer<MonoContainer<T>> Container;

protected:
    void Awake() override { Container.Add(this); }
    void OnDestroy() override { Container.Remove(this); }
};

} // namespace SharedUtility
