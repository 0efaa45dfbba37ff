#pragma once
// The ink on the weapon model, on every machine: the tank's content scales with the ink, and it pulses —
// flashing and swelling back to back while the ink is low, swelling once when the ink jumps up by more
// than 5 in a frame. The pulses are built only for the hero controlled here unless asked otherwise.

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "foundation/gameplay/RendererPropertyReferences.h"
#include "paint/weapons/WeaponController.h"

namespace Vorn::Gameplay::Weapons {

class PaintWeapon;

class WeaponInkTankIndicator : public WeaponController {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponInkTankIndicator")
public:
    /// An ink rise in one frame beyond this pulses the tank.
    static constexpr float JumpToPulse = 5.0f;

    static const Engine::FieldTable& DesignerFields();
    WeaponInkTankIndicator& operator=(const WeaponInkTankIndicator& other);

    int Order() const override { return 56; }
    void OnReady() override;
    void OnUpdate() override;

    /// The content's scale at an ink level (clamped to 0..100).
    static Engine::Vector3 TankScale(const Engine::Vector3& empty, const Engine::Vector3& full, float ink);

    Engine::Ref<Engine::Transform> inkTankContent;
    bool tweenOnlyForLocalPlayer = true;
    float lowOnInkValue = 10.0f;
    float tweenDuration = 0.35f;
    Engine::Ref<Engine::Transform> scaleTweenTrans;
    Engine::Vector3 scaleTweenSizeFrom{0.8f, 0.8f, 0.8f};
    Engine::Vector3 scaleTweenSizeTo{1.3f, 1.3f, 1.3f};
    Engine::Color flashColor{1.0f, 1.0f, 1.0f, 1.0f};
    RendererPropertyColorReference flashColorReference;

    Engine::Ref<PaintWeapon> paintWeapon;
    bool isReady = false;
    Engine::Vector3 fullTankScale{1.0f, 1.0f, 1.0f};
    Engine::Vector3 emptyTankContentScale{1.0f, 0.0f, 1.0f};
    float prevInkValue = 0.0f;
    Engine::Sequence flashTween;
    Engine::Sequence scaleTween;

protected:
    void OnDestroy() override;

private:
    Engine::Routine BuildPulses();
    bool HeroIsControlledHere() const;
    /// The flash's renderer is there and has the chosen material.
    bool HasFlashTarget() const;
    static void RestartUnlessPlaying(const Engine::Sequence& pulse);
};

} // namespace Vorn::Gameplay::Weapons
