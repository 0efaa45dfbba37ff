#pragma once
// A screen's or camera's reference to a showcase ragdoll of the scene by its object's name.

#include "foundation/assets/SceneObjectReference.h"
#include "menu/scenes/ShowcaseRagdollVisualizer.h"

namespace Vorn::Game::Menu {

using ShowcaseRagdollVisualizerSceneReference =
    SharedUtility::SceneObjectReference<ShowcaseRagdollVisualizer>;

} // namespace Vorn::Game::Menu
