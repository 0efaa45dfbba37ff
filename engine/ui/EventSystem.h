#pragma once
// Routes pointers and keys to the UI: each frame (in its Update, before other scripts) it reads the
// touches, or the mouse when there are none, and the Return and Escape keys; the same operations can be
// driven directly (tests, the desktop client).
//
// A pointer is ray-cast against every enabled GraphicRaycaster; the topmost graphic is the current
// object. Down goes to the nearest object up the hierarchy with a down handler (or else a click
// handler); up goes back to that object; a click is raised when the pointer comes up over the same
// click handler it went down on and has not been dragged. A pointer moved beyond the drag threshold
// begins a drag on the nearest drag handler: the press is then released without a click, and drag
// events follow with the movement. Submit and cancel go to the selected object; cancel (Escape, the back
// key) also raises onCancel.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

#include <map>
#include <vector>

namespace Engine::UI {

class EventSystem : public Behaviour {
    ENGINE_TYPE("Engine.UI.EventSystem")
public:
    static constexpr int ExecutionOrder = -1000;
    /// Ids of the mouse's left, right and middle buttons, each its own pointer (the events carry the
    /// button; Update reads the left one); fingers use their ids.
    static constexpr int kMousePointerId = -1;
    static constexpr int kMouseRightPointerId = -2;
    static constexpr int kMouseMiddlePointerId = -3;

    EventSystem() = default;
    EventSystem& operator=(const EventSystem& other);

    /// The first enabled event system on an active object, or null.
    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    /// Sends deselect to the old selection and select to the new one.
    void SetSelectedGameObject(GameObject* object);
    int pixelDragThreshold() const { return dragThreshold_; }
    void SetPixelDragThreshold(int pixels) { dragThreshold_ = pixels; }
    /// Whether Update reads the touches, mouse and keys.
    bool readsInput() const { return readsInput_; }
    void SetReadsInput(bool value) { readsInput_ = value; }

    /// Every graphic under the pointer, topmost first: overlay canvases above camera ones; then higher
    /// camera depth, higher sorting order, later canvas; within one canvas the later-drawn graphic.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    /// Whether the pointer is over a UI object as of its last update.
    bool IsPointerOverGameObject(int pointerId = kMousePointerId) const;
    /// The tracked state of a pointer, or null.
    const PointerEventData* GetPointer(int pointerId) const;

    /// One update of a pointer at `position`: pressed and/or released this update.
    void ProcessPointer(int pointerId, const Vector2& position, bool pressed, bool released);
    void PointerDown(const Vector2& position, int pointerId = kMousePointerId) {
        ProcessPointer(pointerId, position, true, false);
    }
    void PointerMove(const Vector2& position, int pointerId = kMousePointerId) {
        ProcessPointer(pointerId, position, false, false);
    }
    void PointerUp(const Vector2& position, int pointerId = kMousePointerId) {
        ProcessPointer(pointerId, position, false, true);
    }
    /// Down and up at one point.
    void Click(const Vector2& position, int pointerId = kMousePointerId) {
        PointerDown(position, pointerId);
        PointerUp(position, pointerId);
    }
    /// Submit on the selected object (Return).
    void Submit();
    /// Cancel on the selected object and onCancel (Escape, the back key).
    void Cancel();
    Event<>& onCancel() { return onCancel_; }

protected:
    void Update() override;

private:
    void ProcessPress(PointerEventData& data, bool pressed, bool released);
    void ProcessDrag(PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);

    Ref<GameObject> selected_;
    int dragThreshold_ = 10;
    bool readsInput_ = true;
    std::map<int, PointerEventData> pointers_;
    Event<> onCancel_;
};

} // namespace Engine::UI
