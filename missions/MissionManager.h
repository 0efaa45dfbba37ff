#pragma once
// Owns the daily and weekly mission sets and one tracker per unfinished mission: loads the sets from the
// cloud save once the backend is ready and the buckets are present, generates a missing or expired set,
// and writes changed sets back (at once after a generation, else 40 s after a progress change or 5 s
// after a mission finishes). Kept under the persistence root so it serves the menu and the matches; it
// is the match presentation's missions manager while it lives. Main thread.

#include "foundation/core/MonoSingleton.h"
#include "missions/ITrackMission.h"
#include "missions/MissionBucket.h"
#include "missions/MissionContainer.h"
#include "presentation/IMissionsManager.h"

#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Missions {

class MissionManager : public SharedUtility::MonoSingleton<MissionManager>, public IMissionsManager {
    ENGINE_TYPE("Vorn.Gameplay.Missions.MissionManager")
public:
    static constexpr float ProgressSaveDelay = 40.0f;
    static constexpr float FinishSaveDelay = 5.0f;
    static constexpr float NoSavePending = std::numeric_limits<float>::max();

    MissionManager();
    ~MissionManager() override;
    MissionManager& operator=(const MissionManager& other);

    /// Log every progress change.
    bool debug = false;

    bool Active() const { return active_; }
    /// False destroys every tracker; true rebuilds one per unfinished mission.
    void SetActive(bool value);

    /// In container order: "daily_missions", then "weekly_missions".
    const std::vector<std::unique_ptr<MissionContainer>>& MissionContainers() const { return containers_; }
    MissionContainer* Container(const std::string& saveKey) const;
    const std::vector<std::unique_ptr<ITrackMission>>& Trackers() const { return trackers_; }
    float NextSaveTime() const { return nextSaveTime_; }

    /// Writes the named containers (all for an empty list) at once.
    void Save(const std::vector<std::string>& saveKeys);
    /// Writes every loaded container whose stored value changed since it was last saved or loaded.
    void SaveModified() override;
    /// Loads the named containers (all for an empty list); a missing or undecodable value is generated.
    void Retrieve(const std::vector<std::string>& saveKeys);
    /// The first container holding a mission of this id, or null.
    MissionContainer* FindContainer(std::int32_t missionId) const;
    /// A tracker changed its mission's progress.
    void OnMissionProgressChanged(Lumio::Custom::Mission& mission);

    const std::map<std::string, Lumio::Custom::MissionCollection>& Containers() const override;

protected:
    void OnAwake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnCollectionUpdated(Lumio::Custom::MissionCollection& collection);
    void OnBucketsUpdated(const MissionBuckets& buckets);
    void OnLumioReady(const bool& ready);
    void OnActiveChanged();
    void DestroyTracker(std::size_t index);
    static std::vector<std::string>
    KeysOrAll(const std::vector<std::string>& saveKeys,
              const std::vector<std::unique_ptr<MissionContainer>>& containers);

    bool active_ = true;
    float nextSaveTime_ = 0.0f;
    bool awake_ = false;
    std::vector<std::unique_ptr<MissionContainer>> containers_;
    std::vector<std::unique_ptr<ITrackMission>> trackers_;
    // Destroyed trackers, freed at the next frame: one may be inside its own handler when it goes.
    std::vector<std::unique_ptr<ITrackMission>> retired_;
    mutable std::map<std::string, Lumio::Custom::MissionCollection> view_;
    // Keys of the loads under way: the readiness and title-data hooks often both ask at sign-in.
    std::set<std::string> loading_;
};

} // namespace Vorn::Gameplay::Missions
