#pragma once
// Shows one sprite on an image while its toggle is on and another while it is off.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "ui/ControlTypes.h"
#include "ui/UIToggle.h"

#include <memory>

namespace Vorn::UI {

class UIToggleSpriteSwapper : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.UI.UIToggleSpriteSwapper")
public:
    Engine::Ref<UIToggle> toggle;
    Engine::Ref<Engine::UI::Image> image;
    /// Set in code.
    std::shared_ptr<Engine::Sprite> deselected;
    std::shared_ptr<Engine::Sprite> selected;

    UIToggleSpriteSwapper() = default;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Apply(ToggleState state);
};

} // namespace Vorn::UI
