#pragma once
// A screen's reaction to gestures: navigation records and code-bound events, each run when a gesture of
// its chosen kinds arrives. Registers with the scene's gesture manager when created (none: it stays
// unregistered) and unregisters when destroyed.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "ui/GestureEvent.h"
#include "ui/NavigatioEvent.h"

#include <vector>

namespace Vorn::UI {

class UIElement;

struct NavigationGesture {
    GestureType when = GestureType::None;
    NavigatioEvent navigationEvent;

    static const Engine::FieldTable& DesignerFields();
};

struct EventGesture {
    GestureType when = GestureType::None;
    /// Bound in code.
    Engine::Event<> designerEvent;

    static const Engine::FieldTable& DesignerFields();
};

class UIGestureListener : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.UI.UIGestureListener")
public:
    std::vector<NavigationGesture> navigation;
    std::vector<EventGesture> eventGestures;
    /// Ignore gestures while the object is inactive or its element is not visible.
    bool triggerOnlyWhenObjectIsActive = true;
    /// The element on the same object, if any; fetched when the listener is created.
    Engine::Ref<UIElement> uiElement;

    UIGestureListener() = default;

    /// Runs every entry whose `when` holds all bits of the gesture's type, navigation first.
    void OnGestureEvent(const GestureEvent& gesture);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Vorn::UI
