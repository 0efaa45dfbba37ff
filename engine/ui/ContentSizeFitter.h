#pragma once
// Sizes its own rectangle to the minimum or preferred size of what is on its object (a group, a text,
// an image), along each axis that is not left unconstrained. The anchors are kept.

#include "engine/core/Behaviour.h"
#include "engine/ui/ILayoutController.h"

#include <cstdint>

namespace Engine::UI {

class ContentSizeFitter : public Behaviour, public ILayoutController {
    ENGINE_TYPE("Engine.UI.ContentSizeFitter")
public:
    enum class FitMode : std::int32_t { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    ContentSizeFitter() = default;

    FitMode horizontalFit() const { return horizontal_; }
    void SetHorizontalFit(FitMode mode) { horizontal_ = mode; }
    FitMode verticalFit() const { return vertical_; }
    void SetVerticalFit(FitMode mode) { vertical_ = mode; }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    bool controlsSelf() const override { return true; }

private:
    void Fit(int axis);

    FitMode horizontal_ = FitMode::Unconstrained;
    FitMode vertical_ = FitMode::Unconstrained;
};

} // namespace Engine::UI
