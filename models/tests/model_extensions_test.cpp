#include "models/CountryData.h"
#include "models/CountryName.h"
#include "models/JsonTools.h"
#include "models/ModelExtensions.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

using namespace Lumio::Shared::Models;
using LogSettings = AnalyticsSettings::LogSettings;
using SharedUtility::JsonTools;

TEST(ModelExtensions, WeekdayFlagsAndLogFlags) {
    EXPECT_EQ(ModelExtensions::ToFlag(0), DaysOfWeek::Sunday);
    EXPECT_EQ(ModelExtensions::ToFlag(3), DaysOfWeek::Wednesday);
    EXPECT_EQ(static_cast<int>(ModelExtensions::ToFlag(3)), 8);
    EXPECT_EQ(ModelExtensions::ToFlag(6), DaysOfWeek::Saturday);
    EXPECT_EQ(ModelExtensions::ToFlag(7), DaysOfWeek::None);
    EXPECT_EQ(ModelExtensions::ToFlag(-1), DaysOfWeek::None);
    EXPECT_TRUE(
        ModelExtensions::IsFlagSet(LogSettings::Error | LogSettings::Stacktrace, LogSettings::Stacktrace));
    EXPECT_FALSE(ModelExtensions::IsFlagSet(LogSettings::Warning, LogSettings::Error | LogSettings::Debug));
}

TEST(ModelExtensions, PresetBlendClampsAndSwitchesDeadZoneAtHalf) {
    GraphicsSettings::CameraPreset a;
    a.Top = {1, 2};
    a.DeadZone = {false, 0, 10};
    a.ScreenPosX = 0.25f;
    GraphicsSettings::CameraPreset b;
    b.Top = {3, 6};
    b.DeadZone = {true, 4, 20};
    b.ScreenPosX = 0.75f;

    const auto atA = ModelExtensions::Lerp(a, b, 0);
    EXPECT_TRUE(JsonTools::DeepJsonCompare(atA, a));
    const auto atB = ModelExtensions::Lerp(a, b, 1);
    EXPECT_TRUE(JsonTools::DeepJsonCompare(atB, b));
    EXPECT_TRUE(JsonTools::DeepJsonCompare(ModelExtensions::Lerp(a, b, 2), b));
    const auto below = ModelExtensions::Lerp(a, b, 0.49f);
    EXPECT_FALSE(below.DeadZone.Enabled);
    const auto half = ModelExtensions::Lerp(a, b, 0.5f);
    EXPECT_TRUE(half.DeadZone.Enabled);
    EXPECT_EQ(half.Top.Height, 2);
    EXPECT_EQ(half.Top.Radius, 4);
    EXPECT_EQ(half.DeadZone.SizeY, 15);
    EXPECT_EQ(half.ScreenPosX, 0.5f);
}

TEST(Countries, CodesCoordinatesAndNames) {
    struct Case {
        CountryCode code;
        double latitude;
        double longitude;
    };
    const Case coordinates[] = {
        {CountryCode::AD, 42.546245, 1.601554},   {CountryCode::AQ, -75.250973, -0.071389},
        {CountryCode::GB, 55.378051, -3.435973},  {CountryCode::JP, 36.204824, 138.252924},
        {CountryCode::UM, 19.2823, 166.647},      {CountryCode::US, 37.09024, -95.712891},
        {CountryCode::ZW, -19.015438, 29.154857}, {CountryCode::Unknown, 0, 0},
        {static_cast<CountryCode>(250), 0, 0},
    };
    for (const auto& c : coordinates) {
        const auto geo = ModelExtensions::ToGeoCoordinates(c.code);
        EXPECT_EQ(geo.latitude, c.latitude) << static_cast<int>(c.code);
        EXPECT_EQ(geo.longitude, c.longitude) << static_cast<int>(c.code);
    }
    EXPECT_EQ(static_cast<int>(CountryCode::AD), 1);
    EXPECT_EQ(static_cast<int>(CountryCode::CW), 53);
    EXPECT_EQ(static_cast<int>(CountryCode::ZM), 248);
    EXPECT_EQ(static_cast<int>(CountryCode::ZW), 249);

    EXPECT_EQ(ModelExtensions::ToCountryName(CountryCode::Unknown), "");
    EXPECT_EQ(CountryName::Get(CountryCode::Unknown), "Unknown");
    EXPECT_EQ(CountryName::Get(static_cast<CountryCode>(250)), "");
    EXPECT_EQ(CountryName::Get(CountryCode::CD), "Congo");
    EXPECT_EQ(CountryName::Get(CountryCode::CG), "Congo");
    EXPECT_EQ(ModelExtensions::ToCountryName(CountryCode::CD), "Congo [DRC]");
    EXPECT_EQ(ModelExtensions::ToCountryName(static_cast<CountryCode>(53)), "Curacao");
    EXPECT_EQ(CountryName::Get(static_cast<CountryCode>(53)), "Curaçao");
    EXPECT_EQ(ModelExtensions::ToCountryName(CountryCode::SZ), "Swaziland");
    EXPECT_EQ(CountryName::Get(CountryCode::SZ), "Eswatini");
    for (const auto code :
         {CountryCode::GB, CountryCode::KR, CountryCode::RU, CountryCode::CZ, CountryCode::CV,
          CountryCode::TL, CountryCode::VI, CountryCode::CI, CountryCode::RE, CountryCode::US}) {
        EXPECT_EQ(ModelExtensions::ToCountryName(code), CountryName::Get(code));
    }
    EXPECT_EQ(CountryName::Get(CountryCode::KR), "South Korea");
    EXPECT_EQ(CountryName::Get(CountryCode::CV), "Cape Verde");
    EXPECT_EQ(CountryName::Get(CountryCode::VI), "U.S. Virgin Islands");

    int differing = 0;
    std::set<std::string_view> codes;
    for (const auto& row : CountryRows()) {
        codes.insert(row.code);
        differing += row.shortName.empty() ? 0 : 1;
        EXPECT_TRUE(row.latitude >= -90 && row.latitude <= 90 && row.longitude >= -180 &&
                    row.longitude <= 180)
            << row.code;
        EXPECT_FALSE(row.name.empty()) << row.code;
    }
    EXPECT_EQ(codes.size(), 249u);
    EXPECT_TRUE(std::is_sorted(CountryRows().begin(), CountryRows().end(),
                               [](const CountryRow& x, const CountryRow& y) { return x.code < y.code; }));
    EXPECT_EQ(differing, 20);
}

TEST(GraphicsSettings, DefaultsAndCountryCodeJson) {
    GraphicsSettings settings;
    ASSERT_EQ(settings.resolutions.size(), 1u);
    EXPECT_EQ(settings.resolutions[0].max, 1080);
    EXPECT_FALSE(settings.cameraMinDistance.has_value());
    ASSERT_TRUE(JsonTools::TryDeserialize(
        R"({"shadows":[{"type":"Soft","quality":3},{}],"cameraMaxDistance":{"Top":{"Height":2}}})",
        settings));
    ASSERT_EQ(settings.shadows.size(), 2u);
    EXPECT_EQ(settings.shadows[0].type, GraphicsSettings::Shadow::Type::Soft);
    EXPECT_EQ(settings.shadows[0].quality, GraphicsSettings::Shadow::Quality::VeryHigh);
    ASSERT_TRUE(settings.cameraMaxDistance.has_value());
    EXPECT_EQ(settings.cameraMaxDistance->Top.Height, 2);
    EXPECT_EQ(settings.cameraOrbitMouseSpeed.max, 500);

    CountryCode code = CountryCode::Unknown;
    ASSERT_TRUE(JsonTools::TryDeserialize("\"gb\"", code));
    EXPECT_EQ(code, CountryCode::GB);
    EXPECT_EQ(JsonTools::ToJson(code), std::to_string(static_cast<int>(CountryCode::GB)));
}

} // namespace
