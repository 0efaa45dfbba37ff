/*
 * Keeps an offer's timetable in two stored values: the time it may next appear and how often it
 * was processed. Init writes the first date, Processed counts and then writes the next one, and
 * IsAvailable compares the stored date with the clock. Both are looked up by PlayerPrefsKey on
 * each use, so a subclass has to return the same key every time.
 */
#include "progression/store/OfferWithIntervals.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <limits>

namespace Vorn::Game::Menu {

SharedUtility::PersistentLong OfferWithIntervals::UnavailableUntil() const {
    return SharedUtility::PersistentLong("next_" + PlayerPrefsKey());
}

SharedUtility::PersistentInt OfferWithIntervals::ShownCount() const {
    return SharedUtility::PersistentInt(PlayerPrefsKey() + "_shown_count");
}

bool OfferWithIntervals::IsAvailable() {
    if (IntervalsInMinutes().empty()) {
        return false;
    }
    return Engine::Time::UtcNowMilliseconds() >= UnavailableUntil().Value();
}

// Has to run before IsAvailable is asked, because an unscheduled date of 0 would count as already
// past.
void OfferWithIntervals::Init() {
    if (inited) {
        return;
    }
    OfferBase::Init();
    const auto intervals = IntervalsInMinutes();
    // Only the first run on this phone schedules the first appearance.
    if (!intervals.empty() && UnavailableUntil().Value() == 0 && ShownCount().Value() == 0) {
        Schedule(intervals);
    }
}

void OfferWithIntervals::Processed(bool accepted) {
    // Counted before scheduling, since Schedule picks the interval by this count. With {10, 60,
    // 1440} the first date uses 10, the first appearance is followed by 60 and later ones by 1440.
    ShownCount().SetValue(ShownCount().Value() + 1);
    const auto intervals = IntervalsInMinutes();
    if (intervals.empty()) {
        UnavailableUntil().SetValue(std::numeric_limits<std::int64_t>::max());
    } else {
        Schedule(intervals);
    }
    OfferBase::Processed(accepted);
}

// Needs a non-empty list, which both callers check: with `last` at -1 the clamp would have no
// valid range.
void OfferWithIntervals::Schedule(const std::vector<std::int32_t>& intervals) const {
    const auto last = static_cast<std::int32_t>(intervals.size()) - 1;
    const std::int32_t minutes =
        intervals[static_cast<std::size_t>(std::clamp(ShownCount().Value(), 0, last))];
    // The minutes are widened before the multiplication; in 32 bits, 35,792 minutes (about 25
    // days) would already overflow.
    UnavailableUntil().SetValue(minutes < 0 ? std::numeric_limits<std::int64_t>::max()
                                            : Engine::Time::UtcNowMilliseconds() +
                                                  static_cast<std::int64_t>(minutes) * 60000);
}

} // namespace Vorn::Game::Menu
