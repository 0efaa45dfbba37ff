#pragma once
// The match presentation's networked sound player as hero code calls it: the presentation installs
// `play` at start-up (authority only: it sends the sound identity with the world position to every
// client). Without it, as on a headless server, the plays are only remembered (the last few), so what
// would have sounded can be checked. Main thread.

#include "engine/math/Vector3.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace Vorn::Character {

class NetworkedSFX {
public:
    struct Played {
        std::int32_t identityId;
        Engine::Vector3 position;
    };
    static constexpr std::size_t RememberedPlays = 16;

    std::function<void(std::int32_t identityId, const Engine::Vector3& position)> play;
    std::vector<Played> played;

    static NetworkedSFX& Inst() {
        static NetworkedSFX sfx;
        return sfx;
    }
    static void Play(std::int32_t identityId, const Engine::Vector3& position);
    /// No player installed and nothing remembered (tests).
    static void Reset() { Inst() = NetworkedSFX{}; }
};

} // namespace Vorn::Character
