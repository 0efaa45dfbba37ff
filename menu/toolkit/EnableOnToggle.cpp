/*
 * Ties a canvas group's alpha to a toggle. Awake fills in missing references, subscribes Refresh
 * to the toggle and applies the current state; OnDestroy takes the subscription back.
 */
#include "menu/toolkit/EnableOnToggle.h"

#include "engine/core/GameObject.h"

namespace Vorn::Game::Menu {

const Engine::FieldTable& EnableOnToggle::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("toggle", &EnableOnToggle::toggle)
                                  .Field("group", &EnableOnToggle::group)
                                  .Field("reversed", &EnableOnToggle::reversed);
    return table;
}

void EnableOnToggle::Awake() {
    if (!group) {
        group = GetComponent<Engine::UI::CanvasGroup>();
    }
    if (!toggle) {
        toggle = GetComponentInParent<UI::UIToggle>(true);
    }
    if (UI::UIToggle* source = toggle.Get()) {
        source->onStateChanged.Add(Engine::Action<UI::ToggleState>::Bind<&EnableOnToggle::Refresh>(this));
        subscribed_ = true;
        // The event reports changes only, so the starting state is applied by hand.
        Refresh(source->State());
    }
}

void EnableOnToggle::OnDestroy() {
    // The toggle may be gone before this component, and without a subscription there is nothing to
    // remove.
    if (UI::UIToggle* source = toggle.Get(); subscribed_ && source != nullptr) {
        source->onStateChanged.Remove(Engine::Action<UI::ToggleState>::Bind<&EnableOnToggle::Refresh>(this));
    }
}

void EnableOnToggle::Refresh(UI::ToggleState state) {
    Engine::UI::CanvasGroup* target = group.Get();
    if (target == nullptr) {
        return;
    }
    // A state that is neither On nor Off gives alpha 0, whether reversed or not.
    const bool shown =
        (state == UI::ToggleState::On && !reversed) || (state == UI::ToggleState::Off && reversed);
    target->SetAlpha(shown ? 1.0f : 0.0f);
}

} // namespace Vorn::Game::Menu
