/*
 * Init searches the ragdoll's physics skeleton once for colliders that match the fragments and
 * switches off collision between each of them and each live collider of the model. The ragdoll
 * must already have its physics root by then, and colliders added to it later are not covered
 * until Init runs again.
 */
#include "paint/presentation/ShowcaseWeaponIgnoreColliders.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "foundation/tools/ToolsSearch.h"
#include "hero/RagdollMaker.h"
#include "paint/presentation/ShowcaseRagdollVisualizer.h"
#include "paint/presentation/ShowcaseWeapon.h"

namespace Vorn::Gameplay::Presentation {

const Engine::FieldTable& ShowcaseWeaponIgnoreColliders::DesignerFields() {
    static const auto table =
        Engine::FieldTable(&ShowcaseWeaponComponent::DesignerFields())
            .Field("colliders", &ShowcaseWeaponIgnoreColliders::colliders)
            .Field("collidersToIgnore", &ShowcaseWeaponIgnoreColliders::collidersToIgnore);
    return table;
}

void ShowcaseWeaponIgnoreColliders::Init() {
    // No fragments means no exceptions: all collisions stay on and the skeleton is not searched.
    if (collidersToIgnore.empty()) {
        return;
    }
    Menu::ShowcaseRagdollVisualizer* ragdoll = weapon ? weapon->Ragdoll() : nullptr;
    Character::RagdollMaker* maker = ragdoll != nullptr ? ragdoll->Maker() : nullptr;
    Engine::Transform* physicsRoot = maker != nullptr ? maker->PhysicsRoot() : nullptr;
    if (physicsRoot == nullptr) {
        return;
    }
    const auto others =
        SharedUtility::Tools::FindAllChildren<Engine::Collider>(physicsRoot, collidersToIgnore);
    // Collisions are ignored pair by pair, so two model colliders and three found ones take six
    // calls. A model collider that no longer exists is passed over.
    for (const auto& own : colliders) {
        for (Engine::Collider* other : others) {
            if (Engine::Collider* live = own.Get()) {
                Engine::Physics::IgnoreCollision(live, other);
            }
        }
    }
}

} // namespace Vorn::Gameplay::Presentation
