#pragma once
// Draws the one mission a reroll or a bonus offer adds, from a set's pool, preferring templates whose
// tracker the set does not use yet.

#include "lumio/schema/MissionRecords.h"
#include "missions/MissionGenerator.h"
#include "missions/MissionUnlocks.h"

#include <optional>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Missions {

class MissionDraw {
public:
    MissionDraw() = delete;

    /// Unused trackers first, then any tracker but the rerolled one's, then all templates.
    static std::optional<Lumio::Custom::Mission> Reroll(const std::vector<MissionGenerator>& pool,
                                                        const std::vector<Lumio::Custom::Mission>& set,
                                                        const std::string& currentTracker,
                                                        const MissionUnlocks& unlocks);
    /// Unused trackers first, then all templates.
    static std::optional<Lumio::Custom::Mission> Bonus(const std::vector<MissionGenerator>& pool,
                                                       const std::vector<Lumio::Custom::Mission>& set,
                                                       const MissionUnlocks& unlocks);
};

} // namespace Vorn::Gameplay::Missions
