#pragma once
// Shared wait objects, one per distinct duration for the whole run, so routines that wait every step
// make no garbage. Looked up by exact float equality. Main thread only.

#include "engine/core/Routine.h"

namespace SharedUtility {

class Yielders {
public:
    /// The shared wait for this many seconds of game time.
    static const Engine::WaitForSeconds& WaitForSeconds(float seconds);
    /// The shared wait for this many seconds of real time.
    static const Engine::WaitForSecondsRealtime& WaitForSecondsRealtime(float seconds);
};

} // namespace SharedUtility
