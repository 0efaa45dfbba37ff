#pragma once
// Pointer and navigation events of its object as engine events, for code that listens instead of
// deriving from the handler interfaces.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace Engine::UI {

class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public ISubmitHandler,
                     public ICancelHandler {
    ENGINE_TYPE("Engine.UI.EventTrigger")
public:
    using PointerEvent = Event<PointerEventData*>;
    using NavigationEvent = Event<BaseEventData*>;

    EventTrigger() = default;
    /// Copies carry no listeners.
    EventTrigger& operator=(const EventTrigger& other) {
        Behaviour::operator=(other);
        return *this;
    }

    PointerEvent& onPointerEnter() { return enter_; }
    PointerEvent& onPointerExit() { return exit_; }
    PointerEvent& onPointerDown() { return down_; }
    PointerEvent& onPointerUp() { return up_; }
    PointerEvent& onPointerClick() { return click_; }
    PointerEvent& onInitializePotentialDrag() { return potentialDrag_; }
    PointerEvent& onBeginDrag() { return beginDrag_; }
    PointerEvent& onDrag() { return drag_; }
    PointerEvent& onEndDrag() { return endDrag_; }
    PointerEvent& onDrop() { return drop_; }
    PointerEvent& onScroll() { return scroll_; }
    NavigationEvent& onSelect() { return select_; }
    NavigationEvent& onDeselect() { return deselect_; }
    NavigationEvent& onSubmit() { return submit_; }
    NavigationEvent& onCancel() { return cancel_; }

    void OnPointerEnter(PointerEventData& e) override { enter_.Invoke(&e); }
    void OnPointerExit(PointerEventData& e) override { exit_.Invoke(&e); }
    void OnPointerDown(PointerEventData& e) override { down_.Invoke(&e); }
    void OnPointerUp(PointerEventData& e) override { up_.Invoke(&e); }
    void OnPointerClick(PointerEventData& e) override { click_.Invoke(&e); }
    void OnInitializePotentialDrag(PointerEventData& e) override { potentialDrag_.Invoke(&e); }
    void OnBeginDrag(PointerEventData& e) override { beginDrag_.Invoke(&e); }
    void OnDrag(PointerEventData& e) override { drag_.Invoke(&e); }
    void OnEndDrag(PointerEventData& e) override { endDrag_.Invoke(&e); }
    void OnDrop(PointerEventData& e) override { drop_.Invoke(&e); }
    void OnScroll(PointerEventData& e) override { scroll_.Invoke(&e); }
    void OnSelect(BaseEventData& e) override { select_.Invoke(&e); }
    void OnDeselect(BaseEventData& e) override { deselect_.Invoke(&e); }
    void OnSubmit(BaseEventData& e) override { submit_.Invoke(&e); }
    void OnCancel(BaseEventData& e) override { cancel_.Invoke(&e); }

private:
    PointerEvent enter_, exit_, down_, up_, click_, potentialDrag_, beginDrag_, drag_, endDrag_, drop_,
        scroll_;
    NavigationEvent select_, deselect_, submit_, cancel_;
};

} // namespace Engine::UI
