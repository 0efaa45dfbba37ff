#pragma once
// The authority's aim of a weapon: the hero the owner's client names in its input (or, for the host's
// own hero, the local assist's choice) predicted to where a shot meets it, else the world point the
// client sent. A named hero is taken only when the client could have aimed at it: a healthy, visible
// opponent within the assist's distance and in sight; anything else aims at the last world point.
// Authority only. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "foundation/gameplay/ExponentialMovingVelocity.h"
#include "paint/weapons/AimAssistSettings.h"
#include "paint/weapons/PaintWeaponSettingsProvider.h"
#include "paint/weapons/PaintWeaponSettingsProviders.h"

#include <cstdint>
#include <vector>

namespace Vorn::Gameplay::Weapons {

class WeaponAimAssist;
class WeaponProjectileOriginProvider;

class WeaponServerAimAssist : public PaintWeaponSettingsProvider<AimAssistSettings> {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponServerAimAssist")
public:
    /// A refused or empty target name is reported at most this often per weapon.
    static constexpr float ErrorInterval = 1.0f;

    WeaponServerAimAssist();
    static const Engine::FieldTable& DesignerFields();
    WeaponServerAimAssist& operator=(const WeaponServerAimAssist& other);

    /// After the local assist it may copy, before the aim synchroniser that reads it.
    static constexpr int AssistOrder = -10;

    int Order() const override { return AssistOrder; }
    void OnReady() override;
    void OnUpdate() override;

    /// The predicted target while there is one, else the hero's input aim point.
    Engine::Vector3 GetAimPosition() const;
    /// The average of the muzzles' origins.
    Engine::Vector3 GetOriginPosition() const;
    /// Whether a client may name this hero as its target.
    bool Acceptable(const Character::Hero& target) const;

    Engine::Ref<PaintWeaponBulletSettingsProvider> bulletSettingsProvider;
    std::vector<Engine::Ref<WeaponProjectileOriginProvider>> projectileOriginProviders;
    bool utilizeClientAssist = true;
    Engine::Ref<WeaponAimAssist> localClientAimAssist;
    std::uint8_t closestTargetControllerId = 0;
    Engine::Ref<Engine::Transform> closestTarget;
    Engine::Vector3 closestTargetPredictedPosition;
    PhysicsUtility::ExponentialMovingVelocity TargetAvgVelocity;
    std::uint8_t heroControllerId = 0;

protected:
    void Awake() override;

private:
    std::uint8_t ReceivedTargetId();
    Engine::Transform* Resolve(std::uint8_t controllerId) const;
    void LogThrottled(const char* message);

    float nextErrorTime_ = 0.0f;
};

} // namespace Vorn::Gameplay::Weapons
