#pragma once
// The controlling phone's aim for the authority, written into the local player's outgoing input each
// frame: the auto-aim target's controller id while the assist auto-aims, else the world point under the
// camera's centre. Only where a client runs and the hero is controlled here. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/RaycastHit.h"
#include "paint/weapons/PaintWeaponSettingsProviders.h"
#include "paint/weapons/WeaponController.h"

#include <array>

namespace Vorn::Networking {
class NetworkInput;
}

namespace Vorn::Gameplay::Weapons {

class WeaponAimAssist;

class WeaponSendLocalClientAim : public WeaponController {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponSendLocalClientAim")
public:
    /// Hits nearer the camera than this (the camera's own surroundings) give no aim point.
    static constexpr float MinHitDistanceSqr = 3.24f;

    static const Engine::FieldTable& DesignerFields();
    WeaponSendLocalClientAim& operator=(const WeaponSendLocalClientAim& other);

    void OnReady() override;
    void OnUpdate() override;
    /// The first hit along the camera's line that is not the own hero, not too near and not ignored by
    /// shots; else the point at the aim settings' reach.
    Engine::Vector3 GetCameraAimWorldPos();

    Engine::Ref<PaintWeaponAimSettingsProvider> settings;
    Engine::Ref<WeaponAimAssist> aimAssist;
    Engine::Ref<Engine::Transform> camTransform;
    Engine::Ref<Engine::Transform> heroTrans;
    Engine::Ref<Networking::NetworkInput> netInput;
    std::array<Engine::RaycastHit, 4> raycastHits{};
};

} // namespace Vorn::Gameplay::Weapons
