#pragma once

#include "models/utility/RecordFields.h"

namespace Lumio::Shared::Models {

// Degrees.
struct GeoCoordinates {
    double latitude = 0;
    double longitude = 0;

    bool operator==(const GeoCoordinates&) const = default;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("latitude", self.latitude, Lumio::Utility::Key(0));
        visit("longitude", self.longitude, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
