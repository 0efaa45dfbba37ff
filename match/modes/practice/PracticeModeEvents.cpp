/*
 * Looks up the scene's practice hub through a cached reference, searching the scene only while
 * that reference is empty; a failed search is therefore repeated on the next call.
 */
#include "match/modes/practice/PracticeModeEvents.h"

#include "engine/core/Find.h"
#include "engine/core/Log.h"

namespace Vorn::Gameplay {

PracticeModeEvents* PracticeModeEvents::Find() {
    if (!cached_) {
        cached_ = Engine::FindObjectOfType<PracticeModeEvents>();
    }
    return cached_.Get();
}

PracticeModeEvents* PracticeModeEvents::Instance() {
    PracticeModeEvents* hub = Find();
    if (hub == nullptr) {
        Engine::Debug::LogError("There is no PracticeModeEvents in the scene");
    }
    return hub;
}

bool PracticeModeEvents::HasInstance() {
    return Find() != nullptr;
}

} // namespace Vorn::Gameplay
