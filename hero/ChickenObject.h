#pragma once
// The carry record of a chicken: who holds it now and who dropped it last. Every live chicken is in
// Container by the instance id of its transform, which is also how the hand joints find it: a chicken's
// record sits on the object the hands grab. The chicken mode adds the networking and the owner side.

#include "engine/core/Behaviour.h"
#include "foundation/core/ObjectContainer.h"
#include "hero/ChickenRegistry.h"
#include "hero/LiftedByInfo.h"

namespace Vorn::Gameplay {

class ChickenObject : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.ChickenObject")
public:
    ChickenObject();

    /// Every live chicken in creation order.
    static inline SharedUtility::ObjectContainer<ChickenObject> Container;

    Character::LiftedByInfo LiftedBy;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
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

    Carried carried_;
    bool registered_ = false;
};

} // namespace Vorn::Gameplay
