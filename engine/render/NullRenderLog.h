#pragma once
// The null graphics backend's journal: every visible state change of the render layer, as one line each
// ("emit 5 on Sparks", "material _Color on Hero (Instance)", "play Sparks", "enabled false on Hero").
// Cleared at every engine reset.

#include "engine/core/Journal.h"

namespace Engine {

class NullRenderLog : public JournalOf<NullRenderLog> {};

} // namespace Engine
