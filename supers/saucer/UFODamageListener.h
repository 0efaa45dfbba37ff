#pragma once
// The saucer's hittable part: every hit on the saucer goes on unchanged to its rider's pelvis, so the
// saucer shields nothing. On the saucer's object, beside the UFO. Main thread.

#include "engine/core/Ref.h"
#include "hero/DamageableObject.h"

namespace Vorn::Gameplay::Super {

class UFO;

class UFODamageListener : public PhysicsUtility::DamageableObject {
    ENGINE_TYPE("Vorn.Gameplay.Super.UFODamageListener")
public:
    UFODamageListener() = default;
    UFODamageListener& operator=(const UFODamageListener& other);

    /// To the rider's pelvis controller; nothing while the saucer has no rider with a body.
    void ReceiveDamage(const Character::DamageInfo& info) override;

    /// The UFO on the same object, found at creation.
    Engine::Ref<UFO> ufo;

protected:
    void Awake() override;
};

} // namespace Vorn::Gameplay::Super
