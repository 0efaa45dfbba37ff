#pragma once
// The title-data container of the mission buckets ("missions"): made at first use and joined to the
// title-data registry in its place in the update order.

#include "missions/MissionBucket.h"
#include "online/containers/TitleDataContainer.h"

namespace Vorn::Gameplay::Missions {

class MissionsTitle {
public:
    MissionsTitle() = delete;
    static constexpr const char* TitleKey = "missions";
    static Networking::TitleDataContainer<MissionBuckets>& Missions();
};

} // namespace Vorn::Gameplay::Missions
