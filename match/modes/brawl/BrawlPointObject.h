#pragma once
// A score pickup of the brawl. The authority keeps a pool of them: a dropped pickup flies from the
// victim's chest to its resting place, can be taken 1.5 s later by the first healthy hero whose presence
// volume poll finds it, and goes back to the pool when taken or when it expires. Clients follow the
// synchronised resting place and activity and play the fly-in and claim effects from two calls.
// Main thread.

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "netcode/SyncClass.h"
#include "netplay/NetworkObject.h"

#include <cstdint>
#include <vector>

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay {

class BrawlPointEffects;
class Hero_VolumeTrigger;

class BrawlPointObject : public Networking::NetworkObject<BrawlPointObject> {
    ENGINE_TYPE("Vorn.Gameplay.BrawlPointObject")
public:
    static constexpr std::uint64_t WorldPositionBit = 0x1;
    static constexpr std::uint64_t IsActiveBit = 0x2;
    /// Seconds after activation before the pickup can be taken.
    static constexpr float TakeableDelay = 1.5f;

    /// The active pickups of this peer, in the order they became active.
    static inline std::vector<BrawlPointObject*> ActivePoints;

    BrawlPointObject() = default;
    BrawlPointObject& operator=(const BrawlPointObject& other);

    bool IsActive() const { return m_IsActive; }
    /// A change runs the activity change (volume wait on the authority, the active set and the event).
    void SetIsActive(bool value);
    const Engine::Vector3& WorldPosition() const { return worldPosition; }
    float ScoreValue = 1.0f;
    float activeChangeTimestamp = 0.0f;
    float TimeElapsedSinceActiveChanged() const;
    /// Authority: when the running activation wait enables the volume; negative when none runs.
    float VolumeEnableTime() const { return volumeEnableAt_; }

    Engine::Ref<Hero_VolumeTrigger> heroVolume;
    /// The presentation child (designer-set).
    Engine::Ref<BrawlPointEffects> effects;

    /// The first pickup of the registry that is not active.
    static bool TryFindIdle(BrawlPointObject*& result);

    // Authority.
    void Activate(const Engine::Vector3& fromPos, const Engine::Vector3& toPos);
    void Deactivate();

    // This peer's presentation.
    void SpawnFX(const Engine::Vector3& fromWorldPos);
    void ClaimFX(std::uint8_t controllerId);

    const Netcode::SyncClass* GetSyncClass() const override { return &Fields(); }
    static const Netcode::SyncClass& Fields();
    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnStartClient() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnActiveChangeHook(bool isActive);
    void RpcSpawnFX(Engine::Vector3 fromWorldPos);
    void RpcClaimFX(std::uint8_t controllerId);
    void OnHeroEntered(Character::Hero* hero);
    void SetVolumeEnabled(bool enabled);

    Engine::Vector3 worldPosition;
    bool m_IsActive = false;
    float volumeEnableAt_ = -1.0f;
};

} // namespace Vorn::Gameplay
