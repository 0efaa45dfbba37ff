#pragma once
// Fades a group of UI elements in or out with a toggle's state (alpha only; interactivity is left alone).

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/ControlTypes.h"
#include "ui/UIToggle.h"

namespace Vorn::Game::Menu {

class EnableOnToggle : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Menu.EnableOnToggle")
public:
    /// When unset, the nearest toggle among the parents.
    Engine::Ref<UI::UIToggle> toggle;
    Engine::Ref<Engine::UI::CanvasGroup> group;
    bool reversed = false;

    EnableOnToggle() = default;

    /// The toggle's listener: opaque when On (Off when reversed), transparent otherwise.
    void Refresh(UI::ToggleState state);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool subscribed_ = false;
};

} // namespace Vorn::Game::Menu
