#pragma once
// A part of a showcase weapon model: set up once the model is bound to a ragdoll, told when the ragdoll is
// shown or hidden. Pose and follow parts act only while their weapon is ready.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class FieldTable;
}

namespace Vorn::Gameplay::Presentation {

class ShowcaseWeapon;

class ShowcaseWeaponComponent : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.Presentation.ShowcaseWeaponComponent")
public:
    static const Engine::FieldTable& DesignerFields();

    virtual ShowcaseWeapon* Weapon() const;
    virtual void Init() {}
    virtual void SetVisibility(bool /*value*/) {}

    Engine::Ref<ShowcaseWeapon> weapon;

protected:
    /// The weapon is bound and ready.
    bool IsActing() const;
};

} // namespace Vorn::Gameplay::Presentation
