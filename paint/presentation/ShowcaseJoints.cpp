/*
 * Walks from a showcase weapon to its ragdoll, on to the built body and then to the named part,
 * giving null at the first link that is absent.
 */
#include "paint/presentation/ShowcaseJoints.h"

#include "hero/BodyPart.h"
#include "hero/HumanoidBodyParts.h"
#include "paint/presentation/ShowcaseRagdollVisualizer.h"
#include "paint/presentation/ShowcaseWeapon.h"

namespace Vorn::Gameplay::Presentation::ShowcaseJoints {

Character::BodyPart* BodyPartOf(const ShowcaseWeapon* weapon, std::string_view name) {
    Menu::ShowcaseRagdollVisualizer* ragdoll = weapon != nullptr ? weapon->Ragdoll() : nullptr;
    Character::HumanoidBodyParts* body = ragdoll != nullptr ? ragdoll->Body() : nullptr;
    // A body that exists but is not built yet also gives null, so callers can ask again on a later
    // frame.
    if (body == nullptr || !body->IsBuilt() || name.empty()) {
        return nullptr;
    }
    Character::BodyPart* part = body->GetBodyPart(name);
    return part != nullptr && !part->IsEmpty() ? part : nullptr;
}

} // namespace Vorn::Gameplay::Presentation::ShowcaseJoints
