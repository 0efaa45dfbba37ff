/*
 * Hands out the one mission-bucket container: the outer static runs the lambda on the first call
 * only, so JoinMissions gets the address of `made` a single time, even when threads race.
 */
#include "missions/MissionsTitle.h"

#include "online/containers/Title.h"

namespace Vorn::Gameplay::Missions {

Networking::TitleDataContainer<MissionBuckets>& MissionsTitle::Missions() {
    static Networking::TitleDataContainer<MissionBuckets>& container =
        []() -> Networking::TitleDataContainer<MissionBuckets>& {
        static Networking::TitleDataContainer<MissionBuckets> made(TitleKey, MissionBuckets{});
        Networking::Title::JoinMissions(&made);
        return made;
    }();
    return container;
}

} // namespace Vorn::Gameplay::Missions
