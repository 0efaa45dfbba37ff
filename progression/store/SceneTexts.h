#pragma once
// Copies the store makes at run time (pack cards, thumbnails, the offer's pack) follow language changes
// once their texts are registered with the scene's localisation. Main thread.

#include "engine/core/GameObject.h"

namespace Vorn::Game::Menu {

/// Registers every localized text below `root`, inactive ones included; nothing without a scene registry.
void RegisterSceneTexts(Engine::GameObject& root);

} // namespace Vorn::Game::Menu
