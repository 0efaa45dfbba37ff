#pragma once
// The scene's gesture recogniser: each frame its swipe module, then its tap module, read the input and
// hand each recognised gesture to the registered listeners (last registered first) and then to the
// static events. Menus subscribe to the static events directly. Main thread.
//
// The listener list and the static events are shared by all instances and emptied at every engine reset;
// the list is also emptied when a manager is destroyed.

#include "engine/core/ClassEvent.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "foundation/core/MonoSingleton.h"
#include "ui/GestureDetectorModule.h"
#include "ui/GestureEvent.h"
#include "ui/SwipeDetectorModule.h"

#include <vector>

namespace Vorn::UI {

class UIGestureListener;

class UIGestureManager : public SharedUtility::MonoSingleton<UIGestureManager> {
    ENGINE_TYPE("Vorn.UI.UIGestureManager")
public:
    /// Copied into the swipe module when the manager is created.
    bool detectSwipesOnlyOnRelease = true;
    /// Pixels for swipes; squared pixels for the largest movement a tap may have.
    float swipeMinThreshold = 20.0f;

    GestureDetectorModule gestureModule;
    SwipeDetectorModule swipeModule;

    /// In registration order; destroyed ones are dropped when a gesture is delivered.
    static inline std::vector<Engine::Ref<UIGestureListener>> Listeners;

    static inline Engine::ClassEvent<GestureEvent> OnAnyEvent;
    static inline Engine::ClassEvent<GestureEvent> OnTap;
    static inline Engine::ClassEvent<GestureEvent> OnLongTap;
    static inline Engine::ClassEvent<GestureEvent> OnBackButtonPressed;
    static inline Engine::ClassEvent<GestureEvent> OnSwipeUp;
    static inline Engine::ClassEvent<GestureEvent> OnSwipeDown;
    static inline Engine::ClassEvent<GestureEvent> OnSwipeLeft;
    static inline Engine::ClassEvent<GestureEvent> OnSwipeRight;

    UIGestureManager() = default;
    /// Copies the designer settings only: each copy sets up its own modules.
    UIGestureManager& operator=(const UIGestureManager& other);

    /// Appends, without looking for duplicates.
    static void RegisterListener(UIGestureListener* listener);
    /// Removes the first occurrence.
    static void UnregisterListener(UIGestureListener* listener);
    /// The listeners from the last to the first (an exception is logged and the walk goes on), then the
    /// event of the gesture's type, then OnAnyEvent (an exception ends that event's raise).
    static void RaiseOnGestureEvent(const GestureEvent& gesture);

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnAwake() override;
    void Update() override;
    void OnDestroy() override;
};

} // namespace Vorn::UI
