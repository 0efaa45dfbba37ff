#pragma once

#include "models/EnumNames.h"
#include "models/utility/RecordFields.h"

#include <cstdint>
#include <span>

namespace Lumio::Shared::Models {

// Title-data install-attribution switches ("settings_attribution"). Enabled reports once per
// installation; ForceReport every time the settings arrive.
struct AttributionSettings {
    enum class State : std::int32_t { Disabled = 0, Enabled = 1, ForceReport = 2 };

    State reportGooglePlayInstallReferrer = State::Disabled;
    State reportAppleAdServicesAttributionToken = State::Disabled;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("reportGooglePlayInstallReferrer", self.reportGooglePlayInstallReferrer);
        visit("reportAppleAdServicesAttributionToken", self.reportAppleAdServicesAttributionToken);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models

template <>
struct Lumio::Utility::EnumNames<Lumio::Shared::Models::AttributionSettings::State> {
    using E = Lumio::Shared::Models::AttributionSettings::State;
    static std::span<const EnumName<E>> Entries() {
        static constexpr EnumName<E> entries[] = {
            {E::Disabled, "Disabled"}, {E::Enabled, "Enabled"}, {E::ForceReport, "ForceReport"}};
        return entries;
    }
};
