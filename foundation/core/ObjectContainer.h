#pragma once
// Live components indexed by the instance id of their transform, so a physics hit (a transform or a
// collider) finds its object in one lookup. Main thread only.

#include "engine/core/Transform.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace SharedUtility {

template <class T>
class ObjectContainer {
public:
    std::unordered_map<std::int32_t, T*> Items;
    std::vector<T*> ItemsList;

    /// Adds when the id of the value's transform is new; another component on the same transform is ignored.
    void Add(T* value) {
        const std::int32_t key = value->transform()->GetInstanceID();
        if (Items.emplace(key, value).second) {
            ItemsList.push_back(value);
        }
    }

    /// Removes the entry under the value's transform id (whatever it holds) and the value from the list.
    void Remove(T* value) {
        Items.erase(value->transform()->GetInstanceID());
        auto it = std::find(ItemsList.begin(), ItemsList.end(), value);
        if (it != ItemsList.end()) {
            ItemsList.erase(it);
        }
    }

    T* Find(const Engine::Transform* transform) const {
        if (transform == nullptr) {
            return nullptr;
        }
        auto it = Items.find(transform->GetInstanceID());
        return it == Items.end() ? nullptr : it->second;
    }
};

} // namespace SharedUtility
