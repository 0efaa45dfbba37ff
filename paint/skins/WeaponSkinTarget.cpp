/*
 * Gives the designer data access to the `id` that WeaponSkinTransformChild compares with its
 * `targetId`.
 */
#include "paint/skins/WeaponSkinTarget.h"

#include "engine/core/FieldTable.h"

namespace Vorn::Gameplay::Weapons {

const Engine::FieldTable& WeaponSkinTarget::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("id", &WeaponSkinTarget::id);
    return table;
}

} // namespace Vorn::Gameplay::Weapons
