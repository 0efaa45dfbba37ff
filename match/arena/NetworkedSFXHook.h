#pragma once
// The networked sound player of the match presentation (NetworkedSFX.Play), as the arena objects call
// it: the presentation installs it at start-up; unset, nothing is played. Authority only: it sends the
// sound identity with the world position to every client. Main thread.

#include "engine/math/Vector3.h"

#include <cstdint>
#include <functional>

namespace Vorn::Gameplay {

struct NetworkedSFXHook {
    std::function<void(std::int32_t identityId, const Engine::Vector3& position)> play;

    static NetworkedSFXHook& Get() {
        static NetworkedSFXHook hook;
        return hook;
    }
    /// Unset (tests).
    static void Reset() { Get() = NetworkedSFXHook{}; }
};

} // namespace Vorn::Gameplay
