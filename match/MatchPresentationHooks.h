#pragma once
// What match objects ask of the match presentation (its sound manager, particle pools and players'
// slow-motion effects), which lies above the match: the presentation installs these at start-up. Until
// then, and always in batch mode, the calls do nothing.

#include "engine/math/Vector3.h"
#include "match/SlowMotionSettings.h"

#include <functional>
#include <string>

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay {

struct MatchPresentationHooks {
    /// A random sound of the named set of the match sound manager (e.g. "punch"), played at a point.
    std::function<void(const std::string& set, const Engine::Vector3& at)> playSound;
    /// A random particle of the named pools of the match particles (e.g. "blueHit"), spawned and played.
    std::function<void(const std::string& pool, const Engine::Vector3& at)> playParticle;
    /// A slow-motion preset played on the hero's player's slow-motion effect.
    std::function<void(Character::Hero& hero, const SlowMotionSettings& preset)> playSlowMotion;

    static MatchPresentationHooks& Get();
    static void Reset();

    // The calls, which skip a missing hook and batch mode.
    static void PlaySound(const std::string& set, const Engine::Vector3& at);
    static void PlayParticle(const std::string& pool, const Engine::Vector3& at);
    static void PlaySlowMotion(Character::Hero& hero, const SlowMotionSettings& preset);
};

} // namespace Vorn::Gameplay
