#pragma once
// A push zone: every physics step on the authority, each hero inside the presence volume on the same
// object (only those standing on ground, unless told otherwise) gets a force on its anchor part.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"

namespace Vorn::Gameplay {

class Hero_VolumeTrigger;

class HeroForceVolume : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.HeroForceVolume")
public:
    Engine::ForceMode forceMode = Engine::ForceMode::Force;
    Engine::Vector3 force;
    float forceMultiplier = 1.0f;
    bool onlyWhenOnGround = true;
    Engine::Ref<Hero_VolumeTrigger> volume;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void FixedUpdate() override;
};

} // namespace Vorn::Gameplay
