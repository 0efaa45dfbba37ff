#pragma once
// Components that pass one kind of UI pointer event on, unchanged, to a target handler of the same kind
// (the orbit camera attaches them to the UI elements it turns from). Without a target, or once a target
// component is destroyed, the events are ignored. Called by the UI event system on the main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace Vorn::OrbitCameraExtension {

namespace Detail {
/// The target of a redirect: a component is held weakly (and remapped in copies); any other handler by
/// pointer, which its owner keeps alive.
template <class Handler>
class RedirectTarget {
public:
    Handler* Get() const {
        if (component_.IsDestroyed()) {
            return nullptr;
        }
        if (Engine::Component* component = component_.Get()) {
            return dynamic_cast<Handler*>(component);
        }
        return plain_;
    }
    void Set(Handler* target) {
        auto* component = dynamic_cast<Engine::Component*>(target);
        component_ = component;
        plain_ = component == nullptr ? target : nullptr;
    }

private:
    Engine::Ref<Engine::Component> component_;
    Handler* plain_ = nullptr;
};

template <class Self, class Handler>
class Redirect : public Engine::Behaviour, public Handler {
public:
    Handler* Target() const { return target_.Get(); }
    void SetTarget(Handler* target) { target_.Set(target); }

    /// Adds the redirect to `go` with `target` as its target.
    static Self* Create(Engine::GameObject* go, Handler* target) {
        Self* redirect = go->AddComponent<Self>();
        redirect->SetTarget(target);
        return redirect;
    }

private:
    RedirectTarget<Handler> target_;
};
} // namespace Detail

class RedirectOnPointerDownEvent
    : public Detail::Redirect<RedirectOnPointerDownEvent, Engine::UI::IPointerDownHandler> {
    ENGINE_TYPE("Vorn.OrbitCameraExtension.RedirectOnPointerDownEvent")
public:
    void OnPointerDown(Engine::UI::PointerEventData& eventData) override {
        if (auto* target = Target()) {
            target->OnPointerDown(eventData);
        }
    }
};

class RedirectOnPointerUpEvent
    : public Detail::Redirect<RedirectOnPointerUpEvent, Engine::UI::IPointerUpHandler> {
    ENGINE_TYPE("Vorn.OrbitCameraExtension.RedirectOnPointerUpEvent")
public:
    void OnPointerUp(Engine::UI::PointerEventData& eventData) override {
        if (auto* target = Target()) {
            target->OnPointerUp(eventData);
        }
    }
};

class RedirectOnDragEvent : public Detail::Redirect<RedirectOnDragEvent, Engine::UI::IDragHandler> {
    ENGINE_TYPE("Vorn.OrbitCameraExtension.RedirectOnDragEvent")
public:
    void OnDrag(Engine::UI::PointerEventData& eventData) override {
        if (auto* target = Target()) {
            target->OnDrag(eventData);
        }
    }
};

class RedirectOnEndDragEvent : public Detail::Redirect<RedirectOnEndDragEvent, Engine::UI::IEndDragHandler> {
    ENGINE_TYPE("Vorn.OrbitCameraExtension.RedirectOnEndDragEvent")
public:
    void OnEndDrag(Engine::UI::PointerEventData& eventData) override {
        if (auto* target = Target()) {
            target->OnEndDrag(eventData);
        }
    }
};

} // namespace Vorn::OrbitCameraExtension
