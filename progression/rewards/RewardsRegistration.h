#pragma once

namespace Vorn::Game::Menu {

/// Registers the reward presentation's component types with the engine; safe to call more than once.
void RegisterRewardsTypes();

} // namespace Vorn::Game::Menu
