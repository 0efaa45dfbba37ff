/*
 * Holds the designer's scenario lists and maps an objective to its score ranges, with one default
 * entry for each objective made at construction.
 */
#include "bots/difficulty/MatchScenarioProvider.h"

namespace Vorn::Gameplay {

// A new MatchObjective value needs a place in this list too; otherwise Find returns null for it
// unless the designer data adds an entry.
MatchScenarioProvider::MatchScenarioProvider() {
    for (MatchObjective objective :
         {MatchObjective::EnemiesDominate, MatchObjective::EnemiesPlayBetter, MatchObjective::EqualPlay,
          MatchObjective::TeammatesPlayBetter, MatchObjective::TeammatesDominate,
          MatchObjective::BothTeamsPlayIntense, MatchObjective::BothTeamsPlayRelaxed}) {
        MatchObjectiveInfo info;
        info.objective = objective;
        objectiveInfos.push_back(info);
    }
}

// The pointer leads into `objectiveInfos` and holds only until that vector changes, so copy the
// entry to keep it.
const MatchObjectiveInfo* MatchScenarioProvider::Find(MatchObjective objective) const {
    for (const MatchObjectiveInfo& info : objectiveInfos) {
        if (info.objective == objective) {
            return &info;
        }
    }
    return nullptr;
}

const Engine::FieldTable& MatchScenarioProvider::DesignerFields() {
    // Built on the first call and shared by all later ones.
    static const auto table = Engine::FieldTable()
                                  .Field("objectiveInfos", &MatchScenarioProvider::objectiveInfos)
                                  .Field("lose", &MatchScenarioProvider::lose)
                                  .Field("equalPlay", &MatchScenarioProvider::equalPlay)
                                  .Field("win", &MatchScenarioProvider::win);
    return table;
}

} // namespace Vorn::Gameplay
