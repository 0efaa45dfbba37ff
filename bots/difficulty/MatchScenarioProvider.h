#pragma once
// The arena's designer-set scenarios and the score ranges of each objective. The lists speak for the
// local player: `win` holds scenarios the player's team should win. Main thread.

#include "bots/difficulty/MatchScenario.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"

#include <vector>

namespace Vorn::Gameplay {

class MatchScenarioProvider : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.MatchScenarioProvider")
public:
    MatchScenarioProvider();

    /// One per objective by default, every range 0 to 0.
    std::vector<MatchObjectiveInfo> objectiveInfos;
    std::vector<MatchScenario> lose;
    std::vector<MatchScenario> equalPlay;
    std::vector<MatchScenario> win;

    /// The first entry of `objectiveInfos` for the objective, or null.
    const MatchObjectiveInfo* Find(MatchObjective objective) const;

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::Gameplay
