#pragma once
// The missions manager as the match presentation uses it: the player's mission containers by key, and
// saving those whose missions changed. The missions subsystem installs the real one; without it the
// reward screen lists no missions. HeadlessMissionsManager keeps its containers in memory. Main thread.

#include "lumio/schema/MissionRecords.h"

#include <map>
#include <string>

namespace Vorn::Gameplay {

class IMissionsManager {
public:
    virtual ~IMissionsManager() = default;
    /// Every container's mission collection under the container's key.
    virtual const std::map<std::string, Lumio::Custom::MissionCollection>& Containers() const = 0;
    /// Stores the containers changed since the last save.
    virtual void SaveModified() = 0;

    /// The installed manager, or null.
    static IMissionsManager* Installed() { return installed_; }
    /// Not owned; null removes it.
    static void Install(IMissionsManager* manager) { installed_ = manager; }

private:
    static inline IMissionsManager* installed_ = nullptr;
};

/// Containers held in memory; a save stores a copy of each, as the cloud save would keep them.
class HeadlessMissionsManager : public IMissionsManager {
public:
    const std::map<std::string, Lumio::Custom::MissionCollection>& Containers() const override {
        return containers;
    }
    void SaveModified() override {
        saved = containers;
        ++saveCount;
    }

    std::map<std::string, Lumio::Custom::MissionCollection> containers;
    std::map<std::string, Lumio::Custom::MissionCollection> saved;
    int saveCount = 0;
};

} // namespace Vorn::Gameplay
