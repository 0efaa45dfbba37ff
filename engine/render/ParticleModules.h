#pragma once
// The settings of a particle system, grouped as the engine's modules are.
//
// A curve or gradient here is a constant or a random pick between two constants; the start values are
// scaled by their multipliers (value = curve x multiplier), so code that tunes an effect at run time
// writes the multiplier and keeps the designer's curve.

#include "engine/math/Color.h"

#include <cstdint>

namespace Engine {

enum class ParticleSystemCurveMode : std::int32_t { Constant = 0, TwoConstants = 3 };
enum class ParticleSystemGradientMode : std::int32_t { Color = 0, TwoColors = 2 };
enum class ParticleSystemSimulationSpace : std::int32_t { Local = 0, World = 1 };
enum class ParticleSystemShapeType : std::int32_t {
    Sphere = 0,
    Hemisphere = 2,
    Cone = 4,
    Box = 5,
    Circle = 10
};
enum class ParticleSystemStopBehavior : std::int32_t { StopEmittingAndClear = 0, StopEmitting = 1 };

struct MinMaxCurve {
    ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
    float constantMin = 0.0f;
    float constantMax = 0.0f;

    MinMaxCurve() = default;
    MinMaxCurve(float constant) : constantMin(constant), constantMax(constant) {}
    MinMaxCurve(float min, float max)
        : mode(ParticleSystemCurveMode::TwoConstants), constantMin(min), constantMax(max) {}

    float constant() const { return constantMax; }
    /// `random01` picks between the two constants.
    float Evaluate(float random01) const {
        return mode == ParticleSystemCurveMode::Constant
                   ? constantMax
                   : constantMin + (constantMax - constantMin) * random01;
    }
};

struct MinMaxGradient {
    ParticleSystemGradientMode mode = ParticleSystemGradientMode::Color;
    Color colorMin = Color(1.0f, 1.0f, 1.0f, 1.0f);
    Color colorMax = Color(1.0f, 1.0f, 1.0f, 1.0f);

    MinMaxGradient() = default;
    MinMaxGradient(const Color& c) : colorMin(c), colorMax(c) {}
    MinMaxGradient(const Color& min, const Color& max)
        : mode(ParticleSystemGradientMode::TwoColors), colorMin(min), colorMax(max) {}

    Color color() const { return colorMax; }
    Color Evaluate(float random01) const {
        return mode == ParticleSystemGradientMode::Color ? colorMax
                                                         : Color::Lerp(colorMin, colorMax, random01);
    }
};

struct MainModule {
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    MinMaxCurve startLifetime = 5.0f;
    float startLifetimeMultiplier = 1.0f;
    MinMaxCurve startSpeed = 5.0f;
    float startSpeedMultiplier = 1.0f;
    MinMaxCurve startSize = 1.0f;
    float startSizeMultiplier = 1.0f;
    /// With it on, each axis takes its own start size below instead of `startSize`.
    bool startSize3D = false;
    MinMaxCurve startSizeX = 1.0f;
    float startSizeXMultiplier = 1.0f;
    MinMaxCurve startSizeY = 1.0f;
    float startSizeYMultiplier = 1.0f;
    MinMaxCurve startSizeZ = 1.0f;
    float startSizeZMultiplier = 1.0f;
    /// Degrees about the view axis.
    MinMaxCurve startRotation = 0.0f;
    MinMaxGradient startColor;
    float gravityModifier = 0.0f;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    float simulationSpeed = 1.0f;
    bool useUnscaledTime = false;
    int maxParticles = 1000;
};

struct EmissionModule {
    bool enabled = true;
    /// Particles per second while playing.
    MinMaxCurve rateOverTime = 10.0f;
    float rateOverTimeMultiplier = 1.0f;
};

struct ShapeModule {
    bool enabled = true;
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float radius = 1.0f;
    /// Cone opening in degrees.
    float angle = 25.0f;
};

/// Colour over each particle's life: from `start` at birth to `end` at death, times its start colour.
struct ColorOverLifetimeModule {
    bool enabled = false;
    Color start = Color(1.0f, 1.0f, 1.0f, 1.0f);
    Color end = Color(1.0f, 1.0f, 1.0f, 1.0f);
};

} // namespace Engine
