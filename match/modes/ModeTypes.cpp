#include "match/modes/ModeTypes.h"

#include "match/arena/ArenaTypes.h"
#include "match/modes/brawl/BrawlRegistration.h"
#include "match/modes/chicken/ChickenRegistration.h"
#include "match/modes/crown/CrownTypes.h"
#include "match/modes/practice/PracticeRegistration.h"
#include "match/modes/race/RaceTypes.h"

namespace Vorn::Gameplay {

void RegisterModeTypes() {
    RegisterArenaTypes();
    RegisterBrawlTypes();
    RegisterRaceTypes();
    RegisterCrownTypes();
    RegisterPracticeTypes();
    RegisterChickenTypes();
}

} // namespace Vorn::Gameplay
