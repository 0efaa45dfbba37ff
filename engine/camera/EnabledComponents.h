#pragma once
// The enabled components of one kind, in creation order, kept as they are enabled and disabled, so the
// rig's frame walks a few entries instead of every component of the scene. Main thread.

#include "engine/core/Behaviour.h"

#include <algorithm>
#include <vector>

namespace Engine {

template <class T>
class EnabledComponents {
public:
    void Add(T* item) {
        const auto at = std::lower_bound(items_.begin(), items_.end(), item, [](const T* a, const T* b) {
            return a->Sequence() < b->Sequence();
        });
        if (at == items_.end() || *at != item) {
            items_.insert(at, item);
        }
    }
    void Remove(T* item) { std::erase(items_, item); }

    /// Those on active objects, copied: a callback may enable or disable others meanwhile.
    std::vector<T*> Active() const {
        std::vector<T*> active;
        active.reserve(items_.size());
        for (T* item : items_) {
            if (item->IsAlive() && item->isActiveAndEnabled()) {
                active.push_back(item);
            }
        }
        return active;
    }

private:
    std::vector<T*> items_;
};

} // namespace Engine
