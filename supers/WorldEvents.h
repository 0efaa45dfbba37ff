#pragma once
// World-wide elemental events: a fire or a freeze somewhere, with its centre and radius. Fire effects raise
// the fire event and the ice ball its freeze at impact; whoever reacts to the element nearby (a frozen
// hero thawing in a flame) listens. Raised on the machine that runs the effect; main thread.

#include "engine/core/ClassEvent.h"
#include "engine/math/Vector3.h"

namespace Vorn::Gameplay::Super {

class WorldEvents {
public:
    /// A fire burning at a world position, reaching `radius` metres.
    static inline Engine::ClassEvent<Engine::Vector3, float> OnFireEvent;
    /// A freeze at a world position, reaching `radius` metres.
    static inline Engine::ClassEvent<Engine::Vector3, float> OnFreezeEvent;

    /// Safe raises: a throwing listener is logged and ends that raise only.
    static void RaiseFire(const Engine::Vector3& position, float radius);
    static void RaiseFreeze(const Engine::Vector3& position, float radius);

    /// Both events emptied (tests).
    static void Reset() {
        OnFireEvent.Clear();
        OnFreezeEvent.Clear();
    }
};

} // namespace Vorn::Gameplay::Super
