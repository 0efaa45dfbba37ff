/*
 * Hands both designer values to the tweening library in Awake, so they are read just once;
 * changing them afterwards has no effect.
 */
#include "ui/SetTweenCapacity.h"

#include "engine/core/FieldTable.h"
#include "engine/tween/Tweens.h"

namespace Vorn::UI {

const Engine::FieldTable& SetTweenCapacity::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("tweenersCapacity", &SetTweenCapacity::tweenersCapacity)
                                  .Field("sequencesCapacity", &SetTweenCapacity::sequencesCapacity);
    return table;
}

void SetTweenCapacity::Awake() {
    Engine::Tweens::SetCapacity(tweenersCapacity, sequencesCapacity);
    // Comes last because the component has no work left after the call.
    Destroy(this);
}

} // namespace Vorn::UI
