/*
 * Finds the factory registered for a tracker id and lets it build the tracker for a mission. The
 * table is filled once, on first use, by three functions that each add their own group, and is
 * shared by later calls.
 */
#include "missions/MissionTrackTable.h"

#include "engine/core/Log.h"
#include "missions/MissionExtensions.h"
#include "missions/TrackerKinds.h"

namespace Vorn::Gameplay::Missions {

const MissionTrackTable::FactoryMap& MissionTrackTable::Factories() {
    static const FactoryMap factories = [] {
        FactoryMap made;
        AddMatchCountTrackers(made);
        AddMatchResultTrackers(made);
        AddMenuEventTrackers(made);
        return made;
    }();
    return factories;
}

std::unique_ptr<ITrackMission> MissionTrackTable::Create(const std::string& tracker,
                                                         Lumio::Custom::Mission& mission) {
    // Logged but not refused: creation goes on. The manager filters finished missions out before
    // it calls this.
    if (MissionExtensions::IsFinished(mission)) {
        Engine::Debug::LogError("Mission is Finished " + tracker);
    }
    const auto& factories = Factories();
    const auto found = factories.find(tracker);
    // The null result makes the manager leave the mission without a tracker.
    if (found == factories.end()) {
        Engine::Debug::LogError("Mission Tracker Factory of type (" + tracker + ") is not defined");
        return nullptr;
    }
    return found->second->Create(tracker, mission);
}

} // namespace Vorn::Gameplay::Missions
