#pragma once
// A pool of copies of a template object. T is a component type: the item is the component, its object is
// what is copied, placed and activated. Copies are made under the template's parent and live and die with
// it; the pool only keeps references. Parked items are inactive, at the template's place and under its
// parent. No upper bound and no pre-filling. Main thread only.

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "foundation/gameplay/IPool.h"

#include <algorithm>
#include <vector>

namespace Vorn {

template <class T>
class TemplatePool : public IPool<T> {
public:
    /// The object every copy is made from; never parked, handed out or destroyed by the pool.
    Engine::Ref<T> template_;
    /// Parked items, the last returned at the back (handed out first).
    std::vector<Engine::Ref<T>> Pool;

    explicit TemplatePool(T* templateItem) : template_(templateItem) {}

    /// The last parked item that still exists, else a new copy; placed at the template's world pose.
    /// Its active state is left alone. Null when the template itself is gone.
    T* Get() override {
        T* item = nullptr;
        // A parked item destroyed by someone else is dropped rather than handed out dead.
        while (item == nullptr && !Pool.empty()) {
            item = Pool.back().Get();
            Pool.pop_back();
        }
        if (item == nullptr) {
            item = Spawn();
        }
        if (item != nullptr && template_) {
            const Engine::Transform* place = template_->transform();
            item->transform()->SetPositionAndRotation(place->position(), place->rotation());
        }
        return item;
    }

    /// A new copy under the template's parent with the template's local placement and exact name; neither
    /// parked nor listed. Null when the template is gone.
    virtual T* Spawn() {
        T* original = template_.Get();
        if (original == nullptr) {
            return nullptr;
        }
        T* copy = Engine::Instantiate(original, original->transform()->parent(), false);
        if (copy != nullptr) {
            copy->gameObject()->SetName(original->gameObject()->name());
        }
        return copy;
    }

    /// Parks each item in order through the overridable single-item Return.
    virtual void Return(const std::vector<T*>& values) {
        for (T* value : values) {
            Return(value);
        }
    }

    /// Parks an item once (a second return only places and deactivates it again). The template itself is
    /// deactivated but not parked; a missing or destroyed item is ignored.
    void Return(T* value) override {
        if (value == nullptr || !value->IsAlive()) {
            return;
        }
        T* original = template_.Get();
        if (value != original) {
            const bool parked = std::any_of(Pool.begin(), Pool.end(),
                                            [value](const Engine::Ref<T>& p) { return p == value; });
            if (!parked) {
                Pool.emplace_back(value);
            }
            if (original != nullptr) {
                const Engine::Transform* place = original->transform();
                Engine::Transform* moved = value->transform();
                moved->SetPositionAndRotation(place->position(), place->rotation());
                moved->SetLocalScale(place->localScale());
                moved->SetParent(place->parent(), true);
            }
        }
        value->gameObject()->SetActive(false);
    }
};

} // namespace Vorn
