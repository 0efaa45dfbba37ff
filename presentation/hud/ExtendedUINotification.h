#pragma once
// A notification with extra tinted images (the HUD's top and middle places): clearing it gives every
// image the colour it had at creation back. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "ui/UINotification.h"

#include <vector>

namespace Engine::UI {
class Image;
}

namespace Vorn::Gameplay::Hud {

class ExtendedUINotification : public UI::UINotification {
    ENGINE_TYPE("Vorn.Gameplay.Hud.ExtendedUINotification")
public:
    std::vector<Engine::Ref<Engine::UI::Image>> graphicElements;

    ExtendedUINotification() = default;
    ExtendedUINotification& operator=(const ExtendedUINotification& other);

    /// The recorded colours back, then the base clear.
    void Clear() override;
    /// Tints graphic element `index` and activates it; an index out of range changes nothing.
    ExtendedUINotification& SetElementColor(const Engine::Color& color, int index);

    const std::vector<Engine::Color>& DefaultGraphicColors() const { return defaultGraphicColors_; }

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;

private:
    std::vector<Engine::Color> defaultGraphicColors_;
};

} // namespace Vorn::Gameplay::Hud
