#pragma once

#include "models/AnalyticsSettings.h"
#include "models/CountryCode.h"
#include "models/DaysOfWeek.h"
#include "models/GeoCoordinates.h"
#include "models/GraphicsSettings.h"

#include <cstdint>
#include <string_view>

namespace Lumio::Shared::Models {

class ModelExtensions {
public:
    ModelExtensions() = delete;

    // Sunday = 0 to Saturday = 6 gives its bit; anything else None.
    static DaysOfWeek ToFlag(std::int32_t dayOfWeek);
    // Whether the two share a bit.
    static bool IsFlagSet(AnalyticsSettings::LogSettings value, AnalyticsSettings::LogSettings flag);

    // Clamped blends (t limited to [0, 1]); a dead zone's Enabled switches to b's at t = 0.5.
    static GraphicsSettings::CameraPreset Lerp(const GraphicsSettings::CameraPreset& a,
                                               const GraphicsSettings::CameraPreset& b, float t);
    static GraphicsSettings::CameraOrbit Lerp(const GraphicsSettings::CameraOrbit& a,
                                              const GraphicsSettings::CameraOrbit& b, float t);
    static GraphicsSettings::DeadZone Lerp(const GraphicsSettings::DeadZone& a,
                                           const GraphicsSettings::DeadZone& b, float t);

    // The country's approximate centre; (0, 0) for Unknown and values outside the codes.
    static GeoCoordinates ToGeoCoordinates(CountryCode country);
    // The older short name table; empty for Unknown and values outside the codes.
    static std::string_view ToCountryName(CountryCode country);
};

} // namespace Lumio::Shared::Models
