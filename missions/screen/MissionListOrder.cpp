/*
 * Orders missions for display in two independent steps: SortByProgress rearranges the list itself,
 * while LockedLast only returns indices into it. The indices fit the list as it was passed, so
 * sort first and do not reorder afterwards.
 */
#include "missions/screen/MissionListOrder.h"

#include "missions/MissionExtensions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vorn::Gameplay::Missions {

float MissionListOrder::SortKey(const Lumio::Custom::Mission& mission) {
    const float fraction = MissionExtensions::ProgressNormalized(mission);
    // NaN would break the comparison's strict weak order; such a mission is as finished as it gets.
    return std::isfinite(fraction) ? fraction : std::numeric_limits<float>::infinity();
}

void MissionListOrder::SortByProgress(std::vector<Lumio::Custom::Mission>& missions) {
    std::stable_sort(missions.begin(), missions.end(),
                     [](const Lumio::Custom::Mission& a, const Lumio::Custom::Mission& b) {
                         // A key of 0.75 comes before 0.5, and an infinite key before both.
                         return SortKey(a) > SortKey(b);
                     });
}

std::vector<std::size_t>
MissionListOrder::LockedLast(const std::vector<Lumio::Custom::Mission>& missions,
                             const std::function<bool(const Lumio::Custom::Mission&)>& locked) {
    std::vector<std::size_t> open;
    std::vector<std::size_t> closed;
    // With the second of three missions locked the result is 0, 2, 1. Without a locked function
    // every mission counts as open.
    for (std::size_t i = 0; i < missions.size(); ++i) {
        (locked && locked(missions[i]) ? closed : open).push_back(i);
    }
    open.insert(open.end(), closed.begin(), closed.end());
    return open;
}

} // namespace Vorn::Gameplay::Missions
