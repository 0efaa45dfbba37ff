/*
 * Flies the server's own projectiles for a weapon and turns their hits into paint. A status update
 * reaches OnWeaponStatusUpdated, which calls Shoot when this muzzle's bit is set; Shoot takes a
 * projectile from the pool and starts it, and OnFixedUpdate moves those in flight. Each projectile
 * has the shooter as its listener, so its start, hit and end come back here and are passed on to
 * ProjectileListeners. Awake and the weapon's controller events maintain that listener list, while
 * OnReady hooks up the status and finds the painting player.
 */
#include "paint/weapons/WeaponHeadlessProjectileShooter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "hero/Hero.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "netcode/NetworkServer.h"
#include "netplay/NetworkCharacter.h"
#include "paint/grid/PaintGridManager.h"
#include "paint/weapons/Weapon.h"
#include "paint/weapons/WeaponAssaultStatus.h"
#include "paint/weapons/WeaponProjectileOriginProvider.h"

#include <algorithm>

namespace Vorn::Gameplay::Weapons {

const Engine::FieldTable& WeaponHeadlessProjectileShooter::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("status", &WeaponHeadlessProjectileShooter::status)
                                  .Field("bulletSettings", &WeaponHeadlessProjectileShooter::bulletSettings)
                                  .Field("paintSettings", &WeaponHeadlessProjectileShooter::paintSettings)
                                  .Field("originProvider", &WeaponHeadlessProjectileShooter::originProvider);
    return table;
}

// Copies the designer-set references only. The projectiles cannot be copied, being held by
// unique_ptr, and they report to the shooter that made them; the listeners, the player and the
// subscription likewise stay this object's own.
WeaponHeadlessProjectileShooter&
WeaponHeadlessProjectileShooter::operator=(const WeaponHeadlessProjectileShooter& other) {
    WeaponController::operator=(other);
    status = other.status;
    bulletSettings = other.bulletSettings;
    paintSettings = other.paintSettings;
    originProvider = other.originProvider;
    return *this;
}

void WeaponHeadlessProjectileShooter::Awake() {
    if (!Netcode::NetworkServer::IsHeadless()) {
        Destroy();
        return;
    }
    ProjectileListeners.Collect(weapon ? weapon.Get() : GetComponentInParent<Weapon>(), originProvider.Get());
    // The weapon reference may still be empty this early, so the parent chain is searched as a
    // fallback.
    if (Weapon* owner = weapon ? weapon.Get() : GetComponentInParent<Weapon>()) {
        owner->OnControllerAdded.Add(Engine::Action<IWeaponController*>::Bind<
                                     &WeaponHeadlessProjectileShooter::OnWeaponControllerAdded>(this));
        owner->OnControllerRemoved.Add(Engine::Action<IWeaponController*>::Bind<
                                       &WeaponHeadlessProjectileShooter::OnWeaponControllerRemoved>(this));
        // Remembered so that OnDestroy unsubscribes from this very weapon, even if the weapon
        // reference was filled or changed afterwards.
        subscribedTo_ = owner;
    }
}

void WeaponHeadlessProjectileShooter::OnDestroy() {
    ProjectileListeners.Clear();
    if (WeaponAssaultStatus* shots = status.Get()) {
        shots->RemoveListener(this);
    }
    if (Weapon* owner = subscribedTo_.Get()) {
        owner->OnControllerAdded.Remove(Engine::Action<IWeaponController*>::Bind<
                                        &WeaponHeadlessProjectileShooter::OnWeaponControllerAdded>(this));
        owner->OnControllerRemoved.Remove(Engine::Action<IWeaponController*>::Bind<
                                          &WeaponHeadlessProjectileShooter::OnWeaponControllerRemoved>(this));
    }
    WeaponController::OnDestroy();
}

void WeaponHeadlessProjectileShooter::OnWeaponControllerAdded(IWeaponController* controller) {
    // Only a controller that was accepted can upset the order, so others skip the sorting.
    if (ProjectileListeners.TryAdd(controller, originProvider.Get())) {
        ProjectileListeners.PruneAndSort();
    }
}

void WeaponHeadlessProjectileShooter::OnWeaponControllerRemoved(IWeaponController* controller) {
    ProjectileListeners.Remove(controller);
}

void WeaponHeadlessProjectileShooter::OnReady() {
    WeaponController::OnReady();
    if (WeaponAssaultStatus* shots = status.Get()) {
        shots->AddListener(this);
    }
    ProjectileListeners.Collect(weapon ? weapon.Get() : GetComponentInParent<Weapon>(), originProvider.Get());
    const Character::Hero* hero = weapon ? weapon->Hero() : nullptr;
    Networking::NetworkCharacter* character = hero != nullptr ? hero->Character() : nullptr;
    // Looked up once, when the weapon is ready. If any link from weapon to hero to character is
    // missing, it stays null and OnProjectileHit tells the listeners but paints nothing.
    playerData = character != nullptr ? dynamic_cast<PlayerData*>(character->Data()) : nullptr;
}

BulletSettings WeaponHeadlessProjectileShooter::CurrentBulletSettings() const {
    const auto* provider = bulletSettings.Get();
    return provider != nullptr ? provider->Settings() : BulletSettings{};
}

// Searches from the front for a projectile that is not started, and grows the pool only when there
// is none. With two in flight the next shot adds a third; once one of them is no longer started, a
// later shot reuses it. The returned reference survives growth of the vector, because the
// projectiles live on the heap.
BulletProjectile& WeaponHeadlessProjectileShooter::GetNewProjectile() {
    for (const auto& projectile : Projectiles) {
        if (!projectile->IsStarted) {
            return *projectile;
        }
    }
    auto made = std::make_unique<BulletProjectile>(CurrentBulletSettings());
    // Registered once, at creation. Doing this per shot would make a reused projectile report its
    // events several times.
    made->Listeners.push_back(this);
    Projectiles.push_back(std::move(made));
    return *Projectiles.back();
}

void WeaponHeadlessProjectileShooter::OnWeaponStatusUpdated() {
    const WeaponAssaultStatus* shots = status.Get();
    const WeaponProjectileOriginProvider* muzzle = originProvider.Get();
    // The message carries one bit per barrel, so an update that fires another barrel is ignored
    // here.
    if (shots != nullptr && muzzle != nullptr && shots->ReceivedMessage.GetWeaponBit(muzzle->weaponIndex)) {
        Shoot();
    }
}

void WeaponHeadlessProjectileShooter::Shoot() {
    const WeaponProjectileOriginProvider* muzzle = originProvider.Get();
    if (muzzle == nullptr || status == nullptr) {
        return;
    }
    BulletProjectile& projectile = GetNewProjectile();
    // A reused projectile still holds the settings of its earlier shot, so the current ones are
    // set before each start.
    projectile.SetSettings(CurrentBulletSettings());
    // The direction comes from the seed in the received message, not from a local random number,
    // so it can agree with the shot on other machines.
    projectile.Start(muzzle->GetOriginPosition(), muzzle->GetOriginDirection(status->ReceivedMessage.Seed),
                     0.0f);
}

void WeaponHeadlessProjectileShooter::OnFixedUpdate() {
    const float step = Engine::Time::fixedDeltaTime();
    for (const auto& projectile : Projectiles) {
        if (projectile->IsStarted) {
            projectile->Update(step, SubStep);
        }
    }
}

void WeaponHeadlessProjectileShooter::OnProjectileStart(Projectile& projectile) {
    ProjectileListeners.Tell(
        [&](IProjectileListenerComponent& listener) { listener.OnProjectileStart(projectile); });
}

void WeaponHeadlessProjectileShooter::OnProjectileHit(Projectile& projectile, Engine::RaycastHit hit) {
    // The listeners are told before the checks below, so they hear of a hit even when the match is
    // not Active or no painter is known.
    ProjectileListeners.Tell(
        [&](IProjectileListenerComponent& listener) { listener.OnProjectileHit(projectile, hit); });
    const ModeManagerBase* mode = ModeManagerBase::Inst();
    const PlayerData* painter = playerData.Get();
    if (mode == nullptr || mode->GetMatchStatus() != MatchStatus::Active || painter == nullptr ||
        !Painting::PaintGridManager::HasInstanceCheck()) {
        return;
    }
    const auto* provider = paintSettings.Get();
    // Without a provider the default paint settings apply; the hit still goes on to PaintRadius.
    const ProjectilePaintSettings paint =
        provider != nullptr ? provider->Settings() : ProjectilePaintSettings{};
    // Filled for the call's sake; the result is not read here.
    float area = 0.0f;
    Painting::PaintGridManager::Inst()->PaintRadius(*painter, hit.point, hit.normal, paint.gridSize,
                                                    paint.normalMaxAngle, area);
}

void WeaponHeadlessProjectileShooter::OnProjectileEnd(Projectile& projectile) {
    ProjectileListeners.Tell(
        [&](IProjectileListenerComponent& listener) { listener.OnProjectileEnd(projectile); });
}

} // namespace Vorn::Gameplay::Weapons
