#pragma once
// Sizes an image's rectangle to the aspect ratio of its sprite: width or height following the other, or
// fitted into or covering the box the rectangle had at its first Init. Callers Rebuild after a new sprite.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "foundation/assets/UIServices.h"

namespace Vorn::Game::Menu {

class ImageAspectRatioFitter : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Menu.ImageAspectRatioFitter")
public:
    bool rebuildOnStart = false;
    EasyUI::AspectMode aspectMode = EasyUI::AspectMode::None;
    bool inited = false;
    Engine::Ref<Engine::UI::Image> image;
    Engine::Ref<Engine::UI::RectTransform> rectTransform;
    Engine::Ref<Engine::UI::LayoutElement> layoutElement;
    Engine::Vector2 initialDeltaSize;

    ImageAspectRatioFitter() = default;

    /// Once: finds the parts on the object and keeps the current bounds as the initial box.
    void Init();
    void Rebuild();

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;

private:
    Engine::Vector2 BoundsSize() const;
};

} // namespace Vorn::Game::Menu
