#pragma once
// A billboard that slides between regions of its texture: each slide eases the offset, tiling and colour
// in from the previous slide over its transition, then holds until its duration (counted from the start
// of the transition) is over, and the slides cycle.

#include "engine/core/FieldTable.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "foundation/tools/Easing.h"
#include "presentation/effects/AnimateUVTexture.h"

#include <vector>

namespace Vorn::Gameplay {

class BillboardSignUVAnimator : public AnimateUVTextureBase {
    ENGINE_TYPE("Vorn.Gameplay.BillboardSignUVAnimator")
public:
    struct UVSlide {
        Engine::Vector2 tiling{1.0f, 1.0f};
        Engine::Vector2 offset;
        float transitionDuration = 0.0f;
        float duration = 1.0f;
        Engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
        SharedUtility::Easing easing = SharedUtility::Easing::Linear;

        static const Engine::FieldTable& DesignerFields();
    };

    std::vector<UVSlide> slides;
    int index = 0;
    bool animateOnStart = true;
    Engine::Coroutine current;

    void Begin();
    void Stop();

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;

private:
    Engine::Routine Animate();
    void Apply(const UVSlide& from, const UVSlide& to, float eased);
    /// The slide index within the list (which must not be empty).
    int Wrap(int slide) const;
};

} // namespace Vorn::Gameplay
