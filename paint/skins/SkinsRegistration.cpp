/*
 * Calls `ComponentType::Of` for the concrete components of the weapon skins, in a single function
 * that start-up code and tests can share. WeaponSkinElement, abstract through its pure virtual
 * Check, is not among them; its two placeable kinds are.
 */
#include "paint/skins/SkinsRegistration.h"

#include "engine/core/ComponentType.h"
#include "paint/skins/PaintWeaponSkinSpawner.h"
#include "paint/skins/WeaponAddControllers.h"
#include "paint/skins/WeaponSkin.h"
#include "paint/skins/WeaponSkinBodyOrganChild.h"
#include "paint/skins/WeaponSkinTarget.h"
#include "paint/skins/WeaponSkinTransformChild.h"

namespace Vorn::Gameplay::Weapons {

void RegisterPaintSkinTypes() {
    Engine::ComponentType::Of<PaintWeaponSkinSpawner>();
    Engine::ComponentType::Of<WeaponSkinTarget>();
    Engine::ComponentType::Of<WeaponSkin>();
    Engine::ComponentType::Of<WeaponSkinTransformChild>();
    Engine::ComponentType::Of<WeaponSkinBodyOrganChild>();
    Engine::ComponentType::Of<WeaponAddControllers>();
}

} // namespace Vorn::Gameplay::Weapons
