#pragma once
// Shows one of a list of sprites on an image, by index. Made on a control with exactly two sprites, it
// shows sprite 0 whenever the control becomes interactable and sprite 1 whenever it becomes not.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "ui/Clickable.h"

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

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnInteractable() { SwapSprite(0); }
    void OnUninteractable() { SwapSprite(1); }

    /// The control followed, if any.
    Engine::Ref<Clickable> clickable_;
};

} // namespace Vorn::UI
