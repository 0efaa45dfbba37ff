/*
 * Adds a random burst of particles for each projectile its muzzle starts and turns the live ones
 * along their flight on every update. Start caches the particle system, sizes the buffer that
 * OnUpdate reuses, and only then joins the weapon whose callbacks drive the rest. OnReady picks
 * the material once the weapon can name its owner. Without a particle system the burst and the
 * turning do nothing.
 */
#include "paint/presentation/feedback/WeaponMuzzleParticleFX.h"

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Renderer.h"
#include "match/PlayerData.h"
#include "netcode/NetworkServer.h"
#include "paint/presentation/feedback/WeaponFeedbackJoin.h"
#include "paint/weapons/Weapon.h"
#include "paint/weapons/WeaponTargets.h"

#include <algorithm>
#include <span>

namespace Vorn::Gameplay::Weapons {

using Engine::Vector3;

const Engine::FieldTable& WeaponMuzzleParticleFX::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("weaponIndex", &WeaponMuzzleParticleFX::weaponIndex)
            .Field("emissionCountPerShoot", &WeaponMuzzleParticleFX::emissionCountPerShoot)
            .Field("teamMaterial", &WeaponMuzzleParticleFX::teamMaterial);
    return table;
}

// Copies the designer's values only. The cached system and the particle buffer belong to each
// instance and are set by its own Start.
WeaponMuzzleParticleFX& WeaponMuzzleParticleFX::operator=(const WeaponMuzzleParticleFX& other) {
    WeaponProjectileListener::operator=(other);
    weaponIndex = other.weaponIndex;
    emissionCountPerShoot = other.emissionCountPerShoot;
    teamMaterial = other.teamMaterial;
    return *this;
}

void WeaponMuzzleParticleFX::Start() {
    WeaponProjectileListener::Start();
    Engine::ParticleSystem* system = GetComponent<Engine::ParticleSystem>();
    particleFX = system;
    if (system != nullptr) {
        system->main().loop = true;
        // Shots make every particle: the systems' files cannot switch their steady emission off.
        system->emission().enabled = false;
        // Sized once, because OnUpdate reads into this buffer without growing it. The clamp
        // matters: a negative maximum cast to size_t would become a huge size.
        particles.resize(static_cast<std::size_t>(std::max(system->main().maxParticles, 0)));
    }
    WeaponFeedbackJoin::JoinElementWeapon(*this);
    // The system waits for this: a headless server never plays it.
    if (system != nullptr && !system->isPlaying() && !Netcode::NetworkServer::IsHeadless()) {
        system->Play();
    }
}

void WeaponMuzzleParticleFX::OnReady() {
    WeaponProjectileListener::OnReady();
    const PlayerData* owner = WeaponTargets::OwnerRecord(weapon.Get());
    Engine::Renderer* renderer = GetComponent<Engine::Renderer>();
    if (renderer != nullptr) {
        // Without an owner record the material of team 0 is used.
        renderer->SetSharedMaterial(teamMaterial.Get(owner != nullptr ? owner->TeamID() : 0));
    }
}

void WeaponMuzzleParticleFX::OnProjectileStart(Projectile& /*projectile*/) {
    if (Engine::ParticleSystem* system = particleFX.Get()) {
        system->Emit(emissionCountPerShoot.Random());
    }
}

void WeaponMuzzleParticleFX::OnUpdate() {
    Engine::ParticleSystem* system = particleFX.Get();
    if (system == nullptr || system->particleCount() == 0) {
        return;
    }
    const int count = system->GetParticles(std::span<Engine::Particle>(particles));
    for (int i = 0; i < count; ++i) {
        Engine::Particle& particle = particles[static_cast<std::size_t>(i)];
        // A particle at rest has no direction to look along. The bound is on the square, so 1e-10
        // means a speed of 0.00001.
        if (particle.velocity.SqrMagnitude() < MinSqrVelocity) {
            continue;
        }
        particle.rotation3D = Engine::Quaternion::LookRotation(particle.velocity, Vector3::up).EulerAngles();
    }
    // GetParticles filled a copy, so the new rotations take effect only once they are written
    // back.
    system->SetParticles(std::span<const Engine::Particle>(particles), count);
}

} // namespace Vorn::Gameplay::Weapons
