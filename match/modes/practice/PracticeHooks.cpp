/*
 * Keeps one hook set, built on first use; resetting empties it in place, so references from Get
 * stay valid.
 */
#include "match/modes/practice/PracticeHooks.h"

namespace Vorn::Gameplay {

PracticeHooks& PracticeHooks::Get() {
    static PracticeHooks hooks;
    return hooks;
}

void PracticeHooks::Reset() {
    Get() = PracticeHooks{};
}

} // namespace Vorn::Gameplay
