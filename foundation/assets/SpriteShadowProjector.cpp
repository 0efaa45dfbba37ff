/*
 * Casts a ray at a limited rate and eases a separate sprite towards the point it hits. Awake
 * caches the two transforms that LateUpdate works with, while enabling and disabling the component
 * switches the sprite along with it. The hit flag and the hit record are left for readers between
 * rays.
 */
#include "foundation/assets/SpriteShadowProjector.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"

namespace Vorn::Components {

// Copies the designer settings only; cached transforms, the ray timer and the last hit remain this
// object's own.
SpriteShadowProjector& SpriteShadowProjector::operator=(const SpriteShadowProjector& other) {
    shadowRenderer = other.shadowRenderer;
    rayDirection = other.rayDirection;
    rayMaxDistance = other.rayMaxDistance;
    rayLayerMask = other.rayLayerMask;
    raycastInterval = other.raycastInterval;
    setPosition = other.setPosition;
    setRotation = other.setRotation;
    positionOffset = other.positionOffset;
    return *this;
}

void SpriteShadowProjector::Awake() {
    trans = transform();
    if (Engine::SpriteRenderer* sprite = shadowRenderer.Get()) {
        shadowRendererTrans = sprite->transform();
    }
}

void SpriteShadowProjector::OnEnable() {
    if (Engine::SpriteRenderer* sprite = shadowRenderer.Get()) {
        sprite->SetEnabled(true);
    }
}

void SpriteShadowProjector::OnDisable() {
    if (Engine::SpriteRenderer* sprite = shadowRenderer.Get()) {
        sprite->SetEnabled(false);
    }
}

void SpriteShadowProjector::LateUpdate() {
    const float now = Engine::Time::time();
    if (now < nextRaycastTime) {
        return;
    }
    // Set before the ray is cast, so a miss waits out the interval too. With 1/30 s, a game at 120
    // frames per second casts on about one frame in four.
    nextRaycastTime = now + raycastInterval;
    Engine::Transform* self = trans.Get();
    Engine::SpriteRenderer* sprite = shadowRenderer.Get();
    Engine::Transform* spriteTransform = shadowRendererTrans.Get();
    if (self == nullptr) {
        return;
    }
    if (Engine::Physics::Raycast(self->position(), rayDirection, mHit, rayMaxDistance, rayLayerMask)) {
        hasHit_ = true;
        if (spriteTransform != nullptr) {
            if (setPosition) {
                const Engine::Vector3 current = spriteTransform->position();
                // Half the gap is closed per ray, not per second: 0.8 units away becomes 0.4, then
                // 0.2. A shorter raycastInterval therefore also makes the sprite follow faster.
                spriteTransform->SetPosition(current + (mHit.point + positionOffset - current) * 0.5f);
            }
            if (setRotation) {
                spriteTransform->SetRotation(Engine::Quaternion::Lerp(
                    spriteTransform->rotation(), Engine::Quaternion::LookRotation(mHit.normal), 0.5f));
            }
        }
        // The sprite is switched only when the state changes, not on each hit.
        if (!isProjecting_) {
            isProjecting_ = true;
            if (sprite != nullptr) {
                sprite->SetEnabled(true);
            }
        }
        return;
    }
    hasHit_ = false;
    if (isProjecting_) {
        isProjecting_ = false;
        if (sprite != nullptr) {
            sprite->SetEnabled(false);
        }
    }
}

} // namespace Vorn::Components
