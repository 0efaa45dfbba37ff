#pragma once
// One pointer (the mouse, id -1, or a finger, by its id) as the event system tracks it between frames.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/RaycastResult.h"

#include <cstdint>

namespace Engine {
class Camera;
}

namespace Engine::UI {

struct PointerEventData : BaseEventData {
    enum class InputButton : std::int32_t { Left = 0, Right = 1, Middle = 2 };

    int pointerId = -1;
    InputButton button = InputButton::Left;
    /// Screen pixels from the bottom-left corner.
    Vector2 position;
    /// Movement since the last update of this pointer.
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    /// The object under the pointer that received enter.
    Ref<GameObject> pointerEnter;
    /// The object that received pointer down (or would take the click).
    Ref<GameObject> pointerPress;
    /// The object the pointer went down on, whether it handled it or not.
    Ref<GameObject> rawPointerPress;
    /// The click handler found at press time.
    Ref<GameObject> pointerClick;
    Ref<GameObject> pointerDrag;
    Ref<GameObject> lastPress;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0.0f;

    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
    /// The camera the pointer's current object is seen through (null for overlay canvases).
    const Camera* enterEventCamera() const;
    const Camera* pressEventCamera() const;
};

} // namespace Engine::UI
