/*
 * Declares a component set up with a screen element and a list of tags, which it raises as clicked
 * when the element hides. It holds no state beyond these two fields.
 */
#pragma once
// Leaving a screen "clicks" its badges, so that the category's new items count as seen.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "ui/NotificationTag.h"
#include "ui/UIElement.h"

#include <vector>

namespace Vorn::Game::Menu {

class OnElementHideRaiseNotificationTag : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Menu.OnElementHideRaiseNotificationTag")
public:
    Engine::Ref<UI::UIElement> uiElement;
    // An empty list makes hiding the element do nothing here.
    std::vector<UI::NotificationTag> onHideRaiseTags;

    OnElementHideRaiseNotificationTag() = default;
    // Copies the settings only; the subscription to the hide event is made in Awake.
    OnElementHideRaiseNotificationTag& operator=(const OnElementHideRaiseNotificationTag& other) {
        Engine::Behaviour::operator=(other);
        uiElement = other.uiElement;
        onHideRaiseTags = other.onHideRaiseTags;
        return *this;
    }

    void OnHide();

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Vorn::Game::Menu
