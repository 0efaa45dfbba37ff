/*
 * Hides menu elements and shows a clickable placeholder in their place that tells the player how
 * to unlock them. SetActivity is the entry point: it switches the element itself, then shows,
 * hides or first creates the matching placeholder. The pairs are kept in `elements_`, so hiding an
 * element again reuses its placeholder, and OnDestroy removes the ones created.
 */
#include "missions/ftue/FTUEDisableElements.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "ui/UIPopup.h"

#include <algorithm>

namespace Vorn::Gameplay::FTUE {

FTUEDisableElements& FTUEDisableElements::operator=(const FTUEDisableElements& other) {
    // Only the designer's settings are copied. Sharing `elements_` would leave two components
    // destroying the same placeholders.
    disabledElementTemplate = other.disabledElementTemplate;
    skipButtonCreation = other.skipButtonCreation;
    return *this;
}

const Engine::FieldTable& FTUEDisableElements::DesignerFields() {
    using D = FTUEDisableElements;
    static const Engine::FieldTable table = Engine::FieldTable()
                                                .Field("disabledElementTemplate", &D::disabledElementTemplate)
                                                .Field("skipButtonCreation", &D::skipButtonCreation);
    return table;
}

bool FTUEDisableElements::Skips(const Engine::UI::RectTransform* element) const {
    return std::any_of(skipButtonCreation.begin(), skipButtonCreation.end(),
                       [element](const auto& skipped) { return skipped.Get() == element; });
}

UI::UIButton* FTUEDisableElements::PlaceholderOf(const Engine::UI::RectTransform* element) const {
    for (const auto& [hidden, placeholder] : elements_) {
        if (hidden.Get() == element) {
            return placeholder.Get();
        }
    }
    return nullptr;
}

void FTUEDisableElements::SetActivity(Engine::UI::RectTransform* element, bool active) {
    if (element == nullptr) {
        return;
    }
    element->gameObject()->SetActive(active);
    // Elements on the skip list are still shown and hidden, just without a placeholder.
    if (Skips(element)) {
        return;
    }
    UI::UIButton* placeholder = PlaceholderOf(element);
    if (active) {
        if (placeholder != nullptr) {
            placeholder->gameObject()->SetActive(false);
        }
        return;
    }
    // Created at the first hide, so an element that is only ever shown never gets one.
    if (placeholder == nullptr) {
        placeholder = MakePlaceholder(element);
    }
    // Still null when no template is set; the element is then hidden and its place stays empty.
    if (placeholder != nullptr) {
        placeholder->gameObject()->SetActive(true);
    }
}

UI::UIButton* FTUEDisableElements::MakePlaceholder(Engine::UI::RectTransform* element) {
    const UI::UIButton* look = disabledElementTemplate.Get();
    if (look == nullptr) {
        Engine::Debug::LogError("FTUEDisableElements: no disabledElementTemplate for the hidden elements");
        return nullptr;
    }
    // Placed under the same parent as the element, because the anchors and offsets copied below
    // describe the same spot only relative to that parent.
    auto* placeholder = Engine::Instantiate(look, element->transform()->parent());
    if (auto* rect = placeholder->gameObject()->GetComponent<Engine::UI::RectTransform>()) {
        // The layout is copied once, at creation; a later move or resize of the element does not
        // reach the placeholder.
        rect->SetAnchors(element->anchorMin(), element->anchorMax());
        rect->SetPivot(element->pivot());
        rect->SetAnchoredPosition(element->anchoredPosition());
        rect->SetSizeDelta(element->sizeDelta());
    }
    // The handler is static and captures nothing, so a click does not depend on this component.
    placeholder->onClickEvent.Add(Engine::Action<>(&FTUEDisableElements::OnPlaceholderClicked));
    elements_.emplace_back(element, placeholder);
    return placeholder;
}

void FTUEDisableElements::OnPlaceholderClicked() {
    if (UI::UIPopup* notice = UI::UIPopup::Notification()) {
        notice->Clear().SetTitle(std::string(PlayPracticeMatchToUnlock)).Open();
    }
}

void FTUEDisableElements::OnDestroy() {
    for (auto& [hidden, placeholder] : elements_) {
        if (UI::UIButton* button = placeholder.Get()) {
            // The placeholders sit under the elements' parents, not under this component, so they
            // are destroyed explicitly. The whole game object goes, not just the button component;
            // a Ref that yields null is skipped.
            Engine::Object::Destroy(button->gameObject());
        }
    }
    elements_.clear();
}

} // namespace Vorn::Gameplay::FTUE
