#pragma once
// A pooled, purely visual projectile of a turret: it flies from the muzzle to a followed bone or straight
// ahead up to the first wall, at the turret's projectile speed, then deactivates for reuse. Damage never
// depends on it. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/curves/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "models/MinMaxFloat.h"
#include "ui/sound/SoundIdentityReferenceArray.h"

namespace Engine {
class Transform;
}

namespace Vorn::Gameplay::Super {

class TurretGunController;

class TurretGunProjectile : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.Super.TurretGunProjectile")
public:
    static constexpr float StraightRange = 50.0f;

    static const Engine::FieldTable& DesignerFields();

    void Init(TurretGunController& gun);
    /// Launch toward a transform, whose position the end follows.
    void Fire(const Engine::Vector3& worldPosition, Engine::Transform& target);
    /// Launch along a direction, up to the first wall or the straight range.
    void Fire(const Engine::Vector3& worldPosition, const Engine::Vector3& directionNormalized);

    const Lumio::Shared::Models::MinMaxFloat& Timeline() const { return timeline; }

    /// Uniform scale over the normalised flight time.
    Engine::AnimationCurve scaleOverTime = Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    /// One is played at launch.
    UI::SoundIdentityReferenceArray fireSfx;

protected:
    void LateUpdate() override;

private:
    void Launch(float length);

    Engine::Ref<TurretGunController> manager;
    Engine::Vector3 startPos, endPos;
    Engine::Ref<Engine::Transform> endPosTarget;
    Lumio::Shared::Models::MinMaxFloat timeline;
};

} // namespace Vorn::Gameplay::Super
