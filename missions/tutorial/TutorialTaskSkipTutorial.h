#pragma once
// The tutorial's skip button: hidden for the first seconds of game time, then drawn above the match HUD;
// a tap asks for confirmation in the main popup (or skips at once without one). Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "ui/localization/LocalizedKey.h"

namespace Vorn::UI {
class UIButton;
}

namespace Vorn::Gameplay::Tutorial {

class TutorialTaskSkipTutorial : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.Tutorial.TutorialTaskSkipTutorial")
public:
    static inline const UI::LocalizedKey SkipTutorialText{"#confirm_skip_tutorial"};
    static inline const UI::LocalizedKey SkipText{"Skip"};

    Engine::Ref<UI::UIButton> tutorialSkipButton;
    /// Seconds of game time before the button shows.
    float enableSkippingDelay = 20.0f;

    TutorialTaskSkipTutorial& operator=(const TutorialTaskSkipTutorial& other);
    static const Engine::FieldTable& DesignerFields();

    /// The button's handler.
    void OnSkipTutorialClicked();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool bound_ = false;
};

} // namespace Vorn::Gameplay::Tutorial
