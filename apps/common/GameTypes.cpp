#include "apps/common/GameTypes.h"

#include "bots/BotRegistration.h"
#include "bots/difficulty/DifficultyRegistration.h"
#include "bots/modes/BotBehaviourRegistration.h"
#include "bots/markup/MarkupRegistration.h"
#include "engine/assets/EngineTypes.h"
#include "foundation/assets/FoundationAssetTypes.h"
#include "foundation/core/FoundationCoreTypes.h"
#include "foundation/gameplay/FoundationGameplayTypes.h"
#include "foundation/storage/StorageTypes.h"
#include "hero/HeroTypes.h"
#include "match/MatchRegistration.h"
#include "match/MatchSpawnables.h"
#include "match/NetplayHooks.h"
#include "match/modes/ModeTypes.h"
#include "match/modes/brawl/BrawlRegistration.h"
#include "netcode/NetworkSettingsAsset.h"
#include "netplay/NetplayTypes.h"
#include "online/OnlineTypes.h"
#include "presentation/PresentationRegistration.h"
#include "ui/UITypes.h"
#include "ui/localization/LocalizationTypes.h"
#include "ui/sound/SoundTypesRegistration.h"

namespace Vorn::Apps {

void RegisterGameTypes() {
    Engine::RegisterEngineTypes();
    Netcode::RegisterNetcodeTypes();
    SharedUtility::RegisterFoundationCoreTypes();
    SharedUtility::RegisterFoundationAssetTypes();
    SharedUtility::RegisterFoundationGameplayTypes();
    Game::RegisterStorageTypes();
    Networking::RegisterNetplayTypes();
    Character::RegisterHeroTypes();
    Gameplay::RegisterMatchTypes();
    Gameplay::RegisterModeTypes();
    Gameplay::RegisterBotTypes();
    Gameplay::RegisterBotMarkupTypes();
    Gameplay::RegisterPresentationTypes();
    Gameplay::InstallNetplayHooks();
    Gameplay::InstallDifficultyHooks();
    Gameplay::InstallBotBehaviours();
    Gameplay::RegisterMatchSpawnables();
    Gameplay::RegisterBrawlSpawnables();
    UI::RegisterLocalizationTypes();
    UI::RegisterUITypes();
    UI::RegisterSoundTypes();
    Networking::RegisterOnlineTypes();
}

} // namespace Vorn::Apps
