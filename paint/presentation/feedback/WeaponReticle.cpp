/*
 * Spawns a reticle for the locally controlled hero's weapon and passes weapon state changes and
 * projectile events on to it. OnReady decides whether there is a reticle at all; until it has made
 * one, spawnedReticle is empty and the forwarding methods do nothing. The controller owns the copy
 * and destroys it in OnDestroy.
 */
#include "paint/presentation/feedback/WeaponReticle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "hero/Hero.h"
#include "netcode/NetworkClient.h"
#include "netplay/NetworkCharacter.h"
#include "paint/presentation/feedback/HudControls.h"
#include "paint/weapons/Weapon.h"

namespace Vorn::Gameplay::Weapons {

const Engine::FieldTable& WeaponReticle::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("reticleResource", &WeaponReticle::reticleResource);
    return table;
}

// Leaves spawnedReticle out: two controllers sharing one reticle would both drive it, and the
// first to go would destroy it for the other.
WeaponReticle& WeaponReticle::operator=(const WeaponReticle& other) {
    WeaponProjectileListener::operator=(other);
    reticleResource = other.reticleResource;
    return *this;
}

void WeaponReticle::OnReady() {
    WeaponProjectileListener::OnReady();
    Character::Hero* hero = weapon ? weapon.Get()->Hero() : nullptr;
    Networking::NetworkCharacter* character = hero != nullptr ? hero->Character() : nullptr;
    // Any missing link from weapon to hero to character counts as not controlled here, as does a
    // process without an active client.
    if (!Netcode::NetworkClient::active() || character == nullptr || !character->IsControlledLocally()) {
        Destroy();
        return;
    }
    const WeaponReticleRenderer* original = reticleResource.IsSet() ? reticleResource.Value() : nullptr;
    // Without a template the controller stays on the weapon but has nothing to show.
    if (original == nullptr) {
        return;
    }
    const Engine::GameObject* source = original->gameObject();
    Engine::GameObject* copy = Engine::Instantiate(source, Presentation::HudControls::Rect());
    copy->SetName(source->name());
    spawnedReticle = copy->GetComponent<WeaponReticleRenderer>();
}

void WeaponReticle::OnWeaponStateChange(std::uint16_t newState) {
    if (WeaponReticleRenderer* reticle = spawnedReticle.Get()) {
        reticle->gameObject()->SetActive(newState == Weapon::Active);
    }
}

void WeaponReticle::OnProjectileStart(Projectile& projectile) {
    if (WeaponReticleRenderer* reticle = spawnedReticle.Get()) {
        reticle->OnProjectileStart(projectile);
    }
}

void WeaponReticle::OnProjectileHit(Projectile& projectile, Engine::RaycastHit hit) {
    if (WeaponReticleRenderer* reticle = spawnedReticle.Get()) {
        reticle->OnProjectileHit(projectile, hit);
    }
}

void WeaponReticle::OnProjectileEnd(Projectile& projectile) {
    if (WeaponReticleRenderer* reticle = spawnedReticle.Get()) {
        reticle->OnProjectileEnd(projectile);
    }
}

void WeaponReticle::OnDestroy() {
    WeaponProjectileListener::OnDestroy();
    // The copy hangs under the HUD's controls, not under the weapon, so it would outlive the
    // weapon if it were not destroyed here.
    if (WeaponReticleRenderer* reticle = spawnedReticle.Get()) {
        Engine::Object::Destroy(reticle->gameObject());
    }
}

} // namespace Vorn::Gameplay::Weapons
