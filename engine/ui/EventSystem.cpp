#include "engine/ui/EventSystem.h"

#include "engine/core/Find.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

namespace Engine::UI {

namespace {

// Two presses on the same object within this many seconds count as a double click.
constexpr float kDoubleClickTime = 0.3f;

bool Above(const RaycastResult& a, const RaycastResult& b) {
    if (a.module != b.module) {
        if (a.sortTier != b.sortTier) {
            return a.sortTier > b.sortTier;
        }
        if (a.cameraDepth != b.cameraDepth) {
            return a.cameraDepth > b.cameraDepth;
        }
        if (a.sortingOrder != b.sortingOrder) {
            return a.sortingOrder > b.sortingOrder;
        }
        if (a.renderOrder != b.renderOrder) {
            return a.renderOrder > b.renderOrder;
        }
    }
    if (a.depth != b.depth) {
        return a.depth > b.depth;
    }
    return a.distance < b.distance;
}

GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (a == nullptr || b == nullptr) {
        return nullptr;
    }
    for (Transform* t = a->transform(); t != nullptr; t = t->parent()) {
        if (b->transform() == t || b->transform()->IsChildOf(t)) {
            return t->gameObject();
        }
    }
    return nullptr;
}

} // namespace

EventSystem& EventSystem::operator=(const EventSystem& other) {
    Behaviour::operator=(other);
    dragThreshold_ = other.dragThreshold_;
    readsInput_ = other.readsInput_;
    return *this;
}

EventSystem* EventSystem::current() {
    EventSystem* found = nullptr;
    Detail::VisitObjectsOfType<EventSystem>(false, [&found](EventSystem* system) {
        if (system->enabled()) {
            found = system;
            return false;
        }
        return true;
    });
    return found;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    if (selected_.Get() == object) {
        return;
    }
    BaseEventData data;
    data.eventSystem = this;
    GameObject* old = selected_.Get();
    selected_ = object;
    ExecuteEvents::Execute<IDeselectHandler>(old, [&data](IDeselectHandler& h) { h.OnDeselect(data); });
    ExecuteEvents::Execute<ISelectHandler>(object, [&data](ISelectHandler& h) { h.OnSelect(data); });
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    for (GraphicRaycaster* raycaster : FindObjectsOfType<GraphicRaycaster>()) {
        if (raycaster->enabled()) {
            raycaster->Raycast(eventData, results);
        }
    }
    std::stable_sort(results.begin(), results.end(), Above);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* data = GetPointer(pointerId);
    return data != nullptr && data->pointerEnter.Get() != nullptr;
}

const PointerEventData* EventSystem::GetPointer(int pointerId) const {
    const auto found = pointers_.find(pointerId);
    return found != pointers_.end() ? &found->second : nullptr;
}

void EventSystem::ProcessPointer(int pointerId, const Vector2& position, bool pressed, bool released) {
    auto [entry, created] = pointers_.try_emplace(pointerId);
    PointerEventData& data = entry->second;
    if (created) {
        data.pointerId = pointerId;
        data.position = position;
        data.button = pointerId == kMouseRightPointerId    ? PointerEventData::InputButton::Right
                      : pointerId == kMouseMiddlePointerId ? PointerEventData::InputButton::Middle
                                                           : PointerEventData::InputButton::Left;
    }
    data.eventSystem = this;
    data.used = false;
    data.delta = position - data.position;
    data.position = position;
    std::vector<RaycastResult> results;
    RaycastAll(data, results);
    data.pointerCurrentRaycast = results.empty() ? RaycastResult{} : results.front();

    ProcessPress(data, pressed, released);
    const bool touch = pointerId != kMousePointerId;
    if (released && touch) {
        HandlePointerExitAndEnter(data, nullptr);
        pointers_.erase(pointerId);
        return;
    }
    HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.Get());
    if (!released) {
        ProcessDrag(data);
    }
}

void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released) {
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    if (pressed) {
        data.eligibleForClick = true;
        data.delta = Vector2::zero;
        data.dragging = false;
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;

        if (ExecuteEvents::GetEventHandler<ISelectHandler>(over) != selected_.Get()) {
            SetSelectedGameObject(nullptr);
        }
        HandlePointerExitAndEnter(data, over);

        GameObject* pressedObject = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            over, [&data](IPointerDownHandler& h) { h.OnPointerDown(data); });
        GameObject* clickObject = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        if (pressedObject == nullptr) {
            pressedObject = clickObject;
        }
        const float now = Time::unscaledTime();
        if (pressedObject != nullptr && pressedObject == data.lastPress.Get() &&
            now - data.clickTime < kDoubleClickTime) {
            ++data.clickCount;
        } else {
            data.clickCount = 1;
        }
        data.clickTime = now;
        data.pointerPress = pressedObject;
        data.rawPointerPress = over;
        data.pointerClick = clickObject;
        data.lastPress = pressedObject;

        data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            data.pointerDrag.Get(),
            [&data](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    }
    if (released) {
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(),
                                                  [&data](IPointerUpHandler& h) { h.OnPointerUp(data); });
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        if (data.eligibleForClick && clickHandler != nullptr && clickHandler == data.pointerClick.Get()) {
            ExecuteEvents::Execute<IPointerClickHandler>(
                clickHandler, [&data](IPointerClickHandler& h) { h.OnPointerClick(data); });
        } else if (data.pointerDrag && data.dragging) {
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&data](IDropHandler& h) { h.OnDrop(data); });
        }
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
        data.pointerClick.Reset();
        if (data.pointerDrag && data.dragging) {
            ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(),
                                                    [&data](IEndDragHandler& h) { h.OnEndDrag(data); });
        }
        data.dragging = false;
        data.pointerDrag.Reset();
    }
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    if (!data.IsPointerMoving() || !data.pointerDrag) {
        return;
    }
    if (!data.dragging) {
        const float threshold = static_cast<float>(dragThreshold_);
        if (!data.useDragThreshold ||
            (data.position - data.pressPosition).SqrMagnitude() >= threshold * threshold) {
            ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag.Get(),
                                                      [&data](IBeginDragHandler& h) { h.OnBeginDrag(data); });
            data.dragging = true;
        }
    }
    if (data.dragging) {
        if (data.pointerPress.Get() != data.pointerDrag.Get()) {
            ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(),
                                                      [&data](IPointerUpHandler& h) { h.OnPointerUp(data); });
            data.eligibleForClick = false;
            data.pointerPress.Reset();
            data.rawPointerPress.Reset();
        }
        ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.Get(),
                                             [&data](IDragHandler& h) { h.OnDrag(data); });
    }
}

void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
    GameObject* old = data.pointerEnter.Get();
    if (old == newEnter) {
        return;
    }
    GameObject* root = CommonRoot(old, newEnter);
    for (Transform* t = old != nullptr ? old->transform() : nullptr; t != nullptr; t = t->parent()) {
        if (root != nullptr && t == root->transform()) {
            break;
        }
        ExecuteEvents::Execute<IPointerExitHandler>(
            t->gameObject(), [&data](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
    data.pointerEnter = newEnter;
    for (Transform* t = newEnter != nullptr ? newEnter->transform() : nullptr; t != nullptr;
         t = t->parent()) {
        if (root != nullptr && t == root->transform()) {
            break;
        }
        ExecuteEvents::Execute<IPointerEnterHandler>(
            t->gameObject(), [&data](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    }
}

void EventSystem::Submit() {
    BaseEventData data;
    data.eventSystem = this;
    ExecuteEvents::Execute<ISubmitHandler>(selected_.Get(), [&data](ISubmitHandler& h) { h.OnSubmit(data); });
}

void EventSystem::Cancel() {
    BaseEventData data;
    data.eventSystem = this;
    ExecuteEvents::Execute<ICancelHandler>(selected_.Get(), [&data](ICancelHandler& h) { h.OnCancel(data); });
    onCancel_.Invoke();
}

void EventSystem::Update() {
    if (!readsInput_) {
        return;
    }
    if (Input::touchCount() > 0) {
        for (const Touch& touch : Input::touches()) {
            const bool pressed = touch.phase == TouchPhase::Began;
            const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
            ProcessPointer(touch.fingerId, touch.position, pressed, released);
        }
    } else if (Input::mousePresent()) {
        const Vector3 mouse = Input::mousePosition();
        ProcessPointer(kMousePointerId, {mouse.x, mouse.y}, Input::GetMouseButtonDown(0),
                       Input::GetMouseButtonUp(0));
    }
    if (Input::GetKeyDown(KeyCode::Return)) {
        Submit();
    }
    if (Input::GetKeyDown(KeyCode::Escape)) {
        Cancel();
    }
}

} // namespace Engine::UI
