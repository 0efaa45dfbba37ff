#pragma once
// One pose sample of a node, stamped with the authority's clock.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "netplay/TransformSyncTypes.h"

namespace Vorn::Networking {

struct TransformState {
    /// Seconds on the authority's clock.
    double timeStamp = 0.0;
    Engine::Vector3 position;
    /// Degrees.
    Engine::Vector3 eulerAngles;
    Engine::Quaternion rotation{0.0f, 0.0f, 0.0f, 0.0f};
    Engine::Vector3 scale;
    TransformFlags payloadFlags = TransformFlags::Idle;

    bool HasPosition() const { return Helpers::IsFlagSet(payloadFlags, TransformFlags::Pos); }
    bool HasRotation() const { return Helpers::IsFlagSet(payloadFlags, TransformFlags::Rot); }
    bool HasScale() const { return Helpers::IsFlagSet(payloadFlags, TransformFlags::Scale); }
};

} // namespace Vorn::Networking
