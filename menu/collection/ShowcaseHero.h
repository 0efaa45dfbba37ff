#pragma once
// The collection screens' reach into the menu's showcase hero.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/Sequence.h"
#include "menu/scenes/IShowcaseHero.h"

namespace Vorn::Game::Menu {

/// Kills `current` and, when the showcase has a bone root, starts a squash-and-stretch of it there: to
/// (0.93, 1.07, 0.93) in 0.2 s, (1.07, 0.93, 1.07) in 0.15 s, then (1, 1, 1) in 0.05 s, ease out-quad.
void PlayRagdollScaleTween(IShowcaseHero* showcase, Engine::Sequence& current);

inline IShowcaseHero* AsShowcase(Engine::Component* component) {
    return dynamic_cast<IShowcaseHero*>(component);
}

} // namespace Vorn::Game::Menu
