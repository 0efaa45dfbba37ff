/*
 * Recolours a notification's extra images and undoes it again: Awake records each image's colour,
 * SetElementColor paints over it and Clear puts the recorded one back. Images and colours are
 * paired by index alone.
 */
#include "presentation/hud/ExtendedUINotification.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Vorn::Gameplay::Hud {

const Engine::FieldTable& ExtendedUINotification::DesignerFields() {
    static const auto table = Engine::FieldTable(&UINotification::DesignerFields())
                                  .Field("graphicElements", &ExtendedUINotification::graphicElements);
    return table;
}

ExtendedUINotification& ExtendedUINotification::operator=(const ExtendedUINotification& other) {
    UINotification::operator=(other);
    graphicElements = other.graphicElements;
    return *this;
}

void ExtendedUINotification::Awake() {
    UINotification::Awake();
    defaultGraphicColors_.clear();
    for (const auto& element : graphicElements) {
        // An empty reference still takes a slot (white), so that the colours after it keep the
        // index of their image.
        defaultGraphicColors_.push_back(element.Get() != nullptr ? element->color() : Engine::Color::white);
    }
}

void ExtendedUINotification::Clear() {
    // Bounded by both lists: before Awake has recorded anything, or for images added after it,
    // there is no colour to give back and the image is left as it is.
    for (std::size_t i = 0; i < graphicElements.size() && i < defaultGraphicColors_.size(); ++i) {
        if (Engine::UI::Image* image = graphicElements[i].Get()) {
            image->SetColor(defaultGraphicColors_[i]);
        }
    }
    UINotification::Clear();
}

ExtendedUINotification& ExtendedUINotification::SetElementColor(const Engine::Color& color, int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < graphicElements.size()) {
        if (Engine::UI::Image* image = graphicElements[static_cast<std::size_t>(index)].Get()) {
            image->SetColor(color);
            image->gameObject()->SetActive(true);
        }
    }
    return *this;
}

} // namespace Vorn::Gameplay::Hud
