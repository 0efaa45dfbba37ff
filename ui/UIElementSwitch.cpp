/*
 * Follows a set of canvas elements through their onShowEvents and keeps the index of the one whose
 * event came last. Awake subscribes, so the canvas must exist by then, and OnDestroy unsubscribes
 * with the stored handlers.
 */
#include "ui/UIElementSwitch.h"

#include "ui/UICanvas.h"

namespace Vorn::UI {

UIElementSwitch& UIElementSwitch::operator=(const UIElementSwitch& other) {
    Behaviour::operator=(other);
    elements = other.elements;
    selectedIdx = other.selectedIdx;
    return *this;
}

const Engine::FieldTable& UIElementSwitch::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("elements", &UIElementSwitch::elements)
                                  .Field("selectedIdx", &UIElementSwitch::selectedIdx);
    return table;
}

void UIElementSwitch::Awake() {
    UICanvas* canvas = UICanvas::Inst();
    if (canvas == nullptr) {
        return;
    }
    for (const auto& entry : elements) {
        UIElement* element = canvas->GetUIElementByID(entry.uiElement);
        if (element == nullptr) {
            continue;
        }
        // Copied by value, since the handler outlives this loop and the entry reference.
        const std::int32_t id = entry.uiElement;
        Engine::Action<> handler([this, id] { OnShow(id); });
        element->onShowEvents.Add(handler);
        // A lambda cannot be rebuilt for comparison as a bound method can, so the action is kept
        // for Remove.
        listeners_.push_back({element, handler});
    }
}

void UIElementSwitch::OnDestroy() {
    for (auto& listener : listeners_) {
        if (UIElement* element = listener.element.Get()) {
            element->onShowEvents.Remove(listener.handler);
        }
    }
    listeners_.clear();
}

void UIElementSwitch::OnShow(std::int32_t uiElementId) {
    for (std::size_t i = 0; i < elements.size(); ++i) {
        // The loop runs on after a match: with ids 5, 7, 5, a call with 5 records index 2. An
        // unknown id leaves the index alone.
        if (elements[i].uiElement == uiElementId) {
            selectedIdx = static_cast<std::int32_t>(i);
        }
    }
}

void UIElementSwitch::Show() const {
    if (elements.empty()) {
        return;
    }
    const std::size_t index = selectedIdx < 0 ? 0 : static_cast<std::size_t>(selectedIdx);
    // An index past the end shows nothing; with three entries, -1 shows entry 0 and 3 shows none.
    if (index < elements.size()) {
        elements[index].Show();
    }
}

} // namespace Vorn::UI
