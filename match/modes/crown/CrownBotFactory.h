#pragma once
// How the crown mode makes its bots' behaviour: the bots install the maker when they exist; until then
// there is none and crown bots have no behaviour.

#include <functional>
#include <memory>

namespace Vorn::Gameplay {

class AI_BehaviourBase;

struct CrownBotFactory {
    static inline std::function<std::shared_ptr<AI_BehaviourBase>()> createBehaviour;
    static void Reset() { createBehaviour = {}; }
};

} // namespace Vorn::Gameplay
