/*
 * Init finds the bone in the ragdoll's render skeleton by name and keeps it. Each physics step
 * FixedUpdate then takes a point in that bone's space, works out the rotation that looks at it
 * from the body's position, and lets PhysX turn the body towards that rotation. Only the rotation
 * is steered here; the body's position is left to whatever else moves or holds it.
 */
#include "paint/presentation/ShowcaseWeaponRotateRigidTowardsLocalPosition.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/gameplay/PhysX.h"
#include "foundation/tools/ToolsSearch.h"
#include "hero/RagdollMaker.h"
#include "paint/presentation/ShowcaseDirections.h"
#include "paint/presentation/ShowcaseRagdollVisualizer.h"
#include "paint/presentation/ShowcaseWeapon.h"

namespace Vorn::Gameplay::Presentation {

const Engine::FieldTable& ShowcaseWeaponRotateRigidTowardsLocalPosition::DesignerFields() {
    using Self = ShowcaseWeaponRotateRigidTowardsLocalPosition;
    static const auto table = Engine::FieldTable(&ShowcaseWeaponComponent::DesignerFields())
                                  .Field("rigid", &Self::rigid)
                                  .Field("bodyBone", &Self::bodyBone)
                                  .Field("aimSpeed", &Self::aimSpeed)
                                  .Field("targetLocalPos", &Self::targetLocalPos)
                                  .Field("rotationOffset", &Self::rotationOffset);
    return table;
}

// Must run once the ragdoll has its skeleton. Without a ragdoll, maker or bones root the bone is
// cleared, and FixedUpdate then does nothing.
void ShowcaseWeaponRotateRigidTowardsLocalPosition::Init() {
    Menu::ShowcaseRagdollVisualizer* ragdoll = weapon ? weapon->Ragdoll() : nullptr;
    Character::RagdollMaker* maker = ragdoll != nullptr ? ragdoll->Maker() : nullptr;
    Engine::Transform* bonesRoot = maker != nullptr ? maker->BonesRoot() : nullptr;
    boneTrans = bonesRoot != nullptr
                    ? SharedUtility::Tools::FindChild<Engine::Transform>(bonesRoot, {bodyBone})
                    : nullptr;
}

void ShowcaseWeaponRotateRigidTowardsLocalPosition::FixedUpdate() {
    Engine::Rigidbody* body = rigid.Get();
    const Engine::Transform* bone = boneTrans.Get();
    if (!IsActing() || body == nullptr || bone == nullptr) {
        return;
    }
    // Taken anew at each step, so the target follows the bone as it moves and turns.
    const Engine::Vector3 target = bone->TransformPoint(targetLocalPos);
    // The offset is multiplied on the right and so applies in the frame that already looks at the
    // target: a rotationOffset of (0, 90, 0) turns the body a quarter turn about that frame's up
    // axis, which leaves its side facing the target.
    const Engine::Quaternion rotation =
        Engine::Quaternion::LookRotation(ShowcaseDirections::From(target, body->position()),
                                         Engine::Vector3::up) *
        Engine::Quaternion::Euler(rotationOffset);
    // aimSpeed is handed over as it stands, without being scaled by the step time here.
    PhysicsUtility::PhysX::RotateTowards(*body, rotation, aimSpeed);
}

} // namespace Vorn::Gameplay::Presentation
