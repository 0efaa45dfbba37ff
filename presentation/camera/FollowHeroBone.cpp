/*
 * Feeds the hero's current scale into the base follower before each late update, using the hero
 * that FindTarget cached.
 */
#include "presentation/camera/FollowHeroBone.h"

#include "hero/Hero.h"
#include "hero/HeroTransformSyncher.h"

namespace Vorn::Gameplay {

Character::Hero* FollowHeroBone::Hero() const {
    return hero.Get();
}

FollowHeroBone& FollowHeroBone::operator=(const FollowHeroBone& other) {
    FollowTarget::operator=(other);
    return *this;
}

void FollowHeroBone::FindTarget() {
    FollowTarget::FindTarget();
    hero = GetComponentInParent<Character::Hero>(true);
}

void FollowHeroBone::LateUpdate() {
    const Character::Hero* owner = hero.Get();
    const Character::HeroTransformSyncher* syncher = owner != nullptr ? owner->Syncher() : nullptr;
    // Without a hero or syncher the last offsetScale stays in force, and the base follower still
    // runs.
    if (syncher != nullptr) {
        offsetScale = syncher->Scale();
    }
    FollowTarget::LateUpdate();
}

} // namespace Vorn::Gameplay
