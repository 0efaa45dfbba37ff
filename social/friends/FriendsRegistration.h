#pragma once

namespace Vorn::Game::Menu {

/// Registers the component types of the friends screen (profile rows, the friend list and requests,
/// adding by id), so scene and template files can name them. Safe to call more than once.
void RegisterFriendsTypes();

} // namespace Vorn::Game::Menu
