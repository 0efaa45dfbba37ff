#include "paint/presentation/ShowcaseJoints.h"

#include "hero/BodyPart.h"
#include "hero/HumanoidBodyParts.h"
#include "paint/presentation/ShowcaseRagdollVisualizer.h"
#include "paint/presentation/ShowcaseWeapon.h"

namespace Vorn::Gameplay::Presentation::ShowcaseJoints {

PhysicsUtility::ConfigurableJointComponent Locked() {
    using Motion = PhysicsUtility::ConfigurableJointComponent::Motion;
    PhysicsUtility::ConfigurableJointComponent recipe;
    recipe.xMotion = Motion::Locked;
    recipe.yMotion = Motion::Locked;
    recipe.zMotion = Motion::Locked;
    recipe.angularXMotion = Motion::Locked;
    recipe.angularYMotion = Motion::Locked;
    recipe.angularZMotion = Motion::Locked;
    return recipe;
}

Character::BodyPart* BodyPartOf(const ShowcaseWeapon* weapon, std::string_view name) {
    Menu::ShowcaseRagdollVisualizer* ragdoll = weapon != nullptr ? weapon->Ragdoll() : nullptr;
    Character::HumanoidBodyParts* body = ragdoll != nullptr ? ragdoll->Body() : nullptr;
    if (body == nullptr || !body->IsBuilt() || name.empty()) {
        return nullptr;
    }
    Character::BodyPart* part = body->GetBodyPart(name);
    return part != nullptr && !part->IsEmpty() ? part : nullptr;
}

Engine::ConfigurableJoint& Ensure(Engine::Ref<Engine::ConfigurableJoint>& joint, Engine::GameObject& on,
                                  const PhysicsUtility::ConfigurableJointComponent& settings) {
    if (joint == nullptr) {
        joint = settings.AddTo(&on);
    }
    return *joint;
}

} // namespace Vorn::Gameplay::Presentation::ShowcaseJoints
