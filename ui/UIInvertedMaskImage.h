#pragma once
// An image drawn only where the surrounding stencil mask is not: a hole cut out of what a mask shows.

#include "engine/ui/Image.h"

namespace Vorn::UI {

class UIInvertedMaskImage : public Engine::UI::Image {
    ENGINE_TYPE("Vorn.UI.UIInvertedMaskImage")
public:
    UIInvertedMaskImage() = default;

    /// A fresh copy of the usual material with the stencil test "not equal" (6), on every request.
    std::shared_ptr<Engine::Material> materialForRendering() const override;
};

} // namespace Vorn::UI
