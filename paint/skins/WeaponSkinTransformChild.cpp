/*
 * Hides an unplaced part in Awake and hangs it on the matching attachment point in Check, with the
 * position, rotation and scale from the designer data. `isAssigned` links the two: it stops Awake
 * from hiding a placed part and makes later Checks return at once.
 */
#include "paint/skins/WeaponSkinTransformChild.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "paint/skins/WeaponSkinTarget.h"

namespace Vorn::Gameplay::Weapons {

const Engine::FieldTable& WeaponSkinTransformChild::DesignerFields() {
    static const auto table = Engine::FieldTable(&WeaponSkinElement::DesignerFields())
                                  .Field("targetId", &WeaponSkinTransformChild::targetId)
                                  .Field("localPos", &WeaponSkinTransformChild::localPos)
                                  .Field("localRot", &WeaponSkinTransformChild::localRot)
                                  .Field("localScale", &WeaponSkinTransformChild::localScale)
                                  .Field("isAssigned", &WeaponSkinTransformChild::isAssigned);
    return table;
}

void WeaponSkinTransformChild::Awake() {
    if (!isAssigned) {
        gameObject()->SetActive(false);
    }
}

void WeaponSkinTransformChild::Check(const Targets& targets) {
    if (isAssigned) {
        return;
    }
    for (const auto& entry : targets) {
        WeaponSkinTarget* target = entry.Get();
        // Empty references are skipped, and the first point with the right id wins.
        if (target == nullptr || target->ID() != targetId) {
            continue;
        }
        // Set before SetActive(true) below: should that activation be what first runs Awake, the
        // flag keeps Awake from hiding the part again.
        isAssigned = true;
        Engine::Transform* own = transform();
        own->SetParent(target->transform(), false);
        // Written after SetParent, so the values count from the attachment point and not from the
        // skin's object.
        own->SetLocalPosition(localPos);
        own->SetLocalRotation(Engine::Quaternion::Euler(localRot));
        own->SetLocalScale(localScale);
        gameObject()->SetActive(true);
        return;
    }
    // Reached only when no point matched. `isAssigned` is still false, so a later Check with other
    // points can place the part.
    Engine::Debug::LogError("Unable to find the WeaponSkinTransformChild target for with targetId:" +
                            targetId);
}

} // namespace Vorn::Gameplay::Weapons
