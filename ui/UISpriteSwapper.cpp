/*
 * Swaps an image's sprite by index and can follow a Clickable found on its own object. Awake
 * subscribes two handlers that call SwapSprite with 0 or 1, and OnDestroy takes them off again.
 * The sprites must be in the list before Awake, because the subscription is decided there once.
 */
#include "ui/UISpriteSwapper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <string>

namespace Vorn::UI {

const Engine::FieldTable& UISpriteSwapper::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("swapImage", &UISpriteSwapper::swapImage);
    return table;
}

void UISpriteSwapper::Awake() {
    Clickable* control = GetComponent<Clickable>();
    if (control == nullptr || sprites.size() != 2) {
        return;
    }
    // Stored only after the checks pass, so OnDestroy has nothing to remove where nothing was
    // subscribed.
    clickable_ = control;
    control->onInteractable.Add(Engine::Action<>::Bind<&UISpriteSwapper::OnInteractable>(this));
    control->onUninteractable.Add(Engine::Action<>::Bind<&UISpriteSwapper::OnUninteractable>(this));
}

void UISpriteSwapper::OnDestroy() {
    if (Clickable* control = clickable_.Get()) {
        // Left subscribed, the handlers would let a control that outlives this component call into
        // it.
        control->onInteractable.Remove(Engine::Action<>::Bind<&UISpriteSwapper::OnInteractable>(this));
        control->onUninteractable.Remove(Engine::Action<>::Bind<&UISpriteSwapper::OnUninteractable>(this));
    }
}

void UISpriteSwapper::SwapSprite(int idx) {
    if (idx < 0 || static_cast<std::size_t>(idx) >= sprites.size()) {
        Engine::Debug::LogError("UISpriteSwapper: no sprite " + std::to_string(idx) + " on " +
                                gameObject()->name());
        return;
    }
    Engine::UI::Image* image = swapImage.Get();
    // Compared first, so that asking for the sprite already shown does not set the image again.
    if (image != nullptr && image->sprite() != sprites[static_cast<std::size_t>(idx)]) {
        image->SetSprite(sprites[static_cast<std::size_t>(idx)]);
    }
}

} // namespace Vorn::UI
