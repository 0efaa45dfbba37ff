#pragma once
// On a virtual camera: adds the impulses that reach it (of its channels, scaled by Gain) to the camera's
// position each frame.

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

#include <cstdint>

namespace Engine {

class ImpulseListener : public Behaviour {
    ENGINE_TYPE("Engine.ImpulseListener")
public:
    ImpulseListener() = default;
    ImpulseListener& operator=(const ImpulseListener& other) = default;

    std::int32_t ChannelMask = 1;
    float Gain = 1.0f;

    /// The displacement applied in the last rig update.
    Vector3 lastDisplacement;
};

} // namespace Engine
