#pragma once
// The order of one mission list on the missions screen: highest progress fraction first, and the missions
// whose heroes or modes are still locked at the end.

#include "lumio/schema/MissionRecords.h"

#include <functional>
#include <vector>

namespace Vorn::Gameplay::Missions {

class MissionListOrder {
public:
    MissionListOrder() = delete;

    /// The fraction the sort reads: a target of 0 gives no finite fraction and counts as finished.
    static float SortKey(const Lumio::Custom::Mission& mission);
    /// Sorts in place, highest key first; equal keys keep their order, so the order is total.
    static void SortByProgress(std::vector<Lumio::Custom::Mission>& missions);
    /// Indices of `missions` in display order: the open ones as given, then those `locked` names.
    static std::vector<std::size_t>
    LockedLast(const std::vector<Lumio::Custom::Mission>& missions,
               const std::function<bool(const Lumio::Custom::Mission&)>& locked);
};

} // namespace Vorn::Gameplay::Missions
