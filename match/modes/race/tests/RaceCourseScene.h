#pragma once
// Loads the race test course as a match would, with every type its objects and settings name.

#include "bots/BotRegistration.h"
#include "engine/assets/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/SceneManager.h"
#include "hero/HeroTypes.h"
#include "match/MatchRegistration.h"
#include "match/modes/ModeTypes.h"
#include "netcode/NetworkSettingsAsset.h"
#include "netplay/NetplayTypes.h"
#include "presentation/PresentationRegistration.h"

namespace Vorn::Gameplay::Testing {

inline void LoadRaceCourse() {
    Engine::RegisterEngineTypes();
    Netcode::RegisterNetcodeTypes();
    Networking::RegisterNetplayTypes();
    Character::RegisterHeroTypes();
    RegisterMatchTypes();
    RegisterModeTypes();
    // The gameplay settings list the brawl's templates too.
    RegisterBotTypes();
    RegisterPresentationTypes();
    Engine::Resources::SetRoot("assets/Resources");
    Engine::SceneFiles::AddScene("RaceCourse", "assets/Scenes/RaceCourse.json");
    Engine::SceneManager::LoadScene("RaceCourse");
}

} // namespace Vorn::Gameplay::Testing
