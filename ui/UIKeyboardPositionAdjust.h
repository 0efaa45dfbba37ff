#pragma once
// Moves a rectangle up (by visibleRelativePosition) while the on-screen keyboard is open, and back when
// it closes, easing each frame by a fraction of the remaining distance.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace Vorn::UI {

class UIKeyboardPositionAdjust : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.UI.UIKeyboardPositionAdjust")
public:
    /// The fraction of the remaining distance covered per frame (clamped to [0, 1]).
    float lerpSpeed = 0.2f;
    Engine::Vector2 visibleRelativePosition{0.0f, 100.0f};
    /// The own rectangle; taken from the object when unset.
    Engine::Ref<Engine::UI::RectTransform> rectTrans;
    /// The anchored position at creation.
    Engine::Vector2 initPosition;

    UIKeyboardPositionAdjust() = default;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Update() override;
};

} // namespace Vorn::UI
