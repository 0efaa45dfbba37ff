/*
 * Resolves the first-time step on each call, so a newly installed reader counts at once.
 */
#include "bots/difficulty/FTUEProgress.h"

#include "foundation/storage/PersistentInt.h"

namespace Vorn::Gameplay {

std::int32_t FTUEProgress::Current() {
    if (Index) {
        return Index();
    }
    return SharedUtility::PersistentInt::Get("ftue_index", 0);
}

} // namespace Vorn::Gameplay
