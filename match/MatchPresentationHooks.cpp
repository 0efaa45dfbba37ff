/*
 * Keeps one process-wide set of callbacks and forwards each static call to the matching one,
 * skipping it when the callback is empty or the process runs in batch mode.
 */
#include "match/MatchPresentationHooks.h"

#include "engine/core/Application.h"

namespace Vorn::Gameplay {

MatchPresentationHooks& MatchPresentationHooks::Get() {
    static MatchPresentationHooks hooks;
    return hooks;
}

void MatchPresentationHooks::Reset() {
    // Assigning a fresh value empties the three functions together, so later calls fall through
    // quietly until hooks are installed again.
    Get() = MatchPresentationHooks{};
}

void MatchPresentationHooks::PlaySound(const std::string& set, const Engine::Vector3& at) {
    if (Get().playSound && !Engine::Application::isBatchMode()) {
        Get().playSound(set, at);
    }
}

void MatchPresentationHooks::PlayParticle(const std::string& pool, const Engine::Vector3& at) {
    if (Get().playParticle && !Engine::Application::isBatchMode()) {
        Get().playParticle(pool, at);
    }
}

void MatchPresentationHooks::PlaySlowMotion(Character::Hero& hero, const SlowMotionSettings& preset) {
    if (Get().playSlowMotion && !Engine::Application::isBatchMode()) {
        Get().playSlowMotion(hero, preset);
    }
}

} // namespace Vorn::Gameplay
