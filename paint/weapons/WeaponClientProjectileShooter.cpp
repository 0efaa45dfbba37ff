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
    if (Netcode::NetworkServer::IsHeadless()) {
        Destroy();
        return;
    }
    CollectListeners();
    if (Weapon* owner = weapon ? weapon.Get() : GetComponentInParent<Weapon>()) {
        owner->OnControllerAdded.Add(
            Engine::Action<IWeaponController*>::Bind<&WeaponClientProjectileShooter::OnWeaponControllerAdded>(
                this));
        owner->OnControllerRemoved.Add(Engine::Action<IWeaponController*>::Bind<
                                       &WeaponClientProjectileShooter::OnWeaponControllerRemoved>(this));
        subscribedTo_ = owner;
    }
}

void WeaponClientProjectileShooter::OnDestroy() {
    ProjectileListeners.clear();
    // The projectiles go with the shooter: looks still wearing one are sent back to their pools.
    for (const auto& projectile : Projectiles) {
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
        owner->OnControllerAdded.Remove(
            Engine::Action<IWeaponController*>::Bind<&WeaponClientProjectileShooter::OnWeaponControllerAdded>(
                this));
        owner->OnControllerRemoved.Remove(Engine::Action<IWeaponController*>::Bind<
                                          &WeaponClientProjectileShooter::OnWeaponControllerRemoved>(this));
    }
    WeaponController::OnDestroy();
}

bool WeaponClientProjectileShooter::TryAddController(IWeaponController* controller) {
    auto* listener = dynamic_cast<IProjectileListenerComponent*>(controller);
    const WeaponProjectileOriginProvider* muzzle = originProvider.Get();
    if (listener == nullptr || listener->IsDestroyed() || muzzle == nullptr ||
        !listener->IsListening(muzzle->weaponIndex)) {
        return false;
    }
    const bool known = std::any_of(ProjectileListeners.begin(), ProjectileListeners.end(),
                                   [listener](const Entry& entry) { return entry.listener == listener; });
    if (known) {
        return false;
    }
    Entry entry;
    entry.listener = listener;
    if (auto* object = dynamic_cast<Engine::Object*>(listener)) {
        entry.life = object;
        entry.watched = true;
    }
    ProjectileListeners.push_back(std::move(entry));
    return true;
}

void WeaponClientProjectileShooter::CollectListeners() {
    const Weapon* owner = weapon ? weapon.Get() : GetComponentInParent<Weapon>();
    if (owner != nullptr) {
        for (const Engine::Ref<WeaponController>& controller : owner->Controllers()) {
            TryAddController(controller.Get());
        }
    }
    PruneAndSort();
}

void WeaponClientProjectileShooter::PruneAndSort() {
    std::erase_if(ProjectileListeners, [](const Entry& entry) { return entry.IsGone(); });
    std::stable_sort(ProjectileListeners.begin(), ProjectileListeners.end(),
                     [](const Entry& a, const Entry& b) {
                         return a.listener->ListenerOrder() > b.listener->ListenerOrder();
                     });
}

void WeaponClientProjectileShooter::OnWeaponControllerAdded(IWeaponController* controller) {
    if (TryAddController(controller)) {
        PruneAndSort();
    }
}

void WeaponClientProjectileShooter::OnWeaponControllerRemoved(IWeaponController* controller) {
    auto* listener = dynamic_cast<IProjectileListenerComponent*>(controller);
    std::erase_if(ProjectileListeners, [listener](const Entry& entry) { return entry.listener == listener; });
}

void WeaponClientProjectileShooter::OnReady() {
    WeaponController::OnReady();
    if (WeaponAssaultStatus* shots = status.Get()) {
        shots->AddListener(this);
    }
    std::erase_if(ProjectileListeners, [](const Entry& entry) { return entry.IsGone(); });
    // Controllers that finish their own start-up in this frame are collected in the next.
    checkListenersFrame_ = Engine::Time::frameCount() + 1;
}

void WeaponClientProjectileShooter::OnUpdate() {
    if (checkListenersFrame_ >= 0 && Engine::Time::frameCount() >= checkListenersFrame_) {
        checkListenersFrame_ = -1;
        CheckForUndefinedListeners();
    }
}

void WeaponClientProjectileShooter::CheckForUndefinedListeners() {
    std::erase_if(ProjectileListeners, [](const Entry& entry) { return entry.IsGone(); });
    bool added = false;
    if (const Weapon* owner = weapon.Get()) {
        for (const Engine::Ref<WeaponController>& controller : owner->Controllers()) {
            added = TryAddController(controller.Get()) || added;
        }
    }
    if (added) {
        PruneAndSort();
    }
}

BulletSettings WeaponClientProjectileShooter::CurrentBulletSettings() const {
    const auto* provider = bulletSettings.Get();
    return provider != nullptr ? provider->Settings() : BulletSettings{};
}

ProjectilePaintSettings WeaponClientProjectileShooter::CurrentPaintSettings() const {
    const auto* provider = paintSettings.Get();
    return provider != nullptr ? provider->Settings() : ProjectilePaintSettings{};
}

PlayerData* WeaponClientProjectileShooter::ShooterPlayerData() const {
    const Character::Hero* hero = weapon ? weapon->Hero() : nullptr;
    Networking::NetworkCharacter* character = hero != nullptr ? hero->Character() : nullptr;
    return character != nullptr ? dynamic_cast<PlayerData*>(character->Data()) : nullptr;
}

BulletProjectile& WeaponClientProjectileShooter::GetNewProjectile() {
    for (const auto& projectile : Projectiles) {
        if (!projectile->IsStarted) {
            return *projectile;
        }
    }
    auto made = std::make_unique<BulletProjectile>(CurrentBulletSettings());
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
    if (shots != nullptr && muzzle != nullptr && shots->ReceivedMessage.GetWeaponBit(muzzle->weaponIndex)) {
        Shoot();
    }
}

void WeaponClientProjectileShooter::Shoot() {
    const WeaponProjectileOriginProvider* muzzle = originProvider.Get();
    if (muzzle == nullptr || status == nullptr) {
        return;
    }
    BulletProjectileVisualizer* look = TakeLook();
    if (look == nullptr) {
        return;
    }
    BulletProjectile& projectile = GetNewProjectile();
    projectile.SetSettings(CurrentBulletSettings());
    look->SetProjectile(&projectile);
    look->SetSeed(status->ReceivedMessage.Seed);
    look->settings = CurrentPaintSettings();
    projectile.Start(muzzle->GetOriginPosition(), muzzle->GetOriginDirection(status->ReceivedMessage.Seed),
                     0.0f);
}

template <class Call>
void WeaponClientProjectileShooter::Broadcast(Call&& call) {
    // Lowest order first; a listener destroyed since is dropped at its turn.
    for (std::size_t i = ProjectileListeners.size(); i-- > 0;) {
        if (i >= ProjectileListeners.size()) {
            continue;
        }
        if (ProjectileListeners[i].IsGone()) {
            ProjectileListeners.erase(ProjectileListeners.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        call(*ProjectileListeners[i].listener);
    }
}

void WeaponClientProjectileShooter::OnProjectileStart(Projectile& projectile) {
    Broadcast([&](IProjectileListenerComponent& listener) { listener.OnProjectileStart(projectile); });
}

void WeaponClientProjectileShooter::OnProjectileHit(Projectile& projectile, Engine::RaycastHit hit) {
    Broadcast([&](IProjectileListenerComponent& listener) { listener.OnProjectileHit(projectile, hit); });
}

void WeaponClientProjectileShooter::OnProjectileEnd(Projectile& projectile) {
    Broadcast([&](IProjectileListenerComponent& listener) { listener.OnProjectileEnd(projectile); });
}

} // namespace Vorn::Gameplay::Weapons
