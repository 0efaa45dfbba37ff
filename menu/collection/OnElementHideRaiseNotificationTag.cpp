/*
 * Passes the hiding of one screen element on as clicks on a list of notification tags. Awake adds
 * OnHide to the element's hide event and OnDestroy takes it off again; without an element neither
 * does anything.
 */
#include "menu/collection/OnElementHideRaiseNotificationTag.h"

#include "ui/NotificationTagManager.h"

namespace Vorn::Game::Menu {

const Engine::FieldTable& OnElementHideRaiseNotificationTag::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("uiElement", &OnElementHideRaiseNotificationTag::uiElement)
            .Field("onHideRaiseTags", &OnElementHideRaiseNotificationTag::onHideRaiseTags);
    return table;
}

void OnElementHideRaiseNotificationTag::Awake() {
    if (UI::UIElement* element = uiElement.Get()) {
        element->onHideEvents.Add(Engine::Action<>::Bind<&OnElementHideRaiseNotificationTag::OnHide>(this));
    }
}

void OnElementHideRaiseNotificationTag::OnDestroy() {
    if (UI::UIElement* element = uiElement.Get()) {
        element->onHideEvents.Remove(
            Engine::Action<>::Bind<&OnElementHideRaiseNotificationTag::OnHide>(this));
    }
}

// Raises the tags in list order. NewlyUnlockedLabelManager, which listens for clicks, then forgets
// the new items of each matching category.
void OnElementHideRaiseNotificationTag::OnHide() {
    for (UI::NotificationTag tag : onHideRaiseTags) {
        UI::NotificationTagManager::RaiseOnClicked(tag);
    }
}

} // namespace Vorn::Game::Menu
