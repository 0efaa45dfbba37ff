#pragma once
// What the sound device plays this frame: a voice for each audio source playing its clip and one for each
// of its one-shots, at the source's volume (times the one-shot's scale), the listener's volume and the
// attenuation of the mixer group the source plays into. Muted sources, and while the listener is paused
// those that do not ignore it, make none. Main thread.

#include "engine/desktop/AudioMixing.h"

#include <vector>

namespace Engine::Desktop {

std::vector<Voice> CollectVoices();

} // namespace Engine::Desktop
