#pragma once
// A blob shadow that grows and fades with the height above the ground: on the ground the sprite has its
// recorded scale and colour, at the end of the ray twice the scale and no alpha. Scale and colour move
// towards their targets every frame (10 x the frame's duration of the gap), from the last ray's distance.

#include "engine/math/Color.h"
#include "foundation/assets/SpriteShadowProjector.h"

class DynamicSpriteShadowProjector : public Vorn::Components::SpriteShadowProjector {
    ENGINE_TYPE("DynamicSpriteShadowProjector")
public:
    DynamicSpriteShadowProjector() = default;
    DynamicSpriteShadowProjector& operator=(const DynamicSpriteShadowProjector& other);

    /// A factor on the target scale that the owners set.
    float scaleMultiplier = 1.0f;

    static const Engine::FieldTable& DesignerFields() {
        static const auto table =
            Engine::FieldTable(&SpriteShadowProjector::DesignerFields())
                .Field("scaleMultiplier", &DynamicSpriteShadowProjector::scaleMultiplier);
        return table;
    }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Engine::Vector3 defaultLocalScale;
    Engine::Color defaultColor;
    Engine::Color fadedColor;
};
