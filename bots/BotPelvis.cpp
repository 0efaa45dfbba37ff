/*
 * Finds the point that stands for a bot in volume tests, with an empty optional so that no hero is
 * not mistaken for the world origin.
 */
#include "bots/BotPelvis.h"

#include "bots/AI_Controller.h"
#include "engine/core/Transform.h"
#include "hero/Hero.h"

namespace Vorn::Gameplay {

std::optional<Engine::Vector3> BotPelvis(const AI_Controller& ai) {
    const Character::Hero* hero = ai.hero.Get();
    if (hero == nullptr) {
        return std::nullopt;
    }
    if (const Engine::Transform* pelvis = hero->Body.Pelvis.trans.Get()) {
        return pelvis->position();
    }
    return hero->PelvisPosition();
}

} // namespace Vorn::Gameplay
