/*
 * Keeps a time-ordered history of football events: Add writes at the back, and GetLastEvent walks
 * from there towards older records.
 */
#include "match/modes/football/BallControllerEvents.h"

#include "engine/core/Time.h"
#include "foundation/tools/ToolsInvoke.h"

namespace Vorn::Gameplay {

void BallControllerEvents::Add(IFootballEventRecord record) {
    record.Timestamp = Engine::Time::time();
    records_.PushBack(record);
    // The record is already stored here, so a listener that calls GetLastEvent can find it.
    SharedUtility::Tools::SafeInvoke(OnEvent, owner_, static_cast<const IFootballEventRecord&>(record));
}

std::optional<IFootballEventRecord> BallControllerEvents::GetLastEvent(FootballEventType typeMask,
                                                                       float maxElapsedTime) const {
    const float oldest = Engine::Time::time() - maxElapsedTime;
    for (int i = records_.Size() - 1; i >= 0; --i) {
        const IFootballEventRecord& record = records_[i];
        // Relies on stamps rising towards the back: the first record too old ends the search. At
        // time 12 with a limit of 5, one stamped 7 still counts.
        if (record.Timestamp < oldest) {
            break;
        }
        if (FootballEventExtensions::IsFlagSet(record.Type(), typeMask)) {
            return record;
        }
    }
    return std::nullopt;
}

} // namespace Vorn::Gameplay
