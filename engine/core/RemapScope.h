#pragma once
// While alive on the current thread, every Ref<T> copied that points at a mapped object points at the
// object's copy instead. Instantiate uses it to redirect references inside a copied hierarchy.

#include "engine/core/Object.h"

#include <unordered_map>

namespace Engine {

class RemapScope {
public:
    RemapScope();
    ~RemapScope();
    RemapScope(const RemapScope&) = delete;
    RemapScope& operator=(const RemapScope&) = delete;

    void Add(const Object& from, const Object& to);
    Detail::LifeAnchor* Find(Detail::LifeAnchor* from) const;

private:
    const RemapScope* previous_;
    std::unordered_map<Detail::LifeAnchor*, Detail::LifeAnchor*> map_;
};

} // namespace Engine
