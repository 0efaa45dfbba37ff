#pragma once
// Sets its canvas's scale factor from the screen: a constant factor, a reference resolution matched by
// width, height or a blend of both (or expanded / shrunk to fit), or a constant physical size from the
// screen's dpi. Disabling or removing it sets the factor back to 1.

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

#include <cstdint>

namespace Engine::UI {

class CanvasScaler : public Behaviour {
    ENGINE_TYPE("Engine.UI.CanvasScaler")
public:
    enum class ScaleMode : std::int32_t {
        ConstantPixelSize = 0,
        ScaleWithScreenSize = 1,
        ConstantPhysicalSize = 2
    };
    enum class ScreenMatchMode : std::int32_t { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
    enum class Unit : std::int32_t { Centimeters = 0, Millimeters = 1, Inches = 2, Points = 3, Picas = 4 };

    CanvasScaler() = default;

    ScaleMode uiScaleMode() const { return mode_; }
    void SetUiScaleMode(ScaleMode mode) { mode_ = mode; }
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor) { scaleFactor_ = factor; }
    Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(const Vector2& resolution) { referenceResolution_ = resolution; }
    ScreenMatchMode screenMatchMode() const { return matchMode_; }
    void SetScreenMatchMode(ScreenMatchMode mode) { matchMode_ = mode; }
    /// 0 matches the width, 1 the height.
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match) { match_ = match; }
    Unit physicalUnit() const { return unit_; }
    void SetPhysicalUnit(Unit unit) { unit_ = unit; }
    float fallbackScreenDPI() const { return fallbackDpi_; }
    void SetFallbackScreenDPI(float dpi) { fallbackDpi_ = dpi; }

    /// The factor for a canvas of `screenSize` pixels.
    float ComputeScaleFactor(const Vector2& screenSize) const;
    /// Between OnEnable and OnDisable (false already inside OnDisable).
    bool isDriving() const { return driving_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ScaleMode mode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1.0f;
    Vector2 referenceResolution_{800.0f, 600.0f};
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float match_ = 0.0f;
    Unit unit_ = Unit::Points;
    float fallbackDpi_ = 96.0f;
    bool driving_ = false;
};

} // namespace Engine::UI
