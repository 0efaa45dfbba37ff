/*
 * Keeps an image in step with a toggle by listening to onStateChanged from Awake to OnDestroy.
 */
#include "ui/UIToggleSpriteSwapper.h"

namespace Vorn::UI {

const Engine::FieldTable& UIToggleSpriteSwapper::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("toggle", &UIToggleSpriteSwapper::toggle)
                                  .Field("image", &UIToggleSpriteSwapper::image);
    return table;
}

void UIToggleSpriteSwapper::Awake() {
    if (UIToggle* target = toggle.Get()) {
        target->onStateChanged.Add(Engine::Action<ToggleState>::Bind<&UIToggleSpriteSwapper::Apply>(this));
        // The event is raised only on a change, and the toggle's own Start does not raise it for
        // the initial state, so that state is shown here.
        Apply(target->State());
    }
}

void UIToggleSpriteSwapper::OnDestroy() {
    if (UIToggle* target = toggle.Get()) {
        target->onStateChanged.Remove(Engine::Action<ToggleState>::Bind<&UIToggleSpriteSwapper::Apply>(this));
    }
}

void UIToggleSpriteSwapper::Apply(ToggleState state) {
    if (Engine::UI::Image* target = image.Get()) {
        // The sprites are read at this moment; replacing one later shows at the next change.
        target->SetSprite(state == ToggleState::On ? selected : deselected);
    }
}

} // namespace Vorn::UI
