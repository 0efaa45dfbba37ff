#pragma once

#include "models/JsonTraits.h"
#include "models/utility/RecordFields.h"

#include <string>

namespace Lumio::Shared::Models {

// A text that only the issuing service holds. It has no JSON form and no MessagePack key, so nothing a
// client or a stand-in backend sends can fill it; it is set in code where the service runs.
struct ServerSecret {
    std::string value;

    bool operator==(const ServerSecret&) const = default;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("value", self.value);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models

template <>
struct Lumio::Utility::IsJsonSkipped<Lumio::Shared::Models::ServerSecret> : std::true_type {};
