#pragma once
// The practice room's punching bag: a hero's own blows (headbutts, punches, kicks) flash its emission,
// sound a punch, spark at the striking limb and, where the mode asks for it, slow the striker's view down.
// Thrown objects and Supers leave it alone.

#include "engine/tween/Sequence.h"
#include "hero/DamageableObject.h"

#include <cstdint>

namespace Vorn::Gameplay {

class PracticeRoomPunchingBag : public PhysicsUtility::DamageableObject {
    ENGINE_TYPE("Vorn.Gameplay.PracticeRoomPunchingBag")
public:
    /// The emission colour's shader property.
    static std::int32_t EMISSION_ID();
    /// Sparks sit at most this far from the striking limb.
    static constexpr float SparkReach = 0.2f;

    void ReceiveDamage(const Character::DamageInfo& info) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Sequence damageEmissionTween;
};

} // namespace Vorn::Gameplay
