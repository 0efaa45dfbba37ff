#pragma once
// The designer records of one tween of a tween sequence: timing and ease, then the values.

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"

namespace Engine {
class FieldTable;
}

namespace Vorn::UI {

struct TweenParams {
    float duration = 0.2f;
    float delay = 0.0f;
    /// Unset: the library's default ease.
    Engine::Ease ease = Engine::Ease::Unset;
};

struct TweenVector : TweenParams {
    Engine::Vector3 from;
    Engine::Vector3 to;

    /// Timing and both vectors (the ease keeps the library's default).
    static const Engine::FieldTable& DesignerFields();
};

struct TweenColor : TweenParams {
    Engine::Color from{1.0f, 1.0f, 1.0f, 0.0f};
    Engine::Color to{1.0f, 1.0f, 1.0f, 1.0f};

    /// Timing and both colours (the ease keeps the library's default).
    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::UI
