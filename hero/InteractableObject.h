#pragma once
// What heroes aim at, grab, hit or throw: its category, aim and grab priority, behaviour flags and, on a
// hero's body parts, which organ it is. Arena props read and change the flags.

#include "engine/core/Behaviour.h"

#include <cstdint>

namespace Vorn::PhysicsUtility {

class InteractableObject : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.PhysicsUtility.InteractableObject")
public:
    enum class Category : std::int32_t { Unset = 0, Empty = 2, Prop = 4, Body = 8, Other = 16 };
    enum class Priority : std::int32_t { Unset = 0, Empty = 2, Low = 4, Medium = 8, High = 16 };
    enum class Property : std::int32_t {
        Unset = 0,
        Empty = 2,
        Harmfull = 4, ///< contacts of this object deal damage
        CantGrab = 8,
        CantHit = 16,
        TargetingIgnore = 32, ///< never an aim target
        NotThrowable = 64,
    };

    Category category = Category::Empty;
    Priority priority = Priority::Empty;
    Property property = Property::Empty;
};

} // namespace Vorn::PhysicsUtility
