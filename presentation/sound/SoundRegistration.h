#pragma once
// Makes the match's sound components known to the scene and template readers. Every program that plays
// matches registers them: the authority sends the networked sounds.

namespace Vorn::Gameplay::Sound {

void RegisterMatchSoundTypes();

} // namespace Vorn::Gameplay::Sound
