/*
 * Eases the tutorial highlight towards a step's control and size, and can press a control when the
 * step ends. The step holds only settings; the position and size being eased live in the manager,
 * so each OnUpdate continues from where the last one left them.
 */
#include "missions/ftue/UITutorialStep.h"

#include "engine/core/Transform.h"
#include "missions/ftue/UITutorialManager.h"

namespace Vorn::Gameplay::FTUE {

const Engine::EnumTable& DescribeEnum(StepCallback) {
    // The numbers are written out by hand and must stay equal to the enumerators' values.
    static const Engine::EnumTable table{{{"None", 0}, {"UIClick", 1}}, false};
    return table;
}

void UITutorialStep::OnUpdate(UITutorialManager& manager) const {
    if (const Engine::UI::RectTransform* target = position.Get()) {
        // The goal is read anew on each call, so a moving control is followed. With x at 0 and the
        // goal at 100, two calls give 7 and then 13.51.
        const Engine::Vector3 current = manager.CirclePosition();
        const Engine::Vector3 goal = target->transform()->position();
        // The control's own depth is not followed: only the offset moves the highlight in depth.
        manager.SetCirclePosition({current.x + (goal.x + positionOffset.x - current.x) * EaseFactor,
                                   current.y + (goal.y + positionOffset.y - current.y) * EaseFactor,
                                   current.z + positionOffset.z * EaseFactor});
    }
    // This runs even without a control to highlight. Radius is the target for both width and
    // height: from 300 towards 100, one call gives 286.
    const Engine::Vector2 size = manager.CircleSize();
    manager.SetCircleSize({size.x + (radius - size.x) * EaseFactor, size.y + (radius - size.y) * EaseFactor});
}

void UITutorialStep::OnFinished() const {
    if (callback == StepCallback::UIClick) {
        // An empty target ends the step without a press.
        if (UI::Clickable* target = uiClickTarget.Get()) {
            target->Press();
        }
    }
}

const Engine::FieldTable& UITutorialStep::DesignerFields() {
    using S = UITutorialStep;
    static const Engine::FieldTable table = Engine::FieldTable()
                                                .Field("delay", &S::delay)
                                                .Field("position", &S::position)
                                                .Field("radius", &S::radius)
                                                .Field("positionOffset", &S::positionOffset)
                                                .Field("callback", &S::callback)
                                                .Field("uiClickTarget", &S::uiClickTarget);
    return table;
}

} // namespace Vorn::Gameplay::FTUE
