#pragma once

#include "models/HeroConfig.h"
#include "models/HeroStats.h"
#include "models/ProgressiveSuperpower.h"
#include "models/ProgressiveUpgradeRequirement.h"
#include "models/utility/RecordFields.h"

#include <memory>
#include <string>
#include <vector>

namespace Lumio::Shared::Models {

// A hero's catalog custom data. `config` is one record shared by every holder (copies of this record
// and every character of the hero), so they advance one critical-hit countdown.
struct HeroCustomData {
    std::string localizedDescriptionKey;
    HeroStats stats;
    ProgressiveUpgradeRequirement requirements;
    std::shared_ptr<HeroConfig> config = std::make_shared<HeroConfig>();
    std::vector<ProgressiveSuperpower> superpower;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("localizedDescriptionKey", self.localizedDescriptionKey);
        visit("stats", self.stats);
        visit("requirements", self.requirements);
        visit("config", self.config);
        visit("superpower", self.superpower);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
