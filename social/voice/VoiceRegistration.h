#pragma once

namespace Vorn::Game::Social {

/// Registers the component types of the voice chat (manager, channels, team and room controllers, mute,
/// member icons and the mute panel), so scene and template files can name them. Safe to call more than
/// once.
void RegisterSocialVoiceTypes();

} // namespace Vorn::Game::Social
