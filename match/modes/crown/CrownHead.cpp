/*
 * Finds the transform a worn crown is parented to, taking the first of three sources that yields a
 * head.
 */
#include "match/modes/crown/CrownHead.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/tools/ToolsSearch.h"
#include "hero/Hero.h"
#include "hero/HeroTransformSyncher.h"
#include "netplay/NetworkCharacter.h"

namespace Vorn::Gameplay {

Engine::Transform* WearerHeadBone(Networking::NetworkCharacter& wearer) {
    auto* hero = wearer.GetComponent<Character::Hero>();
    if (hero == nullptr) {
        return nullptr;
    }
    // A syncher whose rig or head is not set yet falls through to the next source instead of
    // ending the search.
    if (const Character::HeroTransformSyncher* syncher = hero->Syncher();
        syncher != nullptr && syncher->RenderRig && syncher->RenderRig->head) {
        return syncher->RenderRig->head.Get();
    }
    if (hero->Body.IsBuilt() && hero->Body.Head.trans != nullptr) {
        return hero->Body.Head.trans.Get();
    }
    // The search is narrowed to the "bones" subtree first, so a "head_bone" elsewhere under the
    // hero is not picked.
    Engine::Transform* bones = SharedUtility::Tools::FindTransformViaName(hero->transform(), "bones");
    return bones != nullptr ? SharedUtility::Tools::FindTransformViaName(bones, "head_bone") : nullptr;
}

} // namespace Vorn::Gameplay
