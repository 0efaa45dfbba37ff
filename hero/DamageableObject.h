#pragma once
// An interactable that can be hurt: it receives hits as DamageInfo values. Hero body parts, redirects and
// damageable objects of other subsystems derive from it.

#include "hero/InteractableObject.h"

namespace Vorn::Character {
struct DamageInfo;
}

namespace Vorn::PhysicsUtility {

class DamageableObject : public InteractableObject {
public:
    /// Every initialised damageable object.
    static inline SharedUtility::ObjectContainer<DamageableObject> Spawned;

    void Initialize() override;
    virtual void ReceiveDamage(const Character::DamageInfo& info) = 0;

protected:
    DamageableObject() = default;
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Vorn::PhysicsUtility
