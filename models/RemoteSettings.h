#pragma once

#include "models/utility/RecordFields.h"

#include <map>
#include <string>
#include <vector>

namespace Lumio::Shared::Models {

// Named values that client features look up, and remote actions (JSON texts) for the client to schedule.
struct RemoteSettings {
    std::map<std::string, std::string> settings;
    std::vector<std::string> actions;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("settings", self.settings, Lumio::Utility::Key(0));
        visit("actions", self.actions, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
