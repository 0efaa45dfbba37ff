/*
 * Brings a program's whole type registry up in one fixed sequence: engine, storage and netcode
 * first, then hero, match, paint and supers, then interface, menus, missions and telemetry. Along
 * the way it hands out the objects that answer for lower layers. Those objects are function-local
 * statics, because the seams are given raw addresses that must stay valid until the process ends.
 * The fallbacks for the menu and presentation seams go in close to the end, and the seam check
 * runs last, since it reports what the earlier steps left installed.
 */
#include "apps/common/GameTypes.h"

#include "apps/common/TutorialBubbles.h"
#include "bots/BotRegistration.h"
#include "bots/difficulty/DifficultyRegistration.h"
#include "bots/markup/MarkupRegistration.h"
#include "bots/modes/BotBehaviourRegistration.h"
#include "engine/assets/EngineTypes.h"
#include "engine/core/Log.h"
#include "foundation/assets/FoundationAssetTypes.h"
#include "foundation/core/FoundationCoreTypes.h"
#include "foundation/gameplay/FoundationGameplayTypes.h"
#include "foundation/storage/StorageTypes.h"
#include "hero/HeroTypes.h"
#include "match/IMatchPresentation.h"
#include "match/ITeamGraphicRegistry.h"
#include "match/MatchRegistration.h"
#include "match/MatchSpawnables.h"
#include "match/NetplayHooks.h"
#include "match/modes/ModeTypes.h"
#include "match/modes/brawl/BrawlRegistration.h"
#include "menu/MenuRegistration.h"
#include "menu/collection/CollectionRegistration.h"
#include "menu/scenes/MenuScenesRegistration.h"
#include "missions/MissionsRegistration.h"
#include "missions/ftue/FtueRegistration.h"
#include "missions/screen/MissionsScreenRegistration.h"
#include "missions/tutorial/TutorialRegistration.h"
#include "netcode/NetworkSettingsAsset.h"
#include "netplay/NetplayTypes.h"
#include "online/OnlineTypes.h"
#include "paint/grid/GridRegistration.h"
#include "paint/kinds/KindsRegistration.h"
#include "paint/mode/PaintBots.h"
#include "paint/mode/PaintModeRegistration.h"
#include "paint/mode/PaintWeaponArming.h"
#include "paint/presentation/feedback/FeedbackRegistration.h"
#include "paint/skins/SkinsRegistration.h"
#include "paint/swim/SwimRegistration.h"
#include "paint/weapons/WeaponsRegistration.h"
#include "presentation/PresentationRegistration.h"
#include "presentation/effects/RuntimeServerOptimizer.h"
#include "presentation/hud/GameUI.h"
#include "presentation/hud/HudRegistration.h"
#include "presentation/overlays/OverlayTypes.h"
#include "presentation/sound/SoundRegistration.h"
#include "progression/battlepass/BattlePassRegistration.h"
#include "progression/leaderboards/LeaderboardsRegistration.h"
#include "progression/rewards/RewardsRegistration.h"
#include "progression/store/StoreRegistration.h"
#include "progression/trophyroad/TrophyRoadRegistration.h"
#include "progression/wheelspin/WheelspinRegistration.h"
#include "social/friends/FriendsRegistration.h"
#include "social/matchmaking/MatchmakingRegistration.h"
#include "social/rooms/RoomsRegistration.h"
#include "social/signin/SignInRegistration.h"
#include "social/team/TeamRegistration.h"
#include "social/voice/VoiceRegistration.h"
#include "social/widgets/WidgetsRegistration.h"
#include "supers/ISuperPresentation.h"
#include "supers/SuperpowerSpawner.h"
#include "supers/held/HeldRegistration.h"
#include "supers/saucer/SaucerRegistration.h"
#include "supers/spawning/SpawningRegistration.h"
#include "supers/springpunch/SpringpunchRegistration.h"
#include "supers/targeted/Rage.h"
#include "supers/targeted/TargetedRegistration.h"
#include "supers/turret/TurretRegistration.h"
#include "telemetry/ads/AdsRegistration.h"
#include "telemetry/analytics/AnalyticsRegistration.h"
#include "ui/UITypes.h"
#include "ui/localization/LocalizationTypes.h"
#include "ui/sound/SoundTypesRegistration.h"

#include <string>
#if VORN_DEVELOPMENT_BUILD
#include "telemetry/devtools/DevtoolsRegistration.h"
#else
#include "telemetry/devtools/DevtoolsTypeNames.h"
#endif

namespace Vorn::Apps {
namespace {

/// The practice room's services as the modes give them, with the Supers' answer of which is a rage and
/// the match HUD the room destroys as the player leaves.
class GamePracticeRoomServices : public Gameplay::PracticeRoomServices {
public:
    // Asks the Supers layer on every call, so the rule for what counts as a rage stays in one
    // place.
    bool IsRage(const Character::Superpower& superpower) override {
        return Gameplay::Super::Rage::Is(superpower);
    }
    // The call below has to stay qualified: inside this class a bare SetUpPaintWeapon would find
    // this very method and recurse without end.
    void SetUpPaintWeapon(Engine::GameObject& weapon, Character::Hero& hero) override {
        Gameplay::Painting::SetUpPaintWeapon(weapon, hero);
    }
    // Looked up on each call rather than stored, so this long-lived object keeps no pointer to a
    // HUD that the room has destroyed.
    Engine::GameObject* MatchHud() override { return Gameplay::Hud::MatchHudObject(); }
};

/// The seams no layer of these programs implements yet (the menu, the match presentation and its team
/// colours), and that a headless server never has: their stand-ins answer, on purpose.
void InstallStandIns() {
    // Install is given only an address, so these four must outlive the function. As statics they
    // are built on the first call and last until the process exits; plain locals would leave
    // dangling pointers in the seams.
    static Networking::NoMatchMenu menu;
    static Gameplay::NoMatchPresentation presentation;
    static Gameplay::NoTeamGraphicRegistry teamGraphics;
    static Gameplay::Super::NoSuperPresentation superPresentation;
    // The four calls do not ask IsInstalled first, so they run whatever an earlier step may have
    // installed for the same seam.
    Networking::IMatchMenu::Install(&menu);
    Gameplay::IMatchPresentation::Install(&presentation);
    Gameplay::ITeamGraphicRegistry::Install(&teamGraphics);
    Gameplay::Super::ISuperPresentation::Install(&superPresentation);
}

/// Every program plays matches, so each seam must be installed by now; a missing one is told once here
/// rather than each time its stand-in quietly does less.
void CheckSeams() {
    // The flags are read once, while this table is built, so a seam installed after this function
    // runs still counts as absent. Four rows are covered by InstallStandIns and the practice room
    // row by RegisterGameTypes itself; the match and hero rows, the arenas and the history depend
    // on other calls. A new seam needs a row here to be checked.
    const struct {
        const char* name;
        bool installed;
    } seams[] = {
        {"match for netplay", Networking::IMatchForNetplay::IsInstalled()},
        {"match for hero", Character::IMatchForHero::IsInstalled()},
        {"local match arenas", Networking::ILocalMatchArenas::IsInstalled()},
        {"match history", Networking::IMatchHistory::IsInstalled()},
        {"match menu", Networking::IMatchMenu::IsInstalled()},
        {"practice room services", Gameplay::IPracticeRoomServices::IsInstalled()},
        {"match presentation", Gameplay::IMatchPresentation::IsInstalled()},
        {"team graphic registry", Gameplay::ITeamGraphicRegistry::IsInstalled()},
        {"super presentation", Gameplay::Super::ISuperPresentation::IsInstalled()},
    };
    // The loop goes on after a gap, so one run names every seam that is absent, and the program
    // continues either way.
    for (const auto& seam : seams) {
        if (!seam.installed) {
            // The first literal is wrapped in std::string because two C strings cannot be added
            // with +. An absent history seam gives "Nothing installed for the match history seam".
            Engine::Debug::LogError(std::string("Nothing installed for the ") + seam.name + " seam");
        }
    }
}

} // namespace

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
    // Before the gameplay settings load: they name every mode's manager template.
    Gameplay::Painting::RegisterPaintModeTypes();
    Gameplay::RegisterBotTypes();
    Gameplay::RegisterBotMarkupTypes();
    Gameplay::RegisterPresentationTypes();
    Gameplay::InstallNetplayHooks();
    Gameplay::InstallDifficultyHooks();
    Gameplay::InstallBotBehaviours();
    Gameplay::RegisterPaintBotTypes();
    Gameplay::Painting::InstallPaintBots();
    Gameplay::RegisterMatchSpawnables();
    Gameplay::RegisterBrawlSpawnables();
    Gameplay::Super::RegisterTargetedSuperTypes();
    Gameplay::Super::RegisterSpawningSuperTypes();
    Gameplay::Super::RegisterTurretSuperTypes();
    Gameplay::Super::RegisterHeldSuperTypes();
    Gameplay::Super::RegisterSaucerSuperTypes();
    Gameplay::Super::RegisterSpringpunchSuperTypes();
    Gameplay::Painting::RegisterPaintGridTypes();
    Gameplay::Weapons::RegisterPaintWeaponTypes();
    Gameplay::Weapons::RegisterPaintSwimTypes();
    Gameplay::Weapons::RegisterPaintKindTypes();
    Gameplay::Weapons::RegisterPaintSkinTypes();
    Gameplay::Weapons::RegisterPaintFeedbackTypes();
    Gameplay::Painting::RegisterPaintModeSpawnables();
    Gameplay::Super::InstallSuperpowerSpawner();
    Gameplay::Super::RegisterSuperSpawnables();
    static GamePracticeRoomServices practice;
    Gameplay::IPracticeRoomServices::Install(&practice);
    UI::RegisterLocalizationTypes();
    UI::RegisterUITypes();
    UI::RegisterSoundTypes();
    Networking::RegisterOnlineTypes();
    Gameplay::Sound::RegisterMatchSoundTypes();
    Gameplay::RegisterOverlayTypes();
    Gameplay::Hud::RegisterHudTypes();
    Gameplay::Other::RegisterRuntimeServerOptimizer();
    Gameplay::Hud::InstallHudHooks();
    Game::Menu::RegisterMenuTypes();
    Game::Menu::RegisterMenuScenesTypes();
    Game::Menu::RegisterCollectionTypes();
    Game::Social::RegisterSignInTypes();
    Game::Social::RegisterMatchmakingTypes();
    Game::Menu::RegisterFriendsTypes();
    Game::Menu::RegisterTeamTypes();
    Game::Social::RegisterSocialVoiceTypes();
    Game::Social::RegisterWidgetsTypes();
    Game::Social::RegisterRoomsTypes();
    Game::Menu::RegisterStoreTypes();
    Game::Menu::RegisterRewardsTypes();
    Game::Menu::RegisterLeaderboardTypes();
    Game::Menu::RegisterBattlePassTypes();
    Game::Menu::RegisterTrophyRoadTypes();
    Game::Menu::RegisterWheelspinTypes();
    Gameplay::Missions::RegisterMissionsTypes();
    Gameplay::Missions::RegisterMissionsScreenTypes();
    Gameplay::Tutorial::RegisterTutorialTypes();
    Gameplay::FTUE::RegisterFtueTypes();
    // CheckSeams has no row for this seam, so dropping the call would leave no line in the log;
    // the first-time steps would simply lack their bubbles.
    InstallTutorialBubbles();
    SDK::RegisterAdsTypes();
    Analytics::RegisterAnalyticsTypes();
#if VORN_DEVELOPMENT_BUILD
    // The includes at the top switch on the same flag, so each branch can call only what its own
    // header declares. Change both places together.
    Testing::RegisterDevtoolsComponents();
#else
    Testing::LeaveOutDevtoolsComponents();
#endif
    // Has to come before CheckSeams, or the menu, match presentation, team graphic and super
    // presentation rows would be logged as absent unless something else had installed them.
    InstallStandIns();
    // Last on purpose: any install placed below this line would be reported as absent even though
    // it happens.
    CheckSeams();
}

} // namespace Vorn::Apps
