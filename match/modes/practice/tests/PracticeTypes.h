#pragma once
// Every component type the practice tests' templates, settings and room name.

#include "bots/markup/MarkupRegistration.h"
#include "engine/assets/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "hero/HeroTypes.h"
#include "match/MatchRegistration.h"
#include "match/modes/brawl/BrawlRegistration.h"
#include "match/modes/practice/PracticeRegistration.h"
#include "netcode/NetworkSettingsAsset.h"
#include "netplay/NetplayTypes.h"
#include "presentation/hud/HudRegistration.h"
#include "ui/UITypes.h"

namespace Vorn::Gameplay::Testing {

/// Registers the types and reads resources from assets/.
inline void RegisterPracticeTestTypes() {
    Engine::RegisterEngineTypes();
    Netcode::RegisterNetcodeTypes();
    Networking::RegisterNetplayTypes();
    Character::RegisterHeroTypes();
    RegisterMatchTypes();
    RegisterBrawlTypes();
    RegisterPracticeTypes();
    // The settings name the bot record template, whose snapshot type the bots register.
    RegisterBotMarkupTypes();
    UI::RegisterUITypes();
    // The room places the match HUD.
    Hud::RegisterHudTypes();
    Engine::Resources::SetRoot("assets/Resources");
}

} // namespace Vorn::Gameplay::Testing
