/*
 * Shows or hides an object by comparing its own position with a target's on one axis. Start finds
 * the canvas group, subscribes to the scroll view and draws the first state; from then on each
 * scroll change runs Refresh, until OnDestroy unsubscribes.
 */
#include "progression/trophyroad/TrophyRoadOffscreenTarget.h"

#include "engine/core/GameObject.h"

namespace Vorn::Game::Menu {

// The unnamed argument only selects the overload. The numbers must match the values of
// DisplayWhen.
const Engine::EnumTable& DescribeEnum(DisplayWhen) {
    static const Engine::EnumTable table{
        {{"TargetIsOnLeft", 0}, {"TargetIsOnRight", 1}, {"TargetIsOnTop", 2}, {"TargetIsOnBottom", 3}}};
    return table;
}

TrophyRoadOffscreenTarget& TrophyRoadOffscreenTarget::operator=(const TrophyRoadOffscreenTarget& other) {
    Engine::Behaviour::operator=(other);
    displayWhen = other.displayWhen;
    scrollRect = other.scrollRect;
    target = other.target;
    return *this;
}

const Engine::FieldTable& TrophyRoadOffscreenTarget::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("displayWhen", &TrophyRoadOffscreenTarget::displayWhen)
                                  .Field("scrollRect", &TrophyRoadOffscreenTarget::scrollRect)
                                  .Field("target", &TrophyRoadOffscreenTarget::target);
    return table;
}

void TrophyRoadOffscreenTarget::Start() {
    canvasGroup_ = gameObject()->GetComponent<Engine::UI::CanvasGroup>();
    if (Engine::UI::ScrollRect* scroll = scrollRect.Get()) {
        scroll->onValueChanged().Add(
            Engine::Action<Engine::Vector2>::Bind<&TrophyRoadOffscreenTarget::Refresh>(this));
        // Remembers that the listener was added, so OnDestroy removes only what Start subscribed.
        listening_ = true;
    }
    Refresh(Engine::Vector2());
}

void TrophyRoadOffscreenTarget::OnDestroy() {
    if (Engine::UI::ScrollRect* scroll = scrollRect.Get(); scroll != nullptr && listening_) {
        scroll->onValueChanged().Remove(
            Engine::Action<Engine::Vector2>::Bind<&TrophyRoadOffscreenTarget::Refresh>(this));
    }
}

// The comparisons are strict: with TargetIsOnLeft and an own x of 100, a target at 40 shows the
// object and one at exactly 100 hides it. Without a canvas group or target the state stays as it
// was.
void TrophyRoadOffscreenTarget::Refresh(Engine::Vector2 /*position*/) {
    Engine::UI::CanvasGroup* group = canvasGroup_.Get();
    const Engine::Transform* other = target.Get();
    if (group == nullptr || other == nullptr) {
        return;
    }
    const Engine::Vector3 theirs = other->position();
    const Engine::Vector3 own = transform()->position();
    switch (displayWhen) {
    case DisplayWhen::TargetIsOnLeft:
        group->SetInteractable(theirs.x < own.x);
        break;
    case DisplayWhen::TargetIsOnRight:
        group->SetInteractable(theirs.x > own.x);
        break;
    case DisplayWhen::TargetIsOnTop:
        group->SetInteractable(theirs.y > own.y);
        break;
    case DisplayWhen::TargetIsOnBottom:
        group->SetInteractable(theirs.y < own.y);
        break;
    }
    // Alpha follows the flag just set, so a hidden object takes no input either. The game object
    // itself stays active.
    group->SetAlpha(group->interactable() ? 1.0f : 0.0f);
}

} // namespace Vorn::Game::Menu
