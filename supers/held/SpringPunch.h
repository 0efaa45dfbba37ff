#pragma once
// The spring punch: an armed Super. Holding the Super button arms the hero with spring-loaded gloves;
// while armed the authority aims at the nearest enemy every 20th frame and blocks the jump kick, and each
// punch the hero starts at an aimed enemy with a clear line from the punching hand to its head costs one
// use of energy and lands a glove hit on that enemy after the glove's flight. Clients learn of the arming
// and the aim through `isActive` and `targetControllerId`, and of each spring punch through RpcPunch;
// the gloves follow `trackIsActive` and `onPunch`. A knocked-out hero stays armed until it is up again.
// Main thread.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/gameplay/TrackValueChange.h"
#include "supers/SuperpowerBase.h"
#include "supers/held/SpringpunchProperties.h"

#include <cstdint>

namespace Vorn::Character {
class PunchAction;
}

namespace Vorn::Gameplay::Super {

class SpringPunch : public SuperpowerBase {
    ENGINE_TYPE("Vorn.Gameplay.Super.SpringPunch")
public:
    static constexpr std::uint64_t IsActiveBit = 0x8;
    static constexpr std::uint64_t TargetControllerIdBit = 0x10;
    /// The aim is refreshed on the physics steps of every this many frames.
    static constexpr int AimFrameInterval = 20;
    /// While armed, the jump kick waits at least this long after each aim.
    static constexpr float JumpKickBlock = 1.0f;

    SpringPunch() = default;
    /// A copy takes the synchronised values and the tuning.
    SpringPunch& operator=(const SpringPunch& other);

    bool IsInUse() const override { return isActive; }
    bool IsActive() const { return isActive; }
    /// The controller id of the aimed enemy's player, 0 for none.
    std::uint8_t TargetControllerId() const { return targetControllerId; }

    /// Authority: a punch that starts while armed and aimed fires the glove (see the class comment).
    void OnPunch(bool isPunching);
    /// Authority: the glove reaches the hero it was fired at (nothing for none).
    void OnPunchHit(Character::Hero* targetHero);
    /// Every machine: raises `onPunch` while an enemy is aimed at.
    void Punch(bool useRightHand);
    /// The client call: refused (and logged) where no client runs.
    void RpcPunch(bool useRightHand);
    /// Authority: the nearest enemy in reach becomes the aim target.
    void UpdateAim();

    SpringpunchProperties Props;
    /// Changes of `isActive`, seen on every machine (the gloves follow it).
    TrackBoolValueChange trackIsActive;
    /// Raised on every machine for each spring punch, with whether the right hand punches.
    Engine::Event<bool> onPunch;
    /// The current aim target (authority).
    Engine::Ref<Character::Hero> aimTarget;
    /// Hand of the last spring punch.
    bool useRightHand = false;

    const Netcode::SyncClass* GetSyncClass() const override { return &Fields(); }
    static const Netcode::SyncClass& Fields();

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    Engine::Routine StartUp() override;

private:
    /// Arming and disarming, on the authority.
    void UpdateArming();
    void SetActive(bool value);
    void SetTargetControllerId(std::uint8_t value);

    bool isActive = false;
    std::uint8_t targetControllerId = 0;
    /// The punch module whose state this Super follows; compared only, never used after the hero is gone.
    const Character::PunchAction* followedPunch_ = nullptr;
};

} // namespace Vorn::Gameplay::Super
