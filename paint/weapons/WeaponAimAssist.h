#pragma once
// The aim assist of the phone whose player controls the hero: picks the opponent nearest the camera's
// line of sight, predicts where a shot meets it and steers the camera towards it through the orbit's
// added turn and look slow-down. The authority of a hosting phone copies its choice. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "foundation/gameplay/ExponentialMovingVelocity.h"
#include "paint/weapons/AimAssistSettings.h"
#include "paint/weapons/PaintWeaponSettingsProvider.h"
#include "paint/weapons/PaintWeaponSettingsProviders.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Vorn::Gameplay {
class ICameraOrbit;
}

namespace Vorn::Gameplay::Weapons {

class WeaponProjectileOriginProvider;

class WeaponAimAssist : public PaintWeaponSettingsProvider<AimAssistSettings> {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponAimAssist")
public:
    WeaponAimAssist();
    static const Engine::FieldTable& DesignerFields();
    WeaponAimAssist& operator=(const WeaponAimAssist& other);

    /// Before the authority's assist, which copies its choice on a host, in the same frame.
    static constexpr int AssistOrder = -20;

    int Order() const override { return AssistOrder; }
    void OnReady() override;
    void OnUpdate() override;

    Engine::Transform* ClosestTarget() const { return closestTarget_.Get(); }
    /// A different transform restarts the velocity smoothing; an existing one is its own prediction.
    void SetClosestTarget(Engine::Transform* target);
    /// The target nearest the camera's line of sight; its distance from the camera when there is one.
    std::optional<float> FindClosestTarget();
    /// The unit vector from the camera to the predicted target, the camera forward without a target.
    Engine::Vector3 GetCameraAimDirection(float targetVelocityMultiplier);
    Engine::Vector3 GetOriginPosition() const;

    Engine::Ref<PaintWeaponBulletSettingsProvider> bulletSettingsProvider;
    std::vector<Engine::Ref<WeaponProjectileOriginProvider>> projectileOriginProviders;
    Engine::Ref<Engine::Transform> camTransform;
    std::uint8_t teamId = 0;
    std::uint8_t ClosestTargetControllerId = 0;
    bool IsAutoAiming = false;
    Engine::Vector3 ClosestTargetPredictedPosition;
    PhysicsUtility::ExponentialMovingVelocity TargetAvgVelocity;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Neutral(ICameraOrbit* orbit);
    bool IsReadyHere() const;

    Engine::Ref<Engine::Transform> closestTarget_;
    bool ready_ = false;
};

} // namespace Vorn::Gameplay::Weapons
