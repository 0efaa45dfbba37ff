#pragma once

namespace Vorn::Game::Menu {

/// Registers the component types of the team lobby (the team panel and its slots, joining by code, the
/// invite list and invitations, the team chat), so scene and template files can name them. Safe to call
/// more than once.
void RegisterTeamTypes();

} // namespace Vorn::Game::Menu
