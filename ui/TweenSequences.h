#pragma once
// The tween sequences of colour, position, rotation and scale, each animating its own object.

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "ui/TweenParams.h"
#include "ui/TweenSequence.h"

#include <string>

namespace Vorn::UI {

/// A renderer's material colour when the object has a renderer, else the UI graphic's colour.
class ColorTweenSequence : public TweenSequence<TweenColor> {
    ENGINE_TYPE("Vorn.UI.ColorTweenSequence")
public:
    int materialIndex = 0;
    /// The material's colour property; its main colour when empty.
    std::string materialProperty;

    ColorTweenSequence() = default;
    ColorTweenSequence& operator=(const ColorTweenSequence& other);

    Engine::Tween CreateTween(const TweenColor& record) override;

    /// The steps with their pauses, the restart delay, the loops and the animated colour.
    static const Engine::FieldTable& DesignerFields();

private:
    Engine::Ref<Engine::Renderer> Rednerer;
    Engine::Ref<Engine::UI::Graphic> UIGraphic;
};

class PositionTweenSequence : public TweenSequence<TweenVector> {
    ENGINE_TYPE("Vorn.UI.PositionTweenSequence")
public:
    bool localSpace = false;

    PositionTweenSequence() = default;
    PositionTweenSequence& operator=(const PositionTweenSequence& other);

    Engine::Tween CreateTween(const TweenVector& record) override;
};

class RotationTweenSequence : public TweenSequence<TweenVector> {
    ENGINE_TYPE("Vorn.UI.RotationTweenSequence")
public:
    bool localSpace = false;
    Engine::RotateMode mode = Engine::RotateMode::Fast;

    RotationTweenSequence() = default;
    RotationTweenSequence& operator=(const RotationTweenSequence& other);

    Engine::Tween CreateTween(const TweenVector& record) override;
};

class ScaleTweenSequence : public TweenSequence<TweenVector> {
    ENGINE_TYPE("Vorn.UI.ScaleTweenSequence")
public:
    ScaleTweenSequence() = default;

    Engine::Tween CreateTween(const TweenVector& record) override;

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::UI
