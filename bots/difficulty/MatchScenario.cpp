/*
 * Describes the scenario types to the engine's field and enum tables and steps a scenario along
 * its timeline. The tables are function-local statics, built on first use and then shared. At run
 * time IncrementObjective turns match progress into the index of the current timeline entry and
 * reports when it changes.
 */
#include "bots/difficulty/MatchScenario.h"

#include <cstddef>

namespace Lumio::Shared::Models {

// A range is written as its two bounds.
static const Engine::ValueType& DescribeValue(const MinMaxFloat*) {
    // Static because the type below keeps a pointer to this table and is itself kept for the rest
    // of the run.
    static const auto fields =
        Engine::FieldTable().Field("min", &MinMaxFloat::min).Field("max", &MinMaxFloat::max);
    static const Engine::ValueType type = [] {
        Engine::ValueType t;
        t.kind = Engine::ValueKind::Record;
        t.name = "range";
        t.record = &fields;
        return t;
    }();
    return type;
}

} // namespace Lumio::Shared::Models

namespace Vorn::Gameplay {

const Engine::EnumTable& DescribeEnum(MatchObjective) {
    // The numbers have gaps and start below zero, so an objective cannot serve as an array index.
    static const Engine::EnumTable table{{{"EnemiesDominate", -2},
                                          {"EnemiesPlayBetter", -1},
                                          {"EqualPlay", 0},
                                          {"TeammatesPlayBetter", 1},
                                          {"TeammatesDominate", 2},
                                          {"BothTeamsPlayIntense", 21},
                                          {"BothTeamsPlayRelaxed", 26}},
                                         false};
    return table;
}

const Engine::FieldTable& MatchTimelineObjective::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("objective", &MatchTimelineObjective::objective)
                                  .Field("time", &MatchTimelineObjective::time);
    return table;
}

const Engine::FieldTable& MatchScenario::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("timeline", &MatchScenario::timeline);
    return table;
}

const Engine::FieldTable& MatchObjectiveInfo::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("objective", &MatchObjectiveInfo::objective)
                                  .Field("teammateScoreDelta", &MatchObjectiveInfo::teammateScoreDelta)
                                  .Field("enemyScoreDelta", &MatchObjectiveInfo::enemyScoreDelta);
    return table;
}

// Each entry's time is the end of its stretch. The walk runs backwards and overwrites index, so
// the lowest entry still ahead of time01 wins. With times 0.3, 0.6 and 1.0, a time01 of 0.4 picks
// entry 1, and exactly 0.6 picks entry 2 because the comparison is strict.
bool MatchScenario::IncrementObjective(float time01) {
    std::int32_t index = -1;
    for (std::size_t i = timeline.size(); i-- > 0;) {
        if (timeline[i].time > time01) {
            index = static_cast<std::int32_t>(i);
        }
    }
    // Past the last entry's time, or with an empty timeline, nothing matches and Index keeps its
    // value.
    if (index < 0 || index == Index) {
        return false;
    }
    Index = index;
    return true;
}

} // namespace Vorn::Gameplay
