#pragma once
// What hero skins use of crown mode (a mode above this folder): the mode raises `OnCrownOwnerChanged`
// whenever a crown changes hands and installs `liveCrownOwners`, the network ids of the player records
// that own one of the live crowns. Unset, nobody wears a crown. Main thread.

#include "engine/core/ClassEvent.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Vorn::Character {

struct CrownWearers {
    static inline Engine::ClassEvent<> OnCrownOwnerChanged;
    static inline std::function<std::vector<std::uint32_t>()> liveCrownOwners;

    /// Whether a live crown is owned by the record with this network id.
    static bool Wears(std::uint32_t recordNetId) {
        if (!liveCrownOwners) {
            return false;
        }
        for (std::uint32_t owner : liveCrownOwners()) {
            if (owner == recordNetId) {
                return true;
            }
        }
        return false;
    }
    /// No owners and no listeners (tests).
    static void Reset() {
        OnCrownOwnerChanged.Clear();
        liveCrownOwners = {};
    }
};

} // namespace Vorn::Character
