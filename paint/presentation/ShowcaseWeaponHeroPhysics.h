#pragma once
// The showcase ragdoll's shooting poses: each physics step, torques hold the arms up on the model, aimed at a
// point in front of the head. Two hands for most weapons, the right hand alone for the rest; unlike the
// match poses the breast does not turn and nothing is held off.

#include "engine/math/Vector3.h"
#include "paint/presentation/ShowcaseWeaponComponent.h"

namespace Vorn::Character {
class HumanoidBodyParts;
}

namespace Vorn::Gameplay::Presentation {

class ShowcaseWeaponHeroPhysics : public ShowcaseWeaponComponent {
    ENGINE_TYPE("Vorn.Gameplay.Presentation.ShowcaseWeaponHeroPhysics")
public:
    static const Engine::FieldTable& DesignerFields();

    /// The aim point in the head bone's space: 5 units in front of the head.
    Engine::Vector3 aimLocalPos = Engine::Vector3(0.0f, 0.0f, 5.0f);

protected:
    void FixedUpdate() override;
    virtual void Pose(Character::HumanoidBodyParts& body, const Engine::Vector3& aim) = 0;
};

class ShowcaseWeaponDualHandedHeroPhysics : public ShowcaseWeaponHeroPhysics {
    ENGINE_TYPE("Vorn.Gameplay.Presentation.ShowcaseWeaponDualHandedHeroPhysics")
protected:
    void Pose(Character::HumanoidBodyParts& body, const Engine::Vector3& aim) override;
};

class ShowcaseWeaponRightHandedHeroPhysics : public ShowcaseWeaponHeroPhysics {
    ENGINE_TYPE("Vorn.Gameplay.Presentation.ShowcaseWeaponRightHandedHeroPhysics")
protected:
    void Pose(Character::HumanoidBodyParts& body, const Engine::Vector3& aim) override;
};

} // namespace Vorn::Gameplay::Presentation
