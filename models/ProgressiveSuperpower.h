#pragma once

#include "models/SuperpowerConfig.h"
#include "models/utility/RecordFields.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Lumio::Shared::Models {

// A Super that a hero gets from a level on.
struct ProgressiveSuperpower {
    std::string localizedName;
    std::string localizedDescription;
    std::int32_t requiredLvl = 0;
    std::shared_ptr<SuperpowerConfig> config;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("localizedName", self.localizedName);
        visit("localizedDescription", self.localizedDescription);
        visit("requiredLvl", self.requiredLvl);
        visit("config", self.config);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
