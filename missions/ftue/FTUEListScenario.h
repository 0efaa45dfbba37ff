#pragma once
// A step that owns a list of menu elements to hide while it runs, and the hide and show routines the steps
// share: hiding goes through FTUEDisableElements (placeholders) and stops taps on the showcase figures,
// optionally hiding the team-member figures too; showing brings every element and figure back.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "missions/ftue/FTUEScenario.h"

#include <vector>

namespace Vorn::Gameplay::FTUE {

class FTUEListScenario : public FTUEScenario {
public:
    bool disableUIElements = true;
    std::vector<Engine::Ref<Engine::UI::RectTransform>> disableUI;

    /// When `owner` hides (its flag): every element of its list, the figures' taps and, with
    /// `hideTeamFigures`, the team-member figures.
    void HideUI(const FTUEListScenario& owner, bool hideTeamFigures) const;
    /// Every team-member figure re-checks its visibility and every element of this list shows.
    void ShowUI() override;

    static const Engine::FieldTable& DesignerFields();

protected:
    FTUEListScenario() = default;
    FTUEListScenario& operator=(const FTUEListScenario& other);

    /// The tutorial step's list, which most steps hide while they run; null without one.
    FTUEListScenario* TutorialList() const;
    /// Shows the tutorial step's list again.
    void ShowTutorialList() const;
};

/// A step without its own list: it hides and shows the tutorial step's list.
class FTUECommonListScenario : public FTUEScenario {
protected:
    FTUEListScenario* TutorialList() const;
    void ShowTutorialList() const;
};

} // namespace Vorn::Gameplay::FTUE
