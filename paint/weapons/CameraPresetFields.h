/*
 * Describes the camera preset types to the engine's field system, so that code handling values
 * generically can reach their members by name. Each DescribeValue overload builds a field table,
 * wraps it in a record type and returns the same object on every call.
 */
#pragma once
// The camera preset of the title data as a designer-set record of components (orbits, dead zone and
// composition, named as the title data names them).

#include "engine/core/FieldTable.h"
#include "models/GraphicsSettings.h"

namespace Lumio::Shared::Models {

// The pointer only selects the overload and is never read, so null will do. The overloads stay in
// the namespace of GraphicsSettings, where argument-dependent lookup finds them.
inline const Engine::ValueType& DescribeValue(const GraphicsSettings::CameraOrbit*) {
    using Orbit = GraphicsSettings::CameraOrbit;
    static const auto table =
        Engine::FieldTable().Field("Height", &Orbit::Height).Field("Radius", &Orbit::Radius);
    // The table is static as well and is initialised first, so it is there for the record type
    // built from it.
    static const Engine::ValueType type = Engine::RecordValueType(table);
    return type;
}

inline const Engine::ValueType& DescribeValue(const GraphicsSettings::DeadZone*) {
    using Zone = GraphicsSettings::DeadZone;
    static const auto table = Engine::FieldTable()
                                  .Field("Enabled", &Zone::Enabled)
                                  .Field("SizeX", &Zone::SizeX)
                                  .Field("SizeY", &Zone::SizeY);
    static const Engine::ValueType type = Engine::RecordValueType(table);
    return type;
}

inline const Engine::ValueType& DescribeValue(const GraphicsSettings::CameraPreset*) {
    using Preset = GraphicsSettings::CameraPreset;
    static const auto table = Engine::FieldTable()
                                  .Field("Top", &Preset::Top)
                                  .Field("Center", &Preset::Center)
                                  .Field("Bottom", &Preset::Bottom)
                                  .Field("DeadZone", &Preset::DeadZone)
                                  .Field("SplineCurvature", &Preset::SplineCurvature)
                                  .Field("ScreenPosX", &Preset::ScreenPosX)
                                  .Field("ScreenPosY", &Preset::ScreenPosY);
    static const Engine::ValueType type = Engine::RecordValueType(table);
    return type;
}

} // namespace Lumio::Shared::Models
