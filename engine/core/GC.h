#pragma once
// Memory housekeeping the game may ask for. There is no managed heap and no asset garbage here: the
// calls do nothing but record themselves in MemoryJournal ("GC.Collect"), so tests and runs can see them.

#include "engine/core/Journal.h"

namespace Engine {

class MemoryJournal : public JournalOf<MemoryJournal> {};

class GC {
public:
    GC() = delete;
    static void Collect() { MemoryJournal::Record("GC.Collect"); }
};

} // namespace Engine
