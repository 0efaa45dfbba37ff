#pragma once
// A pooled, purely visual banana: it flies from the launching hand to the target's rendered head (or to
// the first obstacle on the way) at the gun's projectile speed, lingers for the running mode's slow-motion
// hold after arriving, then bursts in the shooter's team colour and goes back to the pool. The hit itself
// is the authority's. Main thread.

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

class BananagunFX;

class BananagunProjectile : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.Super.BananagunProjectile")
public:
    static const Engine::FieldTable& DesignerFields();

    /// Remembers the gun's presentation and the banana's own scale.
    void Init(BananagunFX& fx);
    /// Launches from `startPosition` toward `target`, which the end follows unless something is in the
    /// way (the end then stays at the obstacle).
    void Shoot(const Engine::Vector3& startPosition, Engine::Transform& target);
    /// Places the banana at progress t (0..1) of its flight.
    void UpdateTransform(float t);
    /// The burst, back to the pool, and now and then a ricochet sound.
    void Finish();
    /// How long a banana stays after arriving: the running mode's slow-motion hold for a hit taken, none
    /// without a running mode.
    static float LingerTime();

    const Lumio::Shared::Models::MinMaxFloat& Timeline() const { return timeline; }
    const Engine::Vector3& EndPosition() const { return endPos; }
    bool FollowsTarget() const { return endPosTarget != nullptr; }

    /// Scale factor over the normalised flight time.
    Engine::AnimationCurve scaleOverTime = Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    UI::SoundIdentityReferenceArray ricochetSfx;

protected:
    void LateUpdate() override;

private:
    Engine::Ref<BananagunFX> superFX;
    Engine::Vector3 startPos, endPos;
    Engine::Ref<Engine::Transform> endPosTarget;
    Lumio::Shared::Models::MinMaxFloat timeline;
    Engine::Vector3 initialScale{1.0f, 1.0f, 1.0f};
};

} // namespace Vorn::Gameplay::Super
