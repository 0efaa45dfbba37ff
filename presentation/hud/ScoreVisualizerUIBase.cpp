/*
 * Gives a score widget its life cycle: Initialize subscribes to match status changes, and each
 * change goes to SelectStyle, which keeps, shows, hides or destroys the widget. Dispose takes the
 * subscription back and is reached from an outside call, from a style mismatch or from OnDestroy.
 * Because of these several routes, disposed_ lets the canvas clean-up run once per Initialize,
 * while the handler removal runs on every call.
 */
#include "presentation/hud/ScoreVisualizerUIBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "match/ModeEventsBase.h"
#include "match/ModeManagerBase.h"
#include "match/Teams.h"
#include "ui/UICanvas.h"
#include "ui/UIElement.h"

namespace Vorn::Gameplay {
const Engine::EnumTable& DescribeEnum(HUDScoreStyle);
}

namespace Vorn::Gameplay::Hud {
using BaseStatusHandler = Engine::Action<MatchStatus, MatchStatus>;

const Engine::FieldTable& ScoreVisualizerUIBase::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("style", &ScoreVisualizerUIBase::style);
    return table;
}

// disposed_ is left out of the copy, since it tracks this object's own life cycle.
ScoreVisualizerUIBase& ScoreVisualizerUIBase::operator=(const ScoreVisualizerUIBase& other) {
    Behaviour::operator=(other);
    style = other.style;
    return *this;
}

std::uint8_t ScoreVisualizerUIBase::TeamOf(std::uint8_t targetID,
                                           Character::TeamGraphics::ReferenceType reference) {
    return reference == Character::TeamGraphics::ReferenceType::Exact ? targetID
                                                                      : Teams::GetLocalizedIndex(targetID);
}

void ScoreVisualizerUIBase::Initialize() {
    disposed_ = false;
    // Binding a pointer to the virtual method makes an override run, so derived widgets need no
    // status subscription of their own. Remove has to name the same method and object.
    ModeEventsBase::OnMatchStatusChange.Add(
        BaseStatusHandler::Bind<&ScoreVisualizerUIBase::OnMatchStatusChange>(this));
}

void ScoreVisualizerUIBase::Dispose() {
    ModeEventsBase::OnMatchStatusChange.Remove(
        BaseStatusHandler::Bind<&ScoreVisualizerUIBase::OnMatchStatusChange>(this));
    if (!disposed_) {
        disposed_ = true;
        DropCanvasElementsUnder(*gameObject());
    }
}

void ScoreVisualizerUIBase::DropCanvasElementsUnder(const Engine::GameObject& root) {
    const Engine::Transform* under = root.transform();
    UI::UICanvas::RemoveUIElements(
        [under](const UI::UIElement& element) { return element.transform()->IsChildOf(under); });
}

void ScoreVisualizerUIBase::OnDestroy() {
    Dispose();
}

bool ScoreVisualizerUIBase::SelectStyle(MatchStatus status) {
    ModeManagerBase* mode = ModeManagerBase::Inst();
    if (status == MatchStatus::None || mode == nullptr || mode->GetGameplayMode() == GameplayMode::Practice) {
        return true;
    }
    if (mode->Settings().hudScoreStyle != style) {
        // Dispose is virtual, so a derived widget's handlers are unbound here too; the false
        // result tells the caller to leave the widget alone.
        Engine::Object::Destroy(gameObject());
        Dispose();
        return false;
    }
    if (status != MatchStatus::Finished) {
        gameObject()->SetActive(status == MatchStatus::Active);
    }
    return true;
}

void ScoreVisualizerUIBase::OnMatchStatusChange(MatchStatus /*oldStatus*/, MatchStatus status) {
    // A handler of a shared event: a failure here must not end the raise for the others.
    Engine::Debug::Guarded([&] { SelectStyle(status); });
}

} // namespace Vorn::Gameplay::Hud
