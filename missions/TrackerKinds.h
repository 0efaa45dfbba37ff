#pragma once
// The families of tracker kinds, each adding its ids to the factory table.

#include "missions/MissionTrackTable.h"

namespace Vorn::Gameplay::Missions {

void AddMatchCountTrackers(MissionTrackTable::FactoryMap& factories);
void AddMatchResultTrackers(MissionTrackTable::FactoryMap& factories);
void AddMenuEventTrackers(MissionTrackTable::FactoryMap& factories);

template <class T>
void AddFactory(MissionTrackTable::FactoryMap& factories, const char* id) {
    factories.emplace(id, std::make_unique<MissionTrackerFactory<T>>());
}

} // namespace Vorn::Gameplay::Missions
