#pragma once
// On objects attached to a hero (a hat, a Super's part) that pass hits to one of the hero's organs. Only
// the authority keeps it; elsewhere it removes itself and the object's colliders.

#include "engine/core/Ref.h"
#include "hero/DamageableObject.h"

namespace Vorn::Character {

class Hero;

class RedirectDamageToHeroBodyPart : public PhysicsUtility::DamageableObject {
    ENGINE_TYPE("Vorn.Character.RedirectDamageToHeroBodyPart")
public:
    PhysicsUtility::BodyOrgan organ = PhysicsUtility::BodyOrgan::Empty;
    Engine::Ref<Hero> hero;

    PhysicsUtility::BodyOrgan Organ() const override { return organ; }
    void SetOrgan(PhysicsUtility::BodyOrgan value) override { organ = value; }

    void ReceiveDamage(const DamageInfo& info) override;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
};

} // namespace Vorn::Character
