/*
 * Offers three views of the same fourteen bone references: All gives the transforms for reading,
 * Slots gives the references themselves for filling, and GetBodyPart picks one by organ. FindBones
 * writes through Slots, and a bone it did not find comes back as null from the other two.
 */
#include "hero/HeroBones.h"

#include "foundation/tools/ToolsSearch.h"
#include "hero/Constants.h"

namespace Vorn::Character {

std::array<Engine::Transform*, HeroBones::Count> HeroBones::All() const {
    return {pelvis.Get(),   leftFemur.Get(),     leftKnee.Get(), rightFemur.Get(),   rightKnee.Get(),
            middle.Get(),   breast.Get(),        head.Get(),     leftShoulder.Get(), leftArm.Get(),
            leftHand.Get(), rightShoulder.Get(), rightArm.Get(), rightHand.Get()};
}

// Must list the members in the same order as All, since filling and reading meet only through the
// index: index 1 is leftFemur in both. The pointers lead into this object and are good only while
// it lives.
std::array<Engine::Ref<Engine::Transform>*, HeroBones::Count> HeroBones::Slots() {
    return {&pelvis, &leftFemur,    &leftKnee, &rightFemur, &rightKnee,     &middle,   &breast,
            &head,   &leftShoulder, &leftArm,  &leftHand,   &rightShoulder, &rightArm, &rightHand};
}

// Each slot is overwritten, so a second call with another root rebinds them; bonesRoot is left as
// it was.
void HeroBones::FindBones(Engine::Transform* root) {
    const auto slots = Slots();
    for (std::size_t i = 0; i < Count; ++i) {
        // The bone list of the hero's constants starts with these fourteen, in this order.
        *slots[i] = SharedUtility::Tools::FindTransformViaName(root, Constants::HeroParts::Bones[i]);
    }
}

Engine::Transform* HeroBones::GetBodyPart(PhysicsUtility::BodyOrgan organ) const {
    using PhysicsUtility::BodyOrgan;
    switch (organ) {
    case BodyOrgan::Pelvis:
        return pelvis.Get();
    case BodyOrgan::LeftFemur:
        return leftFemur.Get();
    case BodyOrgan::LeftKnee:
        return leftKnee.Get();
    case BodyOrgan::RightFemur:
        return rightFemur.Get();
    case BodyOrgan::RightKnee:
        return rightKnee.Get();
    case BodyOrgan::Middle:
        return middle.Get();
    case BodyOrgan::Breast:
        return breast.Get();
    case BodyOrgan::Head:
        return head.Get();
    case BodyOrgan::LeftShoulder:
        return leftShoulder.Get();
    case BodyOrgan::LeftArm:
        return leftArm.Get();
    case BodyOrgan::LeftHand:
        return leftHand.Get();
    case BodyOrgan::RightShoulder:
        return rightShoulder.Get();
    case BodyOrgan::RightArm:
        return rightArm.Get();
    case BodyOrgan::RightHand:
        return rightHand.Get();
    default:
        return nullptr;
    }
}

} // namespace Vorn::Character
