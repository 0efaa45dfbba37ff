#pragma once
// The silent backend's journal: what would have been heard, one line per event ("play Hit on Player",
// "stop Music on Jukebox", "one-shot Swoosh on Hero", "mixer MusicVolume -20 on Master"). Cleared at every
// engine reset.

#include "engine/core/Journal.h"

namespace Engine {

class NullAudioLog : public JournalOf<NullAudioLog> {};

} // namespace Engine
