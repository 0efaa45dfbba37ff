/*
 * Takes the first source that exists, physics part before render bones, and ends with the hero's
 * own transform so that there is always a position to return.
 */
#include "match/arena/HeroProbe.h"

#include "engine/core/Transform.h"
#include "hero/Hero.h"

namespace Vorn::Gameplay {

Engine::Vector3 HeroProbePosition(const Character::Hero& hero) {
    if (const Engine::Transform* breast = hero.Body.Breast.trans.Get()) {
        return breast->position();
    }
    if (const auto breast = hero.BreastPosition()) {
        return *breast;
    }
    if (const auto pelvis = hero.PelvisPosition()) {
        return *pelvis;
    }
    return hero.transform()->position();
}

} // namespace Vorn::Gameplay
