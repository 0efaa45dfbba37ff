#pragma once
// A light: type, colour, intensity, range and shadow settings, kept for the null backend to report.

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

#include <cstdint>

namespace Engine {

enum class LightType : std::int32_t { Spot = 0, Directional = 1, Point = 2, Area = 3 };
enum class LightShadows : std::int32_t { None = 0, Hard = 1, Soft = 2 };
enum class LightShadowResolution : std::int32_t {
    FromQualitySettings = -1,
    Low = 0,
    Medium = 1,
    High = 2,
    VeryHigh = 3
};

class Light : public Behaviour {
    ENGINE_TYPE("Engine.Light")
public:
    Light() = default;
    Light& operator=(const Light& other) = default;

    LightType type() const { return type_; }
    void SetType(LightType type) { type_ = type; }
    Color color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    float intensity() const { return intensity_; }
    void SetIntensity(float intensity) { intensity_ = intensity; }
    float range() const { return range_; }
    void SetRange(float range) { range_ = range; }
    float spotAngle() const { return spotAngle_; }
    void SetSpotAngle(float degrees) { spotAngle_ = degrees; }
    LightShadows shadows() const { return shadows_; }
    void SetShadows(LightShadows shadows);
    LightShadowResolution shadowResolution() const { return shadowResolution_; }
    void SetShadowResolution(LightShadowResolution resolution);
    float shadowStrength() const { return shadowStrength_; }
    void SetShadowStrength(float strength) { shadowStrength_ = strength; }
    std::int32_t cullingMask() const { return cullingMask_; }
    void SetCullingMask(std::int32_t mask) { cullingMask_ = mask; }

private:
    LightType type_ = LightType::Point;
    Color color_{1.0f, 1.0f, 1.0f, 1.0f};
    float intensity_ = 1.0f;
    float range_ = 10.0f;
    float spotAngle_ = 30.0f;
    LightShadows shadows_ = LightShadows::None;
    LightShadowResolution shadowResolution_ = LightShadowResolution::FromQualitySettings;
    float shadowStrength_ = 1.0f;
    std::int32_t cullingMask_ = -1;
};

} // namespace Engine
