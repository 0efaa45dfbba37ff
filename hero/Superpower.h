#pragma once
// A hero's Super, as far as the hero and its status rules use it: the owning hero, the class-wide
// start-up event, the class-wide switch of energy gains from match events, and the skin areas it hides.
// The Super abilities derive from it.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace Vorn::Character {

class Hero;

class Superpower : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Character.Superpower")
public:
    /// Set by the match while its phase lies outside the mode's energy phases.
    static inline bool DisableEnergyCollection = false;
    /// Raised when any Super has finished its start-up.
    static inline Engine::Event<Superpower*> OnInitialized;

    /// The mask of skin areas to show; the base shows what it is given.
    virtual std::uint32_t OverrideSkinVisibility(std::uint32_t visible) { return visible; }

    Engine::Ref<Hero> hero;
};

} // namespace Vorn::Character
