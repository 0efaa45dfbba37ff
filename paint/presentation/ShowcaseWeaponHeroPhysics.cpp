/*
 * Each physics step the base class turns aimLocalPos into a world point through the head bone and
 * hands it to the subclass's Pose, which steers the arms by torques. The poses share the
 * ShowcasePose helpers: Turn drives a part's up axis towards a target, and the others read axes
 * and directions. Nothing is kept between steps, so the pose holds only while FixedUpdate keeps
 * running and the component is acting.
 */
#include "paint/presentation/ShowcaseWeaponHeroPhysics.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Transform.h"
#include "hero/HumanoidBodyParts.h"
#include "paint/presentation/ShowcaseDirections.h"
#include "paint/presentation/ShowcaseRagdollVisualizer.h"
#include "paint/presentation/ShowcaseWeapon.h"

namespace Vorn::Gameplay::Presentation {

using Engine::Vector3;

namespace ShowcasePose {

// A part's current axis, or zero for a part without a transform.
Vector3 Up(const Character::BodyPart& part) {
    return part.trans ? part.trans->up() : Vector3(0.0f, 0.0f, 0.0f);
}
Vector3 Right(const Character::BodyPart& part) {
    return part.trans ? part.trans->right() : Vector3(0.0f, 0.0f, 0.0f);
}
Vector3 Forward(const Character::BodyPart& part) {
    return part.trans ? part.trans->forward() : Vector3(0.0f, 0.0f, 0.0f);
}
// Direction from the part's position to the aim point. A part without a transform gives zero, like
// the axis helpers, so Pose can build its targets without tests of its own.
Vector3 AimFrom(const Character::BodyPart& part, const Vector3& aim) {
    return part.trans ? ShowcaseDirections::From(aim, part.trans->position()) : Vector3(0.0f, 0.0f, 0.0f);
}
// Skips an empty part, so a body that lacks one still has its other parts posed. The targets are
// directions scaled by 10, but sums of two are longer: 10 to the right and 10 down make about
// 14.1.
void Turn(Character::BodyPart& part, const Vector3& target10) {
    if (!part.IsEmpty()) {
        part.ATV10(Up(part), target10, 3.0f);
    }
}

} // namespace ShowcasePose

const Engine::FieldTable& ShowcaseWeaponHeroPhysics::DesignerFields() {
    static const auto table = Engine::FieldTable(&ShowcaseWeaponComponent::DesignerFields())
                                  .Field("aimLocalPos", &ShowcaseWeaponHeroPhysics::aimLocalPos);
    return table;
}

void ShowcaseWeaponHeroPhysics::FixedUpdate() {
    if (!IsActing()) {
        return;
    }
    Menu::ShowcaseRagdollVisualizer* ragdoll = weapon->Ragdoll();
    Character::HumanoidBodyParts* body = ragdoll->Body();
    const Engine::Transform* head = ragdoll->HeadBone();
    if (body == nullptr || head == nullptr) {
        return;
    }
    // The point is worked out afresh at each step, so the aim moves and turns with the head.
    Pose(*body, head->TransformPoint(aimLocalPos));
}

// The shoulders mirror each other about the breast: with its right axis at (1, 0, 0) the targets
// are (-10, -10, 0) on the left and (10, -10, 0) on the right. Each arm's aim is measured from the
// shoulder part's position, not from the arm's own.
void ShowcaseWeaponDualHandedHeroPhysics::Pose(Character::HumanoidBodyParts& body, const Vector3& aim) {
    const Vector3 breastRight = ShowcasePose::Right(body.Breast);
    ShowcasePose::Turn(body.LeftShoulder, Vector3::down * 10.0f - breastRight * 10.0f);
    ShowcasePose::Turn(body.LeftArm, ShowcasePose::AimFrom(body.LeftShoulder, aim) * 10.0f);
    ShowcasePose::Turn(body.RightShoulder, breastRight * 10.0f + Vector3::down * 10.0f);
    ShowcasePose::Turn(body.RightArm, ShowcasePose::AimFrom(body.RightShoulder, aim) * 10.0f);
}

// Only the right arm uses the aim; the left one takes a fixed pose relative to the breast. The
// right shoulder is drawn down twice as hard as sideways, so with a level breast axis its target
// lies about 63 degrees below the horizontal, against 45 in the two-handed pose.
void ShowcaseWeaponRightHandedHeroPhysics::Pose(Character::HumanoidBodyParts& body, const Vector3& aim) {
    const Vector3 breastRight = ShowcasePose::Right(body.Breast);
    const Vector3 breastForward = ShowcasePose::Forward(body.Breast);
    ShowcasePose::Turn(body.LeftShoulder, breastForward * 10.0f + Vector3::down * 10.0f);
    ShowcasePose::Turn(body.LeftArm, breastForward * 10.0f + breastRight * 10.0f + Vector3::up * 10.0f);
    ShowcasePose::Turn(body.RightShoulder, breastRight * 10.0f + Vector3::down * 20.0f);
    ShowcasePose::Turn(body.RightArm, ShowcasePose::AimFrom(body.RightShoulder, aim) * 10.0f);
}

} // namespace Vorn::Gameplay::Presentation
