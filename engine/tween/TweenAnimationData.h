#pragma once
// The designer settings of a TweenAnimation: what it animates, how, and the switches. Plain data, so
// that copies (Instantiate) take every setting and none of the running state.

#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <string>

namespace Engine {

class Transform;

/// What the animation does. Stored in designer data: append only.
enum class TweenAnimationType : std::int32_t {
    None = 0,
    Move = 1,
    LocalMove = 2,
    Rotate = 3,
    LocalRotate = 4,
    Scale = 5,
    Color = 6,
    Fade = 7,
    PunchPosition = 8,
    PunchRotation = 9,
    PunchScale = 10,
    ShakePosition = 11,
    ShakeRotation = 12,
    ShakeScale = 13,
    Value = 14, ///< a float through floatGetter/floatSetter to endValueFloat
};

/// What kind of object a colour or fade animation drives. Until the UI layer exists, every kind
/// reaches its value through the setter delegates of TweenAnimationData. Stored in designer data.
enum class TweenTargetType : std::int32_t {
    Unset = 0,
    Transform = 1,
    CanvasGroup = 2,
    Graphic = 3,
    Material = 4,
    Renderer = 5,
};

struct TweenAnimationData {
    std::string id;
    TweenAnimationType animationType = TweenAnimationType::None;
    TweenTargetType targetType = TweenTargetType::Transform;
    /// The transform that moves, turns or scales; the animation's own when empty.
    Ref<Transform> target;

    float duration = 1.0f;
    float delay = 0.0f;
    Ease ease = Ease::OutQuad;
    /// Used when ease is Ease::Custom.
    EaseCurve easeCurve;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool isRelative = false;
    /// On the unscaled clock.
    bool isIndependentUpdate = false;
    bool autoPlay = true;
    bool autoKill = true;

    Vector3 endValueV3;
    float endValueFloat = 0.0f;
    Color endValueColor = Color::white;
    RotateMode rotateMode = RotateMode::Fast;
    /// Punches and shakes.
    int vibrato = 10;
    float elasticity = 1.0f;
    float randomness = 90.0f;
    bool fadeOut = true;

    /// Fade (canvas group alpha, for one) and Value read and write a float through these; Color (and
    /// Fade when no float setter is given) a colour.
    Func<float> floatGetter;
    Action<float> floatSetter;
    Func<Engine::Color> colorGetter;
    Action<Engine::Color> colorSetter;

    // Designer-bound events, raised from the tween's callbacks. A handler that throws is logged; the
    // handlers after it in the same event are skipped for that raise.
    Event<> onStart;
    Event<> onPlay;
    Event<> onUpdate;
    Event<> onStepComplete;
    Event<> onComplete;
    Event<> onRewind;
};

} // namespace Engine
