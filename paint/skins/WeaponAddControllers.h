#pragma once
// Extra weapon controllers that a skin model brings: when created, they join the weapon of the hero the
// skin hangs on, and this component goes.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Engine {
class FieldTable;
}

namespace Vorn::Gameplay::Weapons {

class WeaponController;
class WeaponNetController;

class WeaponAddControllers : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponAddControllers")
public:
    static const Engine::FieldTable& DesignerFields();

    std::vector<Engine::Ref<WeaponController>> controllers;
    std::vector<Engine::Ref<WeaponNetController>> netControllers;

protected:
    void Awake() override;
};

} // namespace Vorn::Gameplay::Weapons
