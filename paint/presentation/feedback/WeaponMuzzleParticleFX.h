#pragma once
// The burst at a muzzle: a looping particle system that stays playing without a steady emission, to which
// every shot of its muzzle adds emissionCountPerShoot particles (upper bound excluded), in the shooter's
// team material. Live particles face along their velocity. It sits on a weapon element's model and joins
// that element's weapon on its first frame. Client presentation; main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/render/Particle.h"
#include "engine/render/ParticleSystem.h"
#include "hero/TeamGraphics.h"
#include "match/RangeFields.h"
#include "models/MinMaxInt.h"
#include "paint/weapons/WeaponProjectileListener.h"

#include <cstdint>
#include <vector>

namespace Vorn::Gameplay::Weapons {

class WeaponMuzzleParticleFX : public WeaponProjectileListener {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponMuzzleParticleFX")
public:
    /// Squared speed below which a particle keeps its rotation.
    static constexpr float MinSqrVelocity = 0.0000000001f;

    static const Engine::FieldTable& DesignerFields();
    WeaponMuzzleParticleFX& operator=(const WeaponMuzzleParticleFX& other);

    int Order() const override { return 9999; }
    bool IsListening(std::uint8_t weaponIdx) const override { return weaponIdx == weaponIndex; }
    /// The state, then the particles' material for the hero's team.
    void OnReady() override;
    void OnUpdate() override;
    void OnProjectileStart(Projectile& projectile) override;

    std::uint8_t weaponIndex = 0;
    Lumio::Shared::Models::MinMaxInt emissionCountPerShoot{4, 6};
    Character::TeamGraphics::MaterialReference teamMaterial;
    Engine::Ref<Engine::ParticleSystem> particleFX;
    std::vector<Engine::Particle> particles;

protected:
    void Start() override;
};

} // namespace Vorn::Gameplay::Weapons
