#pragma once
// Shows one of a list of sprites on an image, by index.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <memory>
#include <vector>

namespace Vorn::UI {

class UISpriteSwapper : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.UI.UISpriteSwapper")
public:
    Engine::Ref<Engine::UI::Image> swapImage;
    /// Set in code.
    std::vector<std::shared_ptr<Engine::Sprite>> sprites;

    UISpriteSwapper() = default;

    /// Sprite number `idx` on the image when it shows another one; an index outside the list is logged
    /// and changes nothing.
    void SwapSprite(int idx);

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::UI
