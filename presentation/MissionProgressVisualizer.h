#pragma once
// A mission's row as the reward screen lists it: the mission and the progress this match added. The
// missions subsystem derives its row from this class; this one keeps what it was given.

#include "engine/core/Behaviour.h"
#include "lumio/schema/MissionRecords.h"

#include <cstdint>

namespace Vorn::Gameplay {

class MissionProgressVisualizer : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.MissionProgressVisualizer")
public:
    virtual void Visualize(const Lumio::Custom::Mission& mission, std::int32_t addedProgress) {
        shownMission = mission;
        shownAddedProgress = addedProgress;
    }

    Lumio::Custom::Mission shownMission;
    std::int32_t shownAddedProgress = 0;
};

} // namespace Vorn::Gameplay
