#pragma once
// A named attachment point on a weapon where a skin's parts hang. Clients only: a dedicated server
// destroys every point's object when the weapon is made.

#include "engine/core/Behaviour.h"

#include <string>

namespace Engine {
class FieldTable;
}

namespace Vorn::Gameplay::Weapons {

class WeaponSkinTarget : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponSkinTarget")
public:
    static const Engine::FieldTable& DesignerFields();

    virtual const std::string& ID() const { return id; }
    virtual void SetID(const std::string& value) { id = value; }

    std::string id;
};

} // namespace Vorn::Gameplay::Weapons
