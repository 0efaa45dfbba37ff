#pragma once
// A live tracker of one unfinished mission: subscribes to the game's events when initialised, changes
// the mission's progress in place and reports to the MissionManager. Owned by the manager. Main thread.

#include "lumio/schema/MissionRecords.h"

#include <cstdint>
#include <string>

namespace Vorn::Gameplay::Missions {

class ITrackMission {
public:
    virtual ~ITrackMission() = default;
    /// The tracker id it was created for.
    virtual const std::string& Type() const = 0;
    /// The mission it counts (held in its container; replaced by UpdateMission after a reload).
    virtual Lumio::Custom::Mission* Mission() const = 0;
    /// The id of that mission, kept apart: a reload may free the mission object before it is replaced.
    virtual std::int32_t MissionId() const = 0;
    virtual void Init(const std::string& id, Lumio::Custom::Mission* mission) = 0;
    /// The same mission's new object after its container was reloaded or changed.
    virtual void UpdateMission(Lumio::Custom::Mission* mission) = 0;
    /// The mission card's GO button.
    virtual void OnGoClicked() = 0;
    /// Removes every subscription.
    virtual void Destroy() = 0;
};

} // namespace Vorn::Gameplay::Missions
