#pragma once
// Schedules the departures of its tracks (and, through their own groups, of nested ones) on the
// authority: each frame, if it may, it sends off the first of its tracks that can depart, then shuffles
// their order. A cap on the followers on a trip and a gap between departures apply to the group and all
// its sub-groups. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "foundation/tools/RandomValue.h"

#include <vector>

namespace Vorn::Gameplay {

class PathFollowerTrack;

class PathFollowerTrackGroup : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.PathFollowerTrackGroup")
public:
    PathFollowerTrackGroup() = default;
    PathFollowerTrackGroup& operator=(const PathFollowerTrackGroup& other);

    Engine::Ref<PathFollowerTrackGroup> parentGroup;
    bool limitActiveFollowers = false;
    int maxActiveFollowers = 0;
    bool limitDepartureFrequency = false;
    /// Seconds after a departure before the next one; drawn anew after each departure.
    SharedUtility::RandomValue minDepartureDelay{5.0f, 10.0f};

    /// Filled by the tracks that name this group.
    std::vector<Engine::Ref<PathFollowerTrack>> Tracks;
    /// Filled by the groups that name this group as parent.
    std::vector<Engine::Ref<PathFollowerTrackGroup>> Childs;

    /// Followers on a trip on the tracks of this group and its sub-groups.
    int ActiveFollowers() const;
    /// The latest next departure of this group and its sub-groups.
    double NextDeparture() const;
    void SetNextDeparture(double value) { m_NextDeparture = value; }
    bool CanDepart() const;
    void Depart();

    /// How scene files spell minDepartureDelay.
    struct DelayRange {
        float min = 0.0f;
        float max = 0.0f;
        bool singleValue = false;
        static const Engine::FieldTable& DesignerFields();
    };
    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    DelayRange DelayFields() const;
    void SetDelayFields(DelayRange range);

    double m_NextDeparture = 0.0;
};

} // namespace Vorn::Gameplay
