#pragma once
// The null painting backend's journal: every paint call as one line ("clear Floor", "decal Splat hit
// (1.00, 0.00, 2.00) facing (0.00, -1.00, 0.00) colour (1.00, 0.00, 0.00, 1.00)"), for tests to read.

#include "engine/core/Journal.h"

namespace Engine {

class NullPaintLog : public JournalOf<NullPaintLog> {};

} // namespace Engine
