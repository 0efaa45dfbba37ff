/*
 * Adds two images to the inherited item view: SetTarget switches between glow and empty mark,
 * while Update eases the glow's alpha towards `glowAlpha`, which other code may change at any
 * time. Either image may be unset.
 */
#include "progression/wheelspin/WheelspinSlot.h"

#include "engine/core/GameObject.h"

namespace Vorn::Game::Menu {

WheelspinSlot& WheelspinSlot::operator=(const WheelspinSlot& other) {
    UniversalTheoreticalItemVisualizer::operator=(other);
    glow = other.glow;
    onSlotIsEmpty = other.onSlotIsEmpty;
    glowAlpha = other.glowAlpha;
    return *this;
}

const Engine::FieldTable& WheelspinSlot::DesignerFields() {
    static const auto table = Engine::FieldTable(&UniversalTheoreticalItemVisualizer::DesignerFields())
                                  .Field("glow", &WheelspinSlot::glow)
                                  .Field("onSlotIsEmpty", &WheelspinSlot::onSlotIsEmpty)
                                  .Field("glowAlpha", &WheelspinSlot::glowAlpha);
    return table;
}

void WheelspinSlot::SetTarget(std::optional<Lumio::Shared::Models::TheoreticalItem> item) {
    // Taken before the item is moved into the base call, so the images don't depend on a
    // moved-from value.
    const bool held = item.has_value();
    UniversalTheoreticalItemVisualizer::SetTarget(std::move(item));
    if (Engine::UI::Image* image = glow.Get()) {
        image->gameObject()->SetActive(held);
    }
    if (Engine::UI::Image* image = onSlotIsEmpty.Get()) {
        image->gameObject()->SetActive(!held);
    }
}

void WheelspinSlot::Update() {
    Engine::UI::Image* image = glow.Get();
    if (image == nullptr) {
        return;
    }
    Engine::Color color = image->color();
    if (color.a != glowAlpha) {
        // Each step covers a tenth of the remaining gap: from 0.3 towards 1.0 the alpha goes to
        // 0.37, then 0.433.
        color.a += (glowAlpha - color.a) * 0.1f;
        image->SetColor(color);
    }
}

} // namespace Vorn::Game::Menu
