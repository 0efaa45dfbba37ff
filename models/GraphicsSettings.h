#pragma once

#include "models/EnumNames.h"
#include "models/MinMaxFloat.h"
#include "models/utility/RecordFields.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Lumio::Shared::Models {

// Title-data graphics settings ("settings_graphics"): resolution and shadow choices, camera presets and
// orbit speeds.
struct GraphicsSettings {
    struct Resolution {
        std::string name; // localisation key of the option's label
        bool askForConfirmation = false;
        std::int32_t min = 480; // screen height in pixels after scaling
        std::int32_t max = 1080;
        float menuScale = 1;
        float gameplayScale = 0.6f;

        template <class Self, class Visit>
        static void Fields(Self& self, Visit& visit) {
            visit("name", self.name);
            visit("askForConfirmation", self.askForConfirmation);
            visit("min", self.min);
            visit("max", self.max);
            visit("menuScale", self.menuScale);
            visit("gameplayScale", self.gameplayScale);
        }
        LUMIO_VISIT_FIELDS
    };

    struct Shadow {
        enum class Type : std::int32_t { None = 0, Hard = 1, Soft = 2 };
        enum class Quality : std::int32_t { Low = 0, Medium = 1, High = 2, VeryHigh = 3 };

        std::string name;
        bool askForConfirmation = false;
        Type type = Type::None;
        Quality quality = Quality::Low;

        template <class Self, class Visit>
        static void Fields(Self& self, Visit& visit) {
            visit("name", self.name);
            visit("askForConfirmation", self.askForConfirmation);
            visit("type", self.type);
            visit("quality", self.quality);
        }
        LUMIO_VISIT_FIELDS
    };

    struct CameraOrbit {
        float Height = 0;
        float Radius = 0;

        template <class Self, class Visit>
        static void Fields(Self& self, Visit& visit) {
            visit("Height", self.Height);
            visit("Radius", self.Radius);
        }
        LUMIO_VISIT_FIELDS
    };

    struct DeadZone {
        bool Enabled = false;
        float SizeX = 0;
        float SizeY = 0;

        template <class Self, class Visit>
        static void Fields(Self& self, Visit& visit) {
            visit("Enabled", self.Enabled);
            visit("SizeX", self.SizeX);
            visit("SizeY", self.SizeY);
        }
        LUMIO_VISIT_FIELDS
    };

    // The third-person rig: three orbits, the curve through them, the hero's place on screen and the zone
    // in which the hero moves without the camera turning.
    struct CameraPreset {
        CameraOrbit Top;
        CameraOrbit Center;
        CameraOrbit Bottom;
        GraphicsSettings::DeadZone DeadZone;
        float SplineCurvature = 0;
        float ScreenPosX = 0;
        float ScreenPosY = 0;

        template <class Self, class Visit>
        static void Fields(Self& self, Visit& visit) {
            visit("Top", self.Top);
            visit("Center", self.Center);
            visit("Bottom", self.Bottom);
            visit("DeadZone", self.DeadZone);
            visit("SplineCurvature", self.SplineCurvature);
            visit("ScreenPosX", self.ScreenPosX);
            visit("ScreenPosY", self.ScreenPosY);
        }
        LUMIO_VISIT_FIELDS
    };

    std::int32_t defaultResolutionIdx = 0;
    std::vector<Resolution> resolutions{Resolution{}};
    std::int32_t defaultShadowIdx = 0;
    std::vector<Shadow> shadows{Shadow{}};
    float cameraDistanceDefault = 0.5f; // 0 nearest, 1 farthest
    std::optional<CameraPreset> cameraMinDistance;
    std::optional<CameraPreset> cameraMaxDistance;
    float cameraOrbitSpeedDefault = 0.5f;
    MinMaxFloat cameraOrbitTouchSpeed{30, 30};
    MinMaxFloat cameraOrbitMouseSpeed{500, 500};

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("defaultResolutionIdx", self.defaultResolutionIdx);
        visit("resolutions", self.resolutions);
        visit("defaultShadowIdx", self.defaultShadowIdx);
        visit("shadows", self.shadows);
        visit("cameraDistanceDefault", self.cameraDistanceDefault);
        visit("cameraMinDistance", self.cameraMinDistance);
        visit("cameraMaxDistance", self.cameraMaxDistance);
        visit("cameraOrbitSpeedDefault", self.cameraOrbitSpeedDefault);
        visit("cameraOrbitTouchSpeed", self.cameraOrbitTouchSpeed);
        visit("cameraOrbitMouseSpeed", self.cameraOrbitMouseSpeed);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models

template <>
struct Lumio::Utility::EnumNames<Lumio::Shared::Models::GraphicsSettings::Shadow::Type> {
    using E = Lumio::Shared::Models::GraphicsSettings::Shadow::Type;
    static std::span<const EnumName<E>> Entries() {
        static constexpr EnumName<E> entries[] = {{E::None, "None"}, {E::Hard, "Hard"}, {E::Soft, "Soft"}};
        return entries;
    }
};

template <>
struct Lumio::Utility::EnumNames<Lumio::Shared::Models::GraphicsSettings::Shadow::Quality> {
    using E = Lumio::Shared::Models::GraphicsSettings::Shadow::Quality;
    static std::span<const EnumName<E>> Entries() {
        static constexpr EnumName<E> entries[] = {
            {E::Low, "Low"}, {E::Medium, "Medium"}, {E::High, "High"}, {E::VeryHigh, "VeryHigh"}};
        return entries;
    }
};
