#pragma once
// The impulses in flight: sources emit into it and listeners read the sum of what reaches them.
// Game time; an impulse ends when its envelope does. Process-wide; Clear between tests (an engine reset,
// which turns the clock back, also drops what was in flight).

#include "engine/camera/ImpulseDefinition.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace Engine {

struct ImpulseEvent {
    ImpulseDefinition definition;
    Vector3 velocity;
    Vector3 position;
    float startTime = 0.0f;
};

class ImpulseManager {
public:
    static void Emit(const ImpulseEvent& impulse);
    /// The impulses whose envelope has not ended at the current game time.
    static std::vector<ImpulseEvent> ActiveImpulses();
    /// The summed displacement at `position` for listeners of `channelMask`, now.
    static Vector3 GetImpulseAt(const Vector3& position, std::int32_t channelMask);
    static void Clear();
};

} // namespace Engine
