#pragma once
// A painted trail on the ground under each shot: from the ground below its launch to the ground at each
// hit (below a wall or ceiling hit), painted on the grids as a capsule while the match is Active and, where
// there is a renderer, onto the surfaces in the team's paint colour; painted length may cost ink. Every
// machine paints its own grid copy. Main thread, during the physics step.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "paint/weapons/PaintWeaponSettingsProvider.h"
#include "paint/weapons/PaintWeaponSettingsProviders.h"
#include "paint/weapons/ProjectileGroundTrailSettings.h"
#include "paint/weapons/ProjectileListeners.h"
#include "paint/weapons/WeaponResources.h"

#include <unordered_map>

namespace Engine {
class PaintSphere;
}

namespace Vorn::Gameplay {
class PlayerData;
}

namespace Vorn::Gameplay::Weapons {

class PaintWeapon;

class WeaponProjectileGroundTrailPainter : public PaintWeaponSettingsProvider<ProjectileGroundTrailSettings>,
                                           public IProjectileListenerComponent {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponProjectileGroundTrailPainter")
public:
    /// Hit normals farther than this from up are walls or ceilings.
    static constexpr float MaxGroundAngle = 45.0f;
    /// Shorter segments paint nothing.
    static constexpr float MinSegment = 0.5f;

    static const Engine::FieldTable& DesignerFields();
    WeaponProjectileGroundTrailPainter& operator=(const WeaponProjectileGroundTrailPainter& other);

    /// After the damage dealers.
    int Order() const override { return 2; }
    int ListenerOrder() const override { return Order(); }
    bool IsDestroyed() const override { return !IsAlive() || IsDestroyRequested(); }
    bool IsListening(std::uint8_t /*weaponIdx*/) const override { return true; }
    void OnProjectileStart(Projectile& projectile) override;
    void OnProjectileHit(Projectile& projectile, Engine::RaycastHit hit) override;
    void OnProjectileEnd(Projectile& projectile) override;
    void OnReady() override;

    /// The ground within reach below `position`, else the point that far above it.
    Engine::Vector3 GroundPoint(const Engine::Vector3& position) const;

    Engine::Ref<PaintWeaponBulletSettingsProvider> bulletSettings;
    TalPaintSphereResource talPaintSphereResource;
    std::unordered_map<const Projectile*, Engine::Vector3> GroundPoints;
    Engine::Ref<PaintWeapon> paintWeapon;
    Engine::Ref<Engine::PaintSphere> talPaintSphere;
    Engine::Ref<PlayerData> playerData;

protected:
    void Awake() override;

private:
    void Paint(Engine::Vector3& stored, const Engine::Vector3& end);
};

} // namespace Vorn::Gameplay::Weapons
