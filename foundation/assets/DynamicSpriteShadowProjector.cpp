/*
 * Records the sprite's scale and colour at Awake, then eases both each frame towards targets
 * worked out from the distance of the last hit. Without a hit the sprite keeps the values it had.
 */
#include "foundation/assets/DynamicSpriteShadowProjector.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/tools/ToolsVectors.h"

#include <algorithm>

// The recorded scale and colours are not copied; Awake takes them from the object's own sprite.
DynamicSpriteShadowProjector&
DynamicSpriteShadowProjector::operator=(const DynamicSpriteShadowProjector& other) {
    SpriteShadowProjector::operator=(other);
    scaleMultiplier = other.scaleMultiplier;
    return *this;
}

void DynamicSpriteShadowProjector::Awake() {
    SpriteShadowProjector::Awake();
    if (Engine::Transform* sprite = shadowRendererTrans.Get()) {
        defaultLocalScale = sprite->localScale();
    }
    if (Engine::SpriteRenderer* sprite = shadowRenderer.Get()) {
        defaultColor = sprite->color();
    }
    fadedColor = SharedUtility::Tools::SetA(defaultColor, 0.0f);
}

void DynamicSpriteShadowProjector::LateUpdate() {
    SpriteShadowProjector::LateUpdate();
    Engine::Transform* spriteTransform = shadowRendererTrans.Get();
    Engine::SpriteRenderer* sprite = shadowRenderer.Get();
    if (!HasHit() || spriteTransform == nullptr || sprite == nullptr) {
        return;
    }
    // A zero ray length would divide by zero, so it counts as on the ground. A hit at 2 of 4 gives
    // t = 0.5: 1.5 times the scale and half the alpha.
    const float t = rayMaxDistance != 0.0f ? std::clamp(Hit().distance / rayMaxDistance, 0.0f, 1.0f) : 0.0f;
    const Engine::Vector3 targetScale = defaultLocalScale * (1.0f + t) * scaleMultiplier;
    // The clamp keeps a frame longer than 0.1 s from overshooting the target.
    const float k = std::clamp(10.0f * Engine::Time::deltaTime(), 0.0f, 1.0f);
    const Engine::Vector3 scale = spriteTransform->localScale();
    spriteTransform->SetLocalScale(scale + (targetScale - scale) * k);
    const Engine::Color targetColor = defaultColor + (fadedColor - defaultColor) * t;
    const Engine::Color color = sprite->color();
    sprite->SetColor(color + (targetColor - color) * k);
}
