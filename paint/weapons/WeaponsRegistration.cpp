#include "paint/weapons/WeaponsRegistration.h"

#include "engine/core/ComponentType.h"
#include "paint/weapons/PaintWeapon.h"
#include "paint/weapons/WeaponElement.h"
#include "paint/weapons/WeaponMessagesManager.h"

namespace Vorn::Gameplay::Weapons {

void RegisterPaintWeaponTypes() {
    Engine::ComponentType::Of<PaintWeapon>();
    Engine::ComponentType::Of<WeaponElement>();
    Engine::ComponentType::Of<WeaponMessagesManager>();
}

} // namespace Vorn::Gameplay::Weapons
