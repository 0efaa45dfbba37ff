/*
 * Ties the material to the Clickable on the same object: Awake finds it, subscribes to both of its
 * interactability events and applies the current state, and OnDestroy unsubscribes.
 */
#include "ui/UIUnclickableMaterialSwapper.h"

#include "engine/core/GameObject.h"

namespace Vorn::UI {

void UIUnclickableMaterialSwapper::Awake() {
    clickable = GetComponent<Clickable>();
    Clickable* target = clickable.Get();
    // Without a Clickable nothing is subscribed, and the empty reference makes OnDestroy skip its
    // part too.
    if (target == nullptr) {
        return;
    }
    target->onInteractable.Add(Engine::Action<>::Bind<&UIUnclickableMaterialSwapper::OnInteractable>(this));
    target->onUninteractable.Add(
        Engine::Action<>::Bind<&UIUnclickableMaterialSwapper::OnUninteractable>(this));
    // The subscription covers later changes only, so the present state is applied by hand.
    if (target->Interactable()) {
        OnInteractable();
    } else {
        OnUninteractable();
    }
}

void UIUnclickableMaterialSwapper::OnDestroy() {
    if (Clickable* target = clickable.Get()) {
        target->onInteractable.Remove(
            Engine::Action<>::Bind<&UIUnclickableMaterialSwapper::OnInteractable>(this));
        target->onUninteractable.Remove(
            Engine::Action<>::Bind<&UIUnclickableMaterialSwapper::OnUninteractable>(this));
    }
}

} // namespace Vorn::UI
