/*
 * Turns weapon status updates into visible shots. OnWeaponStatusUpdated checks the barrel bit,
 * then Shoot pairs a pooled look with an idle projectile from this shooter's own list and starts
 * it. The projectile reports its start, hits and end back here, and they are passed on to
 * ProjectileListeners. That set is collected in Awake, follows the weapon's controller events and
 * is collected once more shortly after OnReady. OnDestroy undoes the subscriptions and ends the
 * looks before the projectiles are freed.
 */
#include "paint/weapons/WeaponClientProjectileShooter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "hero/Hero.h"
#include "match/PlayerData.h"
#include "netcode/NetworkServer.h"
#include "netplay/NetworkCharacter.h"
#include "paint/grid/ResourceObjectsPool.h"
#include "paint/weapons/Weapon.h"
#include "paint/weapons/WeaponAssaultStatus.h"
#include "paint/weapons/WeaponProjectileOriginProvider.h"

#include <algorithm>

namespace Vorn::Gameplay::Weapons {

const Engine::FieldTable& WeaponClientProjectileShooter::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("status", &WeaponClientProjectileShooter::status)
                                  .Field("bulletSettings", &WeaponClientProjectileShooter::bulletSettings)
                                  .Field("paintSettings", &WeaponClientProjectileShooter::paintSettings)
                                  .Field("originProvider", &WeaponClientProjectileShooter::originProvider)
                                  .Field("projectileList", &WeaponClientProjectileShooter::projectileList);
    return table;
}

// Copies the references and the list of looks only. Live projectiles, collected listeners, the
// sampler and the event subscription belong to each instance and are not taken over.
WeaponClientProjectileShooter&
WeaponClientProjectileShooter::operator=(const WeaponClientProjectileShooter& other) {
    WeaponController::operator=(other);
    status = other.status;
    bulletSettings = other.bulletSettings;
    paintSettings = other.paintSettings;
    originProvider = other.originProvider;
    projectileList = other.projectileList;
    return *this;
}

void WeaponClientProjectileShooter::Awake() {
    // Returns before anything is collected or subscribed, so subscribedTo_ stays null and
    // OnDestroy has no weapon events to undo.
    if (Netcode::NetworkServer::IsHeadless()) {
        Destroy();
        return;
    }
    // The weapon reference may still be unset this early, so the parent objects are searched as a
    // fallback.
    ProjectileListeners.Collect(weapon ? weapon.Get() : GetComponentInParent<Weapon>(), originProvider.Get());
    if (Weapon* owner = weapon ? weapon.Get() : GetComponentInParent<Weapon>()) {
        owner->OnControllerAdded.Add(
            Engine::Action<IWeaponController*>::Bind<&WeaponClientProjectileShooter::OnWeaponControllerAdded>(
                this));
        owner->OnControllerRemoved.Add(Engine::Action<IWeaponController*>::Bind<
                                       &WeaponClientProjectileShooter::OnWeaponControllerRemoved>(this));
        // Remembered apart from the weapon field, which SetWeapon can change later: OnDestroy must
        // unsubscribe from the weapon that was actually subscribed to.
        subscribedTo_ = owner;
    }
}

void WeaponClientProjectileShooter::OnDestroy() {
    ProjectileListeners.Clear();
    // The projectiles go with the shooter: looks still wearing one are sent back to their pools.
    for (const auto& projectile : Projectiles) {
        // Walks a copy of the list, so a look that takes itself off the projectile while ending
        // cannot invalidate the loop.
        for (IProjectileListener* listener : std::vector(projectile->Listeners)) {
            if (auto* look = dynamic_cast<ProjectileVisualizer*>(listener)) {
                look->OnProjectileEnd(*projectile);
            }
        }
    }
    if (WeaponAssaultStatus* shots = status.Get()) {
        shots->RemoveListener(this);
    }
    if (Weapon* owner = subscribedTo_.Get()) {
        // The removal has to name the same method and object as the Add in Awake.
        owner->OnControllerAdded.Remove(
            Engine::Action<IWeaponController*>::Bind<&WeaponClientProjectileShooter::OnWeaponControllerAdded>(
                this));
        owner->OnControllerRemoved.Remove(Engine::Action<IWeaponController*>::Bind<
                                          &WeaponClientProjectileShooter::OnWeaponControllerRemoved>(this));
    }
    WeaponController::OnDestroy();
}

void WeaponClientProjectileShooter::OnWeaponControllerAdded(IWeaponController* controller) {
    // The set is pruned and sorted again only when the controller was really taken in, which keeps
    // the telling order right after a late addition.
    if (ProjectileListeners.TryAdd(controller, originProvider.Get())) {
        ProjectileListeners.PruneAndSort();
    }
}

void WeaponClientProjectileShooter::OnWeaponControllerRemoved(IWeaponController* controller) {
    ProjectileListeners.Remove(controller);
}

void WeaponClientProjectileShooter::OnReady() {
    WeaponController::OnReady();
    if (WeaponAssaultStatus* shots = status.Get()) {
        shots->AddListener(this);
    }
    ProjectileListeners.PruneAndSort();
    // Controllers that finish their own start-up in this frame are collected in the next.
    checkListenersFrame_ = Engine::Time::frameCount() + 1;
}

void WeaponClientProjectileShooter::OnUpdate() {
    // A value of -1 means no check is pending, and it is restored before the call so the check
    // runs once per OnReady. The comparison is not an equality, so a late update still collects:
    // ready in frame 100 asks for 101, and a first update in 104 does it then.
    if (checkListenersFrame_ >= 0 && Engine::Time::frameCount() >= checkListenersFrame_) {
        checkListenersFrame_ = -1;
        CheckForUndefinedListeners();
    }
}

void WeaponClientProjectileShooter::CheckForUndefinedListeners() {
    ProjectileListeners.Collect(weapon.Get(), originProvider.Get());
}

// Read anew on each call; without a provider the default settings are used.
BulletSettings WeaponClientProjectileShooter::CurrentBulletSettings() const {
    const auto* provider = bulletSettings.Get();
    return provider != nullptr ? provider->Settings() : BulletSettings{};
}

ProjectilePaintSettings WeaponClientProjectileShooter::CurrentPaintSettings() const {
    const auto* provider = paintSettings.Get();
    return provider != nullptr ? provider->Settings() : ProjectilePaintSettings{};
}

// Follows weapon, hero, character and data in turn. The result is null when one of these links is
// missing or the data is not a PlayerData.
PlayerData* WeaponClientProjectileShooter::ShooterPlayerData() const {
    const Character::Hero* hero = weapon ? weapon->Hero() : nullptr;
    Networking::NetworkCharacter* character = hero != nullptr ? hero->Character() : nullptr;
    return character != nullptr ? dynamic_cast<PlayerData*>(character->Data()) : nullptr;
}

// Picks the first idle entry, so with three projectiles of which only the second has ended, the
// second is reused. The entry is not marked as taken: until Start is called on it, another call
// can return the same one. References stay valid as the list grows because the vector holds
// pointers, not the projectiles themselves.
BulletProjectile& WeaponClientProjectileShooter::GetNewProjectile() {
    for (const auto& projectile : Projectiles) {
        if (!projectile->IsStarted) {
            return *projectile;
        }
    }
    auto made = std::make_unique<BulletProjectile>(CurrentBulletSettings());
    // Registered once, at creation; a reused projectile still has this listener, and adding it
    // again would report each event twice.
    made->Listeners.push_back(this);
    Projectiles.push_back(std::move(made));
    return *Projectiles.back();
}

BulletProjectileVisualizer* WeaponClientProjectileShooter::TakeLook() {
    const int index =
        randomSampler.GetRandomIndex(projectileList.size(), Engine::Time::realtimeSinceStartup());
    if (index < 0) {
        Engine::Debug::LogError("Projectile resource is null");
        return nullptr;
    }
    // A null from the pool is passed on without a log here, and Shoot then drops the shot.
    auto* look = ResourceObjectsPool::Inst()->Get<BulletProjectileVisualizer>(
        projectileList[static_cast<std::size_t>(index)].resourcePath);
    if (look != nullptr) {
        look->SetUp(ShooterPlayerData());
    }
    return look;
}

void WeaponClientProjectileShooter::OnWeaponStatusUpdated() {
    const WeaponAssaultStatus* shots = status.Get();
    const WeaponProjectileOriginProvider* muzzle = originProvider.Get();
    // Only the bit of this shooter's own muzzle counts, so shooters of different barrels can share
    // one status message.
    if (shots != nullptr && muzzle != nullptr && shots->ReceivedMessage.GetWeaponBit(muzzle->weaponIndex)) {
        Shoot();
    }
}

void WeaponClientProjectileShooter::Shoot() {
    const WeaponProjectileOriginProvider* muzzle = originProvider.Get();
    if (muzzle == nullptr || status == nullptr) {
        return;
    }
    // The look is taken first: without one, no projectile is picked or started, and the shot is
    // skipped altogether.
    BulletProjectileVisualizer* look = TakeLook();
    if (look == nullptr) {
        return;
    }
    BulletProjectile& projectile = GetNewProjectile();
    // A reused projectile would otherwise fly with the settings of an earlier shot. Settings,
    // look, seed and paint are all in place before Start, so the flight begins with its look fully
    // prepared.
    projectile.SetSettings(CurrentBulletSettings());
    look->SetProjectile(&projectile);
    look->SetSeed(status->ReceivedMessage.Seed);
    look->settings = CurrentPaintSettings();
    // The direction uses the same seed that was given to the look, so both derive from one
    // received message.
    projectile.Start(muzzle->GetOriginPosition(), muzzle->GetOriginDirection(status->ReceivedMessage.Seed),
                     0.0f);
}

void WeaponClientProjectileShooter::OnProjectileStart(Projectile& projectile) {
    ProjectileListeners.Tell(
        [&](IProjectileListenerComponent& listener) { listener.OnProjectileStart(projectile); });
}

void WeaponClientProjectileShooter::OnProjectileHit(Projectile& projectile, Engine::RaycastHit hit) {
    // The hit is captured by reference, so the listeners are all told of this one hit without a
    // copy in the capture.
    ProjectileListeners.Tell(
        [&](IProjectileListenerComponent& listener) { listener.OnProjectileHit(projectile, hit); });
}

void WeaponClientProjectileShooter::OnProjectileEnd(Projectile& projectile) {
    ProjectileListeners.Tell(
        [&](IProjectileListenerComponent& listener) { listener.OnProjectileEnd(projectile); });
}

} // namespace Vorn::Gameplay::Weapons
