#pragma once
// The chickens heroes can carry, by the instance id of their transform. The chicken mode fills it; the
// hand joints record pick-ups and drops on the chicken found here.

#include "hero/LiftedByInfo.h"

#include <cstdint>
#include <unordered_map>

namespace Engine {
class Component;
}

namespace Vorn::Character {

class IChicken {
public:
    virtual ~IChicken() = default;
    virtual LiftedByInfo& LiftedBy() = 0;
    /// The chicken's component, held as a hand's grab component.
    virtual Engine::Component* ChickenComponent() = 0;
};

class ChickenRegistry {
public:
    static void Add(std::int32_t transformInstanceId, IChicken* chicken) { items_[transformInstanceId] = chicken; }
    static void Remove(std::int32_t transformInstanceId) { items_.erase(transformInstanceId); }
    static IChicken* Find(std::int32_t transformInstanceId) {
        auto it = items_.find(transformInstanceId);
        return it == items_.end() ? nullptr : it->second;
    }

private:
    static inline std::unordered_map<std::int32_t, IChicken*> items_;
};

} // namespace Vorn::Character
