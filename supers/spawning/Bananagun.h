#pragma once
// The banana gun: an armed Super. Where the hero is simulated (the authority), holding the Super button
// with energy above one shot's cost draws a banana in each hand; every 20th frame the nearest enemy in
// range becomes the target, and each punch press fires one banana at it for one shot's cost. A shot with
// a clear line to the target's head hits that hero after the banana's flight (an impulse on the head, a
// moment of limpness, projectile damage); a blocked one is paid and hits nobody. While drawn the hero
// cannot punch, grab or jump-kick, and its arms point at the target. Clients draw from `isActive`,
// `targetControllerId` and RpcShoot. Main thread.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/gameplay/TrackValueChange.h"
#include "supers/SuperpowerBase.h"
#include "supers/spawning/BananagunProperties.h"

#include <cstdint>

namespace Vorn::Gameplay::Super {

class Bananagun : public SuperpowerBase {
    ENGINE_TYPE("Vorn.Gameplay.Super.Bananagun")
public:
    static constexpr std::uint64_t IsActiveBit = 0x8;
    static constexpr std::uint64_t TargetControllerIdBit = 0x10;
    /// The target is searched on frames whose count is a multiple of this.
    static constexpr int AimUpdateInterval = 20;

    Bananagun() = default;
    Bananagun& operator=(const Bananagun& other);

    bool IsInUse() const override { return isActive; }
    bool IsActive() const { return isActive; }
    std::uint8_t TargetControllerId() const { return targetControllerId; }
    /// The current target; none between searches that found nobody.
    Character::Hero* AimTarget() const;

    /// The client call: refused (and logged) where no client runs.
    void RpcShoot(bool isRightHand);
    /// A shot on every machine: raises OnShoot while there is a target.
    void Shoot(bool isRightHand);
    /// Authority: a banana reaches the hero it was fired at (nothing when that hero is gone).
    void OnBulletHit(Character::Hero* targetHero);

    BananagunProperties Props;
    /// Changes of `isActive`, seen on every machine (the presentation follows it).
    TrackBoolValueChange trackIsActive;
    /// Each shot on every machine, with whether the right hand fired.
    Engine::Event<bool> OnShoot;
    /// Game time before which no shot is fired.
    float nextShootTime = 0.0f;
    /// The hand of the last shot.
    bool useRightHand = false;

    const Netcode::SyncClass* GetSyncClass() const override { return &Fields(); }
    static const Netcode::SyncClass& Fields();

protected:
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    Engine::Routine StartUp() override;

private:
    void UpdateDrawing();
    void UpdateAiming();
    void UpdateShooting();
    void UpdateHandsPhysics();
    void SetActive(bool value);
    void SetTargetControllerId(std::uint8_t value);

    bool isActive = false;
    std::uint8_t targetControllerId = 0;
    Engine::Ref<Character::Hero> aimTarget;
};

} // namespace Vorn::Gameplay::Super
