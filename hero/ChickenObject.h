#pragma once
// The networked record of a chicken: who holds it now and who dropped it last, and the side whose base
// holds it (synchronised). Every live chicken is in Container by the instance id of its transform, which
// is also how the hand joints find it: a chicken's record sits on the object the hands grab. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "foundation/core/ObjectContainer.h"
#include "hero/ChickenRegistry.h"
#include "hero/LiftedByInfo.h"
#include "netcode/SyncClass.h"
#include "netplay/NetworkObject.h"

#include <cstdint>

namespace Vorn::Gameplay {

class ChickenObject : public Networking::NetworkObject<ChickenObject> {
    ENGINE_TYPE("Vorn.Gameplay.ChickenObject")
public:
    static constexpr std::uint64_t OwnerIdBit = 0x1;

    ChickenObject();
    ChickenObject& operator=(const ChickenObject& other);

    /// Every live chicken in creation order.
    static inline SharedUtility::ObjectContainer<ChickenObject> Container;

    /// Weighs the chicken's points against the mode's points per chicken.
    float scorePointMultiplier = 1.0f;
    /// Radius of the sphere the bases test against.
    float radius = 1.0f;
    /// The part the hands hold and the bases test; this object when unset. A networked chicken keeps its
    /// record on the root, beside its identity, while its body moves below it.
    Engine::Ref<Engine::Transform> grabbedBody;
    Engine::Transform* Body() const;

    /// The side whose base holds the chicken; 0 when in none.
    std::uint32_t OwnerId() const { return m_ownerId; }
    /// A change keeps the old value in PrevOwnerId.
    void SetOwnerId(std::uint32_t value);
    std::uint32_t PrevOwnerId = 0;

    Character::LiftedByInfo LiftedBy;

    const Netcode::SyncClass* GetSyncClass() const override { return &Fields(); }
    static const Netcode::SyncClass& Fields();
    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Clients: the old owner is kept before the new one is stored.
    void OnOwnerIdChange(std::uint32_t value);

    // The hand joints' view of this chicken.
    class Carried : public Character::IChicken {
    public:
        explicit Carried(ChickenObject& owner) : owner_(&owner) {}
        Carried(const Carried&) = delete;
        // A copied chicken keeps its own view.
        Carried& operator=(const Carried&) { return *this; }
        Character::LiftedByInfo& LiftedBy() override { return owner_->LiftedBy; }
        Engine::Component* ChickenComponent() override { return owner_; }

    private:
        ChickenObject* owner_;
    };

    std::uint32_t m_ownerId = 0;
    Carried carried_;
    bool registered_ = false;
    std::int32_t registeredId_ = 0;
};

} // namespace Vorn::Gameplay
