/*
 * Groups form a tree: tracks and sub-groups enter themselves in their parent's lists in Awake and
 * leave them in OnDestroy. Each frame a group asks CanDepart, which climbs through the parents,
 * while follower counts and departure times are gathered downwards through the children. A
 * departure is noted only in the group that made it, and its ancestors see it through
 * NextDeparture. The parent links must not form a loop, since these walks are recursive and would
 * not end.
 */
#include "match/arena/PathFollowerTrackGroup.h"

#include "foundation/tools/ToolsRandom.h"
#include "match/arena/PathFollowerTrack.h"
#include "netcode/NetworkTime.h"

#include <algorithm>

namespace Vorn::Gameplay {

PathFollowerTrackGroup& PathFollowerTrackGroup::operator=(const PathFollowerTrackGroup& other) {
    // Tracks, Childs and the next departure time are not copied: the lists are filled by the
    // objects that name a group, and those name the source.
    Behaviour::operator=(other);
    parentGroup = other.parentGroup;
    limitActiveFollowers = other.limitActiveFollowers;
    maxActiveFollowers = other.maxActiveFollowers;
    limitDepartureFrequency = other.limitDepartureFrequency;
    minDepartureDelay = other.minDepartureDelay;
    return *this;
}

const Engine::FieldTable& PathFollowerTrackGroup::DelayRange::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("min", &DelayRange::min)
                                  .Field("max", &DelayRange::max)
                                  .Field("singleValue", &DelayRange::singleValue);
    return table;
}

const Engine::FieldTable& PathFollowerTrackGroup::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("parentGroup", &PathFollowerTrackGroup::parentGroup)
            .Field("limitActiveFollowers", &PathFollowerTrackGroup::limitActiveFollowers)
            .Field("maxActiveFollowers", &PathFollowerTrackGroup::maxActiveFollowers)
            .Field("limitDepartureFrequency", &PathFollowerTrackGroup::limitDepartureFrequency)
            .Property("minDepartureDelay", &PathFollowerTrackGroup::DelayFields,
                      &PathFollowerTrackGroup::SetDelayFields);
    return table;
}

PathFollowerTrackGroup::DelayRange PathFollowerTrackGroup::DelayFields() const {
    return {minDepartureDelay.min, minDepartureDelay.max, minDepartureDelay.singleValue};
}

void PathFollowerTrackGroup::SetDelayFields(DelayRange range) {
    // Drawn afresh at the first departure.
    minDepartureDelay = SharedUtility::RandomValue(range.min, range.max);
    // Has to come after the assignment above, which replaces the whole value and the flag with it.
    minDepartureDelay.singleValue = range.singleValue;
}

void PathFollowerTrackGroup::Awake() {
    if (PathFollowerTrackGroup* parent = parentGroup.Get()) {
        parent->Childs.emplace_back(this);
    }
}

void PathFollowerTrackGroup::OnDestroy() {
    if (PathFollowerTrackGroup* parent = parentGroup.Get()) {
        std::erase_if(parent->Childs, [this](const Engine::Ref<PathFollowerTrackGroup>& child) {
            return !child || child.Get() == this;
        });
    }
}

int PathFollowerTrackGroup::ActiveFollowers() const {
    int count = 0;
    for (const auto& track : Tracks) {
        if (track) {
            count += track->ActiveCount();
        }
    }
    for (const auto& child : Childs) {
        if (child) {
            count += child->ActiveFollowers();
        }
    }
    return count;
}

double PathFollowerTrackGroup::NextDeparture() const {
    double next = m_NextDeparture;
    for (const auto& child : Childs) {
        if (child) {
            // The latest time wins: with 20 here and children at 25 and 18 the result is 25, so a
            // departure in a sub-group also holds back this group.
            next = std::max(next, child->NextDeparture());
        }
    }
    return next;
}

bool PathFollowerTrackGroup::CanDepart() const {
    if (!PathFollowerTrack::DeparturesAllowed()) {
        return false;
    }
    // A sub-group may depart only if every ancestor could. As a parent's figures include all its
    // children, one sub-group's departure can also delay its siblings.
    if (const PathFollowerTrackGroup* parent = parentGroup.Get(); parent != nullptr && !parent->CanDepart()) {
        return false;
    }
    // Reaching the cap is enough to refuse: with a maximum of 3, a fourth follower waits until one
    // of the three is done. With the flag set and a maximum of 0, nothing departs.
    if (limitActiveFollowers && ActiveFollowers() >= maxActiveFollowers) {
        return false;
    }
    if (limitDepartureFrequency && Netcode::NetworkTime::time() < NextDeparture()) {
        return false;
    }
    return true;
}

void PathFollowerTrackGroup::Update() {
    if (CanDepart()) {
        Depart();
    }
}

void PathFollowerTrackGroup::Depart() {
    // The loop runs over a copy, so a change to Tracks while a follower is being started cannot
    // invalidate it.
    const std::vector<Engine::Ref<PathFollowerTrack>> tracks = Tracks;
    for (const auto& track : tracks) {
        // A track that is not due, has nobody idle or had its start refused returns false and the
        // next one is tried; the first success ends the call, so at most one follower leaves per
        // frame.
        if (track && track->TryDepart()) {
            // Noted even when this group does not limit its frequency, because an ancestor that
            // does reads it. A departure at 100 with a delay of 7 gives 107.
            m_NextDeparture = Netcode::NetworkTime::time() + static_cast<double>(minDepartureDelay.Refresh());
            // Without the shuffle the tracks at the front of the list would be preferred at each
            // departure.
            SharedUtility::Tools::Shuffle(Tracks);
            return;
        }
    }
}

} // namespace Vorn::Gameplay
