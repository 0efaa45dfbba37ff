#include "match/modes/ModeTypes.h"

#include "hero/Hero.h"
#include "match/arena/ArenaTypes.h"
#include "match/modes/brawl/BrawlRegistration.h"
#include "match/modes/chicken/ChickenRegistration.h"
#include "match/modes/crown/CrownTypes.h"
#include "match/modes/football/FootballActions.h"
#include "match/modes/football/FootballRegistration.h"
#include "match/modes/practice/IPracticeRoomServices.h"
#include "match/modes/practice/PracticeRegistration.h"
#include "match/modes/race/RaceTypes.h"

#include <memory>

namespace Vorn::Gameplay {

std::unique_ptr<Character::RagdollAction> PracticeRoomServices::CreateDartBallAction(Character::Hero& hero) {
    return std::make_unique<DartBallAction>(hero);
}

void RegisterModeTypes() {
    RegisterArenaTypes();
    RegisterBrawlTypes();
    RegisterRaceTypes();
    RegisterCrownTypes();
    RegisterFootballTypes();
    RegisterPracticeTypes();
    RegisterChickenTypes();
    // Practice sits beside football, not above it: the room's ball action is handed over here. Installed
    // on every call, since tests reset the seams between matches.
    static PracticeRoomServices services;
    IPracticeRoomServices::Install(&services);
}

} // namespace Vorn::Gameplay
