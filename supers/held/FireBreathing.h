#pragma once
// The fire breath: a held Super. While the owner holds the Super button and can pay, the hero breathes
// fire from its head; every hero of another team in a short cone in front of the head takes fire damage
// at a fixed interval, and a fire event goes out to the world on every machine (only the authority's
// listeners act on it). The authority switches the breath and mirrors it to clients through `isActive`,
// whose changes every machine follows through `trackIsActive`. A freeze near a holding owner empties its
// energy. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/math/Vector3.h"
#include "foundation/gameplay/TrackValueChange.h"
#include "hero/HeroRenderBones.h"
#include "supers/SuperpowerBase.h"
#include "supers/held/FireBreathingProperties.h"

#include <cstdint>

namespace Vorn::Gameplay::Super {

class FireBreathing : public SuperpowerBase {
    ENGINE_TYPE("Vorn.Gameplay.Super.FireBreathing")
public:
    static constexpr std::uint64_t IsActiveBit = 0x8;

    FireBreathing() = default;
    FireBreathing& operator=(const FireBreathing& other);

    bool IsInUse() const override { return isActive; }
    bool IsActive() const { return isActive; }

    /// Whether `target` lies in the cone from `head` along `forward` (reach and half-angle inclusive).
    bool InCone(const Engine::Vector3& head, const Engine::Vector3& forward,
                const Engine::Vector3& target) const;

    /// On the authority: a freeze reaching the owner's breast while it holds the Super empties its energy.
    void OnFreezeEvent(Engine::Vector3 center, float radius);

    /// Half-angle of the cone, degrees.
    float maxAttackAngle = 25.0f;
    /// Reach from the head, metres.
    float maxAttackDistance = 2.3f;
    FireBreathingProperties Props;
    /// Changes of `isActive`, seen on every machine (the presentation follows it).
    TrackBoolValueChange trackIsActive;
    /// Game time of the next damage tick.
    float nextDealDamageTime = 0.0f;

    const Netcode::SyncClass* GetSyncClass() const override { return &Fields(); }
    static const Netcode::SyncClass& Fields();
    static const Engine::FieldTable& DesignerFields();

protected:
    void OnDestroy() override;
    void Update() override;
    Engine::Routine StartUp() override;

private:
    /// The held activation rule, on the authority.
    void UpdateActivation();
    void SetActive(bool value);
    void DealFireDamage();

    bool isActive = false;
    bool listeningFreeze_ = false;
    Character::HeroRenderBonesCache bones_;
};

} // namespace Vorn::Gameplay::Super
