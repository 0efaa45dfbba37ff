#pragma once
// A countdown bar on a bonus offer: each time the offer shows the bar runs from the title's timer length to
// 0 and then closes the offer; a cancel button stops the countdown and leaves the offer open. A timer
// outside 0..1000 s gives no countdown. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "ui/UIButton.h"
#include "ui/UIElementBase.h"
#include "ui/UIExtendedSlider.h"

#include <vector>

namespace Vorn::Game::Menu {

class UIClaimBonusTimer : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Menu.UIClaimBonusTimer")
public:
    static constexpr float MaxDuration = 1000.0f;

    Engine::Ref<UI::UIElementBase> uiElement;
    Engine::Ref<UI::UIExtendedSlider> timeSlider;
    std::vector<Engine::Ref<UI::UIButton>> cancelButtons;
    float duration = 6.0f;

    UIClaimBonusTimer() = default;
    UIClaimBonusTimer& operator=(const UIClaimBonusTimer& other);

    void OnShow();
    void OnHide();
    void OnMinValueReached();
    void Cancel();

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetBarShown(bool shown);
};

} // namespace Vorn::Game::Menu
