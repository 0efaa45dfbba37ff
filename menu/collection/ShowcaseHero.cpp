/*
 * Runs the showcase hero's squash-and-stretch on its bone root, with the caller keeping the handle
 * to the running sequence.
 */
#include "menu/collection/ShowcaseHero.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Vorn::Game::Menu {

void PlayRagdollScaleTween(IShowcaseHero* showcase, Engine::Sequence& current) {
    // The kill comes before the root check, so the old tween stops even when there is no root to
    // animate.
    current.Kill();
    Engine::Transform* root = showcase != nullptr ? showcase->BoneRoot() : nullptr;
    if (root == nullptr) {
        return;
    }
    current = Engine::Tweens::Sequence();
    current.Append(Engine::Tweens::Scale(root, Engine::Vector3(0.93f, 1.07f, 0.93f), 0.2f))
        .Append(Engine::Tweens::Scale(root, Engine::Vector3(1.07f, 0.93f, 1.07f), 0.15f))
        .Append(Engine::Tweens::Scale(root, Engine::Vector3(1.0f, 1.0f, 1.0f), 0.05f))
        .SetEase(Engine::Ease::OutQuad)
        .SetAutoKill(true);
}

} // namespace Vorn::Game::Menu
