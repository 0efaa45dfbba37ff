#pragma once
// The one decision every collector of player data reads before each send: collection is allowed only
// once the stored answer is Obtained or NotRequired. Unknown, Required and Rejected allow nothing, and
// what is raised meanwhile is dropped. Main thread.

#include "telemetry/ads/Consent.h"

namespace Vorn::SDK {

class ConsentGate {
public:
    ConsentGate() = delete;

    static bool Allows(Consent status) {
        return status == Consent::Obtained || status == Consent::NotRequired;
    }
    /// From the stored answer, read now.
    static bool Allowed();
};

} // namespace Vorn::SDK
