/*
 * Supplies the fully locked joint recipe and creates a joint the first time one is needed.
 */
#include "hero/JointPlacement.h"

namespace Vorn::PhysicsUtility::JointPlacement {

ConfigurableJointComponent Locked() {
    using Motion = ConfigurableJointComponent::Motion;
    ConfigurableJointComponent recipe;
    recipe.xMotion = Motion::Locked;
    recipe.yMotion = Motion::Locked;
    recipe.zMotion = Motion::Locked;
    recipe.angularXMotion = Motion::Locked;
    recipe.angularYMotion = Motion::Locked;
    recipe.angularZMotion = Motion::Locked;
    return recipe;
}

Engine::ConfigurableJoint& Ensure(Engine::Ref<Engine::ConfigurableJoint>& joint, Engine::GameObject& on,
                                  const ConfigurableJointComponent& settings) {
    // The settings count only at creation: an existing joint is returned unchanged, even if the
    // caller now passes a different recipe.
    if (joint == nullptr) {
        joint = settings.AddTo(&on);
    }
    return *joint;
}

} // namespace Vorn::PhysicsUtility::JointPlacement
