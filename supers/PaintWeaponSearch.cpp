/*
 * Scans the live paint weapons and compares their hero by pointer; nothing is cached, so a caller
 * that polls repeats the scan.
 */
#include "supers/PaintWeaponSearch.h"

#include "engine/core/Find.h"
#include "supers/IPaintWeapon.h"

namespace Vorn::Gameplay::Super {

IPaintWeapon* FindPaintWeaponOf(const Character::Hero* hero) {
    if (hero == nullptr) {
        return nullptr;
    }
    for (IPaintWeapon* candidate : Engine::FindObjectsOfType<IPaintWeapon>(true)) {
        if (candidate->WeaponHero() == hero) {
            return candidate;
        }
    }
    return nullptr;
}

} // namespace Vorn::Gameplay::Super
