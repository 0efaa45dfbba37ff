/*
 * Hides the skip button at start, brings it back after a delay, and ends the tutorial through
 * TutorialManager once the player agrees. Start binds the click handler and schedules the reveal;
 * OnDestroy unbinds it, with bound_ recording whether Start got that far. A tap leads to the free
 * function Skip, through the popup's button or directly when there is no main popup.
 */
#include "missions/tutorial/TutorialTaskSkipTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/core/TaskMaster.h"
#include "missions/tutorial/TutorialManager.h"
#include "presentation/hud/GameUI.h"
#include "ui/UIButton.h"
#include "ui/UIPopup.h"
#include "ui/localization/LoKeys.h"

namespace Vorn::Gameplay::Tutorial {
namespace {

// Needs no task object, so the popup can still call it after the task that opened the popup is
// gone.
void Skip() {
    if (TutorialManager* manager = TutorialManager::Inst()) {
        manager->Finish(true);
    } else {
        Engine::Debug::LogError("TutorialManager is null");
    }
}

} // namespace

// bound_ is left out: it tells whether this object's own handler sits on the button, which copying
// fields doesn't change.
TutorialTaskSkipTutorial& TutorialTaskSkipTutorial::operator=(const TutorialTaskSkipTutorial& other) {
    Behaviour::operator=(other);
    tutorialSkipButton = other.tutorialSkipButton;
    enableSkippingDelay = other.enableSkippingDelay;
    return *this;
}

const Engine::FieldTable& TutorialTaskSkipTutorial::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("tutorialSkipButton", &TutorialTaskSkipTutorial::tutorialSkipButton)
            .Field("enableSkippingDelay", &TutorialTaskSkipTutorial::enableSkippingDelay);
    return table;
}

void TutorialTaskSkipTutorial::Start() {
    UI::UIButton* button = tutorialSkipButton.Get();
    if (button == nullptr) {
        Engine::Debug::LogError("The tutorial has no skip button");
        return;
    }
    button->onClickEvent.Add(Engine::Action<>::Bind<&TutorialTaskSkipTutorial::OnSkipTutorialClicked>(this));
    bound_ = true;
    button->gameObject()->SetActive(false);
    // The delayed call captures a Ref and not `this`: button and task may both be destroyed during
    // the wait, and the Ref is tested before use.
    const Engine::Ref<UI::UIButton> shown(button);
    SharedUtility::TaskMaster::AddDelayed(
        [shown] {
            if (shown) {
                shown->gameObject()->SetActive(true);
            }
        },
        enableSkippingDelay);
    // Drawn above the HUD.
    if (Hud::GameUI* ui = Hud::GameUI::HasInstanceCheck() ? Hud::GameUI::Inst() : nullptr) {
        button->transform()->SetParent(ui->transform(), false);
        button->transform()->SetAsLastSibling();
    }
}

void TutorialTaskSkipTutorial::OnDestroy() {
    if (UI::UIButton* button = tutorialSkipButton.Get(); button != nullptr && bound_) {
        // Names the same method and object as the Add in Start, so that this task's handler is the
        // one removed.
        button->onClickEvent.Remove(
            Engine::Action<>::Bind<&TutorialTaskSkipTutorial::OnSkipTutorialClicked>(this));
    }
    bound_ = false;
}

void TutorialTaskSkipTutorial::OnSkipTutorialClicked() {
    UI::UIPopup* popup = UI::UIPopup::Main();
    if (popup == nullptr) {
        Skip();
        return;
    }
    // The popup is read at normal speed, also when a fight had slowed the game.
    Engine::Time::SetTimeScale(1.0f);
    // Cancel and the close buttons get empty actions; Skip runs only from the second button.
    popup->Clear()
        .AddText(SkipTutorialText)
        .AddButton(UI::LoKeys::Cancel, {}, UI::ButtonStyle::Default, true)
        .AddButton(SkipText, Engine::Action<>(&Skip), UI::ButtonStyle::Default, true)
        .AddCloseButtons({})
        .Open();
}

} // namespace Vorn::Gameplay::Tutorial
