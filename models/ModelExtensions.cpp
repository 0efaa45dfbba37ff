#include "models/ModelExtensions.h"

#include "models/CountryData.h"
#include "models/utility/MathX.h"

namespace Lumio::Shared::Models {

namespace {

using Utility::MathX;

} // namespace

DaysOfWeek ModelExtensions::ToFlag(std::int32_t dayOfWeek) {
    if (dayOfWeek < 0 || dayOfWeek > 6) {
        return DaysOfWeek::None;
    }
    return static_cast<DaysOfWeek>(1 << dayOfWeek);
}

bool ModelExtensions::IsFlagSet(AnalyticsSettings::LogSettings value, AnalyticsSettings::LogSettings flag) {
    return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(flag)) != 0;
}

GraphicsSettings::CameraOrbit ModelExtensions::Lerp(const GraphicsSettings::CameraOrbit& a,
                                                    const GraphicsSettings::CameraOrbit& b, float t) {
    GraphicsSettings::CameraOrbit orbit;
    orbit.Height = MathX::Lerp(a.Height, b.Height, t);
    orbit.Radius = MathX::Lerp(a.Radius, b.Radius, t);
    return orbit;
}

GraphicsSettings::DeadZone ModelExtensions::Lerp(const GraphicsSettings::DeadZone& a,
                                                 const GraphicsSettings::DeadZone& b, float t) {
    GraphicsSettings::DeadZone zone;
    zone.Enabled = t < 0.5f ? a.Enabled : b.Enabled;
    zone.SizeX = MathX::Lerp(a.SizeX, b.SizeX, t);
    zone.SizeY = MathX::Lerp(a.SizeY, b.SizeY, t);
    return zone;
}

GraphicsSettings::CameraPreset ModelExtensions::Lerp(const GraphicsSettings::CameraPreset& a,
                                                     const GraphicsSettings::CameraPreset& b, float t) {
    GraphicsSettings::CameraPreset preset;
    preset.Top = Lerp(a.Top, b.Top, t);
    preset.Center = Lerp(a.Center, b.Center, t);
    preset.Bottom = Lerp(a.Bottom, b.Bottom, t);
    preset.DeadZone = Lerp(a.DeadZone, b.DeadZone, t);
    preset.SplineCurvature = MathX::Lerp(a.SplineCurvature, b.SplineCurvature, t);
    preset.ScreenPosX = MathX::Lerp(a.ScreenPosX, b.ScreenPosX, t);
    preset.ScreenPosY = MathX::Lerp(a.ScreenPosY, b.ScreenPosY, t);
    return preset;
}

GeoCoordinates ModelExtensions::ToGeoCoordinates(CountryCode country) {
    const auto row = FindCountryRow(country);
    return row ? GeoCoordinates{row->latitude, row->longitude} : GeoCoordinates{};
}

std::string_view ModelExtensions::ToCountryName(CountryCode country) {
    const auto row = FindCountryRow(country);
    if (!row) {
        return {};
    }
    return row->shortName.empty() ? row->name : row->shortName;
}

} // namespace Lumio::Shared::Models
