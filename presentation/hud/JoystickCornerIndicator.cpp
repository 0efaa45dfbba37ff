/*
 * Tints an image each frame from the two virtual movement axes. Update reads the axes, ColorFor
 * turns them into a colour without changing any state, and the image found once in Awake receives
 * it.
 */
#include "presentation/hud/JoystickCornerIndicator.h"

#include "engine/core/GameObject.h"
#include "engine/input/VirtualInput.h"
#include "engine/ui/Image.h"
#include "match/RangeFields.h"

#include <algorithm>
#include <cmath>

namespace Vorn::Gameplay::Hud {

// Copies the designer's values only; image_ is left out because it belongs to the object the
// component sits on and is looked up in Awake.
JoystickCornerIndicator& JoystickCornerIndicator::operator=(const JoystickCornerIndicator& other) {
    Behaviour::operator=(other);
    horizontalRange = other.horizontalRange;
    verticalRange = other.verticalRange;
    alpha = other.alpha;
    return *this;
}

const Engine::FieldTable& JoystickCornerIndicator::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("horizontalRange", &JoystickCornerIndicator::horizontalRange)
                                  .Field("verticalRange", &JoystickCornerIndicator::verticalRange)
                                  .Field("alpha", &JoystickCornerIndicator::alpha);
    return table;
}

void JoystickCornerIndicator::Awake() {
    image_ = gameObject()->GetComponent<Engine::UI::Image>();
}

Engine::Color JoystickCornerIndicator::ColorFor(float h, float v) const {
    if (!horizontalRange.InRange(h) || !verticalRange.InRange(v)) {
        return alpha;
    }
    // The deflection is capped at 1 because a diagonal can exceed it: (1, 1) has length 1.41. With
    // the default colour, (0.6, 0) gives t = 0.6 and so an opacity of 0.6.
    const float t = std::min(std::sqrt(h * h + v * v), 1.0f);
    const Engine::Color& white = Engine::Color::white;
    return {alpha.r + (white.r - alpha.r) * t, alpha.g + (white.g - alpha.g) * t,
            alpha.b + (white.b - alpha.b) * t, alpha.a + (white.a - alpha.a) * t};
}

void JoystickCornerIndicator::Update() {
    if (auto* image = image_.Get()) {
        image->SetColor(
            ColorFor(Engine::VirtualInput::GetAxis("horizontal"), Engine::VirtualInput::GetAxis("vertical")));
    }
}

} // namespace Vorn::Gameplay::Hud
