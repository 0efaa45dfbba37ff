#pragma once
// A script of objectives over the course of a match against bots: each entry holds while the match
// progress (0 at the start, 1 at its end) is below its time. Designer data of the arena's scenario
// provider. Main thread.

#include "engine/core/FieldTable.h"
#include "models/MinMaxFloat.h"

#include <cstdint>
#include <vector>

namespace Engine {
struct EnumTable;
}

namespace Vorn::Gameplay {

/// How the teams' bots should fare against each other, seen from the local player's team.
enum class MatchObjective : std::int32_t {
    EnemiesDominate = -2,
    EnemiesPlayBetter = -1,
    EqualPlay = 0,
    TeammatesPlayBetter = 1,
    TeammatesDominate = 2,
    BothTeamsPlayIntense = 21,
    BothTeamsPlayRelaxed = 26,
};
const Engine::EnumTable& DescribeEnum(MatchObjective);

struct MatchTimelineObjective {
    MatchObjective objective = MatchObjective::EqualPlay;
    /// The entry holds while the progress is below it.
    float time = 0.0f;

    bool operator==(const MatchTimelineObjective&) const = default;
    static const Engine::FieldTable& DesignerFields();
};

struct MatchScenario {
    /// In ascending time.
    std::vector<MatchTimelineObjective> timeline{{MatchObjective::EqualPlay, 0.0f},
                                                 {MatchObjective::EqualPlay, 1.0f}};
    /// The entry in force; 0 whenever the scenario is chosen.
    std::int32_t Index = 0;

    /// Moves Index to the first entry whose time is above `time01`; true when it changed. An empty
    /// timeline, or a progress at or past every entry, leaves it.
    bool IncrementObjective(float time01);

    bool operator==(const MatchScenario&) const = default;

    static const Engine::FieldTable& DesignerFields();
};

/// The lead over the other team that a team's bots should keep: for bots on the local player's team
/// and for the others.
struct MatchObjectiveInfo {
    MatchObjective objective = MatchObjective::EqualPlay;
    Lumio::Shared::Models::MinMaxFloat teammateScoreDelta;
    Lumio::Shared::Models::MinMaxFloat enemyScoreDelta;

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::Gameplay
