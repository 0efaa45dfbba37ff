#pragma once
// A crown: lying free it rests above walkable ground with its trigger on; a healthy hero touching it (on
// the authority) wears it on its head until it is knocked out or killed, when it falls to the ground
// below or is destroyed when there is none. The wearer's record id is the one synchronised field; every
// peer places the crown and raises the owner change from it. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/core/ObjectContainer.h"
#include "hero/HeroPresentation.h"
#include "netcode/SyncClass.h"
#include "netplay/NetworkObject.h"

#include <cstdint>

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay {

class PlayerData;

class CrownObject : public Networking::NetworkObject<CrownObject> {
    ENGINE_TYPE("Vorn.Gameplay.CrownObject")
public:
    /// A free crown found no ground within this distance below it.
    static constexpr float GroundRayLength = 10.0f;
    /// How far outside a walkable box a free crown may still be.
    static constexpr float WalkableMargin = 0.5f;

    CrownObject() = default;
    CrownObject& operator=(const CrownObject& other);

    static inline SharedUtility::ObjectContainer<CrownObject> Container;

    /// Ground a free crown rests on.
    Engine::LayerMask walkableLayers;
    /// Factor on the wearer's score per tick.
    float scorePointMultiplier = 1.0f;
    /// Place on the wearer's head bone.
    Engine::Vector3 headLocalPosition{0.0f, 1.0f, 0.0f};
    /// Euler degrees.
    Engine::Vector3 headLocalRotation;
    float idleHeightFromGround = 1.2f;

    std::uint32_t OwnerId() const { return m_ownerId; }
    /// Every peer: a new owner moves the crown and raises the owner change; an equal one does nothing.
    void SetOwnerId(std::uint32_t value);
    /// The last wearer that lost the crown, and the game time it did.
    std::uint32_t PrevOwnerId = 0;
    float prevOwnerLostTime = 0.0f;

    /// Authority: a healthy hero not yet wearing a crown takes it; null drops it.
    void SetOwner(Character::Hero* hero);
    /// Places the crown for its owner: on the ground when free (or destroys it), on the head when worn.
    void UpdateOwnerParent();

    Engine::Collider* Trigger() const { return trigger.Get(); }
    Engine::ParticleSystem* IdleParticles() const { return idleParticles.Get(); }

    static const Engine::FieldTable& DesignerFields();
    const Netcode::SyncClass* GetSyncClass() const override { return &Fields(); }
    static const Netcode::SyncClass& Fields();

protected:
    void Awake() override;
    void Start() override;
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnDestroy() override;

private:
    void OnOwnerIdChange(std::uint32_t value);
    void RpcSetWorldPosition(Engine::Vector3 worldPos);
    void OnPlayerKnockOut(PlayerData* aggressor, PlayerData* victim, std::uint8_t damageType,
                          std::uint8_t damageFlags);
    void OnPlayerKilled(PlayerData* aggressor, PlayerData* victim, std::uint8_t damageType,
                        std::uint8_t damageFlags);
    void DropFrom(const PlayerData* victim);
    void PlaceFree();
    void PlaceOnHead();
    void ShowFree(bool free);
    bool InWalkableArea() const;
    void ListenToHub(bool add);

    std::uint32_t m_ownerId = 0;
    Engine::Ref<Engine::Collider> trigger;
    Engine::Ref<Engine::ParticleSystem> idleParticles;
    Engine::Ref<Character::LocalPlayerMeshProperties> localPlayerShader;
    Engine::Vector3 initialScale = Engine::Vector3::one;
    bool listening_ = false;
};

} // namespace Vorn::Gameplay
