#pragma once
// A blob shadow: a sprite laid on the ground below its object. After each frame, at most once per
// raycastInterval of game time, a short ray straight down finds the ground; the sprite then closes half
// the remaining gap to the hit point (plus the offset) and half the turn to the ground's slope, and is
// hidden while nothing is below. Others read the last hit (footprints, the direction marker).

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/SpriteRenderer.h"

namespace Vorn::Components {

class SpriteShadowProjector : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Components.SpriteShadowProjector")
public:
    SpriteShadowProjector() = default;
    SpriteShadowProjector& operator=(const SpriteShadowProjector& other);

    Engine::Ref<Engine::SpriteRenderer> shadowRenderer;
    Engine::Vector3 rayDirection{0.0f, -1.0f, 0.0f};
    float rayMaxDistance = 1.2f;
    Engine::LayerMask rayLayerMask;
    float raycastInterval = 1.0f / 30.0f;
    bool setPosition = true;
    bool setRotation = true;
    Engine::Vector3 positionOffset{0.0f, 0.01f, 0.0f};

    bool IsProjecting() const { return isProjecting_; }
    bool HasHit() const { return hasHit_; }
    /// The last hit; valid while HasHit.
    Engine::RaycastHit Hit() const { return mHit; }

    static const Engine::FieldTable& DesignerFields() {
        static const auto table = Engine::FieldTable()
                                      .Field("shadowRenderer", &SpriteShadowProjector::shadowRenderer)
                                      .Field("rayDirection", &SpriteShadowProjector::rayDirection)
                                      .Field("rayMaxDistance", &SpriteShadowProjector::rayMaxDistance)
                                      .Field("rayLayerMask", &SpriteShadowProjector::rayLayerMask)
                                      .Field("raycastInterval", &SpriteShadowProjector::raycastInterval)
                                      .Field("setPosition", &SpriteShadowProjector::setPosition)
                                      .Field("setRotation", &SpriteShadowProjector::setRotation)
                                      .Field("positionOffset", &SpriteShadowProjector::positionOffset);
        return table;
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    Engine::Ref<Engine::Transform> shadowRendererTrans;

private:
    Engine::Ref<Engine::Transform> trans;
    bool isProjecting_ = false;
    float nextRaycastTime = 0.0f;
    bool hasHit_ = false;
    Engine::RaycastHit mHit;
};

} // namespace Vorn::Components
