#pragma once
// The factory table from tracker id to tracker class, one entry per mission kind.

#include "missions/ITrackMission.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Vorn::Gameplay::Missions {

class IMissionTrackerFactory {
public:
    virtual ~IMissionTrackerFactory() = default;
    virtual std::unique_ptr<ITrackMission> Create(const std::string& type,
                                                  Lumio::Custom::Mission& mission) const = 0;
};

template <class T>
class MissionTrackerFactory final : public IMissionTrackerFactory {
public:
    std::unique_ptr<ITrackMission> Create(const std::string& type,
                                          Lumio::Custom::Mission& mission) const override {
        auto tracker = std::make_unique<T>();
        tracker->Init(type, &mission);
        return tracker;
    }
};

class MissionTrackTable {
public:
    MissionTrackTable() = delete;
    using FactoryMap = std::map<std::string, std::unique_ptr<IMissionTrackerFactory>, std::less<>>;

    /// Every tracker id with its factory.
    static const FactoryMap& Factories();
    /// A tracker for the mission, or null (logged) for an id without a factory.
    static std::unique_ptr<ITrackMission> Create(const std::string& tracker, Lumio::Custom::Mission& mission);
};

} // namespace Vorn::Gameplay::Missions
