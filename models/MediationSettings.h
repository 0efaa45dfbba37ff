#pragma once

#include "models/AdUnit.h"
#include "models/utility/RecordFields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Lumio::Shared::Models {

// One advert waterfall.
struct MediationSettings {
    std::int32_t minInterval = 0;
    std::int32_t preloadAdInterval = 60;
    std::int32_t initialReloadDeltaIndex = -10;
    std::int32_t reloadDeltaIndex = -99;
    std::string unitPrefix;
    std::vector<AdUnit> preWaterfall;
    std::vector<AdUnit> units;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("minInterval", self.minInterval);
        visit("preloadAdInterval", self.preloadAdInterval);
        visit("initialReloadDeltaIndex", self.initialReloadDeltaIndex);
        visit("reloadDeltaIndex", self.reloadDeltaIndex);
        visit("unitPrefix", self.unitPrefix);
        visit("preWaterfall", self.preWaterfall);
        visit("units", self.units);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
