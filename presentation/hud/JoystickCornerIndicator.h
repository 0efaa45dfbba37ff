#pragma once
// A corner marker of the movement stick: it lights up, from its resting colour towards opaque white, as
// far as the stick is deflected while it points into the marker's ranges. Client only. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "models/MinMaxFloat.h"

namespace Engine::UI {
class Image;
}

namespace Vorn::Gameplay::Hud {

class JoystickCornerIndicator : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.Hud.JoystickCornerIndicator")
public:
    JoystickCornerIndicator() = default;
    JoystickCornerIndicator& operator=(const JoystickCornerIndicator& other);
    static const Engine::FieldTable& DesignerFields();

    Lumio::Shared::Models::MinMaxFloat horizontalRange{-1.0f, 1.0f};
    Lumio::Shared::Models::MinMaxFloat verticalRange{-1.0f, 1.0f};
    Engine::Color alpha{1.0f, 1.0f, 1.0f, 0.0f};

    /// The colour for a stick reading (h, v).
    Engine::Color ColorFor(float h, float v) const;

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::UI::Image> image_;
};

} // namespace Vorn::Gameplay::Hud
