#pragma once
// One mission set's pool in title data: its reset period, how many ordinary and impossible missions to
// draw, and the templates to draw them from. The title-data key "missions" maps set keys to buckets.

#include "lumio/schema/MissionRecords.h"
#include "missions/MissionGenerator.h"
#include "missions/MissionUnlocks.h"
#include "models/utility/RandomIntDrop.h"
#include "models/utility/RecordFields.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Missions {

class MissionBucket {
public:
    /// Minutes in one period of the set.
    std::int32_t resetPeriod = 1440;
    // A table given in title data replaces these entries (the weighted tables clear before they are read).
    Lumio::Utility::RandomIntDrop dropCount{{5}, {100}};
    Lumio::Utility::RandomIntDrop impossibleDropCount{{0, 1, 2}, {25, 50, 25}};
    std::vector<MissionGenerator> generators;
    std::vector<MissionGenerator> impossibleGenerators;

    /// A whole set: ordinary missions first, then impossible ones.
    std::vector<Lumio::Custom::Mission> Generate(const MissionUnlocks& unlocks) const;
    std::vector<Lumio::Custom::Mission> Generate() const { return Generate(MissionUnlocks::Player()); }

    /// One mission drawn from the templates, or nothing when none yields one.
    static std::optional<Lumio::Custom::Mission>
    GenerateSingle(const std::vector<MissionGenerator>& generators, const MissionUnlocks& unlocks);
    static std::optional<Lumio::Custom::Mission>
    GenerateSingle(const std::vector<MissionGenerator>& generators) {
        return GenerateSingle(generators, MissionUnlocks::Player());
    }

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("resetPeriod", self.resetPeriod);
        visit("dropCount", self.dropCount);
        visit("impossibleDropCount", self.impossibleDropCount);
        visit("generators", self.generators);
        visit("impossibleGenerators", self.impossibleGenerators);
    }
    LUMIO_VISIT_FIELDS
};

using MissionBuckets = std::map<std::string, MissionBucket>;

} // namespace Vorn::Gameplay::Missions
