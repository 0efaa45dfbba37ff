#pragma once
// A template pool that lists the items it has handed out and announces copies, hand-outs and returns.
// Events run synchronously in subscription order; a handler's exception reaches the caller of Get,
// Return or ReturnAll. OnReturn handlers must not use the pool while ReturnAll walks Spawned.

#include "engine/core/Event.h"
#include "foundation/gameplay/TemplatePool.h"

#include <algorithm>
#include <vector>

namespace Vorn {

template <class T>
class TemplatePoolExtended : public TemplatePool<T> {
public:
    using Base = TemplatePool<T>;
    using Base::Return;

    /// Handed out and not yet returned, in hand-out order.
    std::vector<Engine::Ref<T>> Spawned;
    /// A new copy was made (before it is placed at the template).
    Engine::Event<T*> OnSpawn;
    /// An item was handed out.
    Engine::Event<T*> OnPop;
    /// An item was taken back (raised for every Return, also of a missing or never handed-out item).
    Engine::Event<T*> OnReturn;

    explicit TemplatePoolExtended(T* etalon) : Base(etalon) {}

    T* Get() override {
        T* item = Base::Get();
        Spawned.emplace_back(item);
        OnPop.Invoke(item);
        return item;
    }

    T* Spawn() override {
        T* copy = Base::Spawn();
        OnSpawn.Invoke(copy);
        return copy;
    }

    void Return(T* value) override {
        Base::Return(value);
        const auto found = std::find_if(Spawned.begin(), Spawned.end(),
                                        [value](const Engine::Ref<T>& s) { return s == value; });
        if (found != Spawned.end()) {
            Spawned.erase(found);
        }
        OnReturn.Invoke(value);
    }

    /// Parks every handed-out item in hand-out order, announcing each, then forgets them all.
    virtual void ReturnAll() {
        // By index: the list must not be changed meanwhile, but a handler that does so cannot corrupt the
        // walk.
        for (std::size_t i = 0; i < Spawned.size(); ++i) {
            T* item = Spawned[i].Get();
            Base::Return(item);
            OnReturn.Invoke(item);
        }
        Spawned.clear();
    }
};

} // namespace Vorn
