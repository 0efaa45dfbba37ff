/*
 * Shapes a directly started arena into the match a developer selected. Awake applies the stored
 * selections, may install a sign-in, subscribes to match events and hands the connection preset to
 * a panel; Start creates a panel from the template and retries Init until a mode manager exists.
 * Init, which event handlers also call, tunes the mode's shared settings on the host, and
 * OnDestroy restores them. Between the two, spawn and status events adjust bots, heroes and
 * players, while Update holds the frame rate and difficulty and watches the scene keys.
 */
#include "telemetry/devtools/GameplayTestTool.h"

#include "bots/AI_Controller.h"
#include "bots/BotDesignerValues.h"
#include "bots/difficulty/DifficultyManager.h"
#include "bots/difficulty/MatchScenarioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/core/DontDestroyOnLoad.h"
#include "foundation/storage/LocalData.h"
#include "hero/DamageInfo.h"
#include "hero/Hero.h"
#include "hero/SkinElement.h"
#include "hero/StatusHandler.h"
#include "match/GameModeSettings.h"
#include "match/GameplayManager.h"
#include "match/GameplaySettings.h"
#include "match/ModeEventsBase.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "match/SceneData.h"
#include "netcode/NetworkServer.h"
#include "netplay/NetworkCharacter.h"
#include "online/LumioManager.h"
#include "paint/mode/PaintModeManager.h"
#include "presentation/hud/GameUI.h"
#include "presentation/overlays/PlayerDamagePopUI.h"
#include "presentation/particles/GameplayParticles.h"
#include "social/signin/LogInDialog.h"
#include "telemetry/devtools/DebugSwitches.h"
#include "telemetry/devtools/DevBots.h"
#include "telemetry/devtools/DeveloperConnectionUI.h"
#include "telemetry/devtools/SceneKeys.h"
#include "telemetry/devtools/SuperHighlightSwitch.h"

#include <algorithm>
#include <memory>
#include <sstream>

namespace Vorn::Testing {

namespace {

using Engine::Action;

// Every id equally likely: the developer lists what bots may get, not how often.
Lumio::Utility::RandomDrop<std::string> EvenDraw(const std::vector<std::string>& ids) {
    // Only the equality of the weights matters: three ids get 100 each and so a third of the draws
    // each.
    constexpr float kWeight = 100.0f;
    return Lumio::Utility::RandomDrop<std::string>(ids, std::vector<float>(ids.size(), kWeight));
}

// The asset is shared with every later match of the run: what the tool did to it, and undid, is logged.
void LogLimits(const char* what, const Gameplay::GameModeSettings& settings) {
    std::ostringstream line;
    line << "GameplayTestTool: mode limits " << what << ": wait " << settings.maxWaitDuration
         << " s, preparation " << settings.maxPreperationDuration << " s, intros "
         << settings.modeIntroDuration << " and " << settings.teamIntroDuration << " s";
    Engine::Debug::Log(line.str());
}

} // namespace

// Copies the designer fields only. Subscription state, the init flag, the noted settings and the
// overrides belong to one instance, so a copy has to subscribe and initialise for itself.
GameplayTestTool& GameplayTestTool::operator=(const GameplayTestTool& other) {
    Behaviour::operator=(other);
    connectionPanelTemplate = other.connectionPanelTemplate;
    autoconnectionPreset = other.autoconnectionPreset;
    aiHeroIds = other.aiHeroIds;
    aiPaintWeaponIds = other.aiPaintWeaponIds;
    debugAI = other.debugAI;
    overrideAiDifficulty = other.overrideAiDifficulty;
    aiDifficulty = other.aiDifficulty;
    disableAISkins = other.disableAISkins;
    debugLocalPlayerAimDriver = other.debugLocalPlayerAimDriver;
    accelerateModeStart = other.accelerateModeStart;
    skipTeamIntro = other.skipTeamIntro;
    targetFPS = other.targetFPS;
    overrideLogIn = other.overrideLogIn;
    overrideLogInCustomId = other.overrideLogInCustomId;
    extraRagdollActions = other.extraRagdollActions;
    return *this;
}

const Engine::FieldTable& GameplayTestTool::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("connectionPanelTemplate", &GameplayTestTool::connectionPanelTemplate)
            .Field("autoconnectionPreset", &GameplayTestTool::autoconnectionPreset)
            .Field("aiHeroIds", &GameplayTestTool::aiHeroIds)
            .Field("aiPaintWeaponIds", &GameplayTestTool::aiPaintWeaponIds)
            .Field("debugAI", &GameplayTestTool::debugAI)
            .Field("overrideAiDifficulty", &GameplayTestTool::overrideAiDifficulty)
            .Field("aiDifficulty", &GameplayTestTool::aiDifficulty)
            .Field("disableAISkins", &GameplayTestTool::disableAISkins)
            .Field("debugLocalPlayerAimDriver", &GameplayTestTool::debugLocalPlayerAimDriver)
            .Field("accelerateModeStart", &GameplayTestTool::accelerateModeStart)
            .Field("skipTeamIntro", &GameplayTestTool::skipTeamIntro)
            .Field("targetFPS", &GameplayTestTool::targetFPS)
            .Field("overrideLogIn", &GameplayTestTool::overrideLogIn)
            .Field("overrideLogInCustomId", &GameplayTestTool::overrideLogInCustomId)
            .Field("extraRagdollActions", &GameplayTestTool::extraRagdollActions);
    return table;
}

void GameplayTestTool::Awake() {
    // Without scene data there is no arena to work on, so the whole object goes. The early return
    // comes before Subscribe, and OnDestroy copes with that because its unsubscribe does nothing
    // when not subscribed.
    if (!Gameplay::SceneData::HasInstanceCheck()) {
        Engine::Object::Destroy(gameObject());
        return;
    }
    // The selections are written before the tool subscribes, so its spawn handlers do not run
    // ahead of the chosen hero, weapon and mode.
    ApplySelections();
    if (IsHost() && overrideLogIn) {
        InstallSignInOverride();
    }
    Subscribe(true);
    HandPresetToPanel();
    if (DebugSwitches::DisableSuperCoolEffect()) {
        if (ISuperHighlightSwitch* highlight = ISuperHighlightSwitch::Get()) {
            highlight->RemoveHighlight();
        }
    }
}

// Builds the custom-id request once and leaves a static callback for the connection panel, which
// passes it to the backend manager it creates. It has to be in place before that manager is made,
// since the panel looks at the override only then.
void GameplayTestTool::InstallSignInOverride() {
    Lumio::Shared::Queries::LogInWithCustomIDRequest request;
    request.customId = overrideLogInCustomId;
    Game::Social::LogInDialog::CreateRequest(request);
    // One request for the run: the client refreshes its proof on every send.
    auto shared = std::make_shared<Lumio::Shared::Queries::LogInWithCustomIDRequest>(std::move(request));
    // The override is the run's: a later run in the same process (a test after another) signs in as it asks.
    static bool resetInstalled = false;
    // The static flag keeps the shutdown handler from being added again each time a scene with
    // this tool loads. The handler is needed because the override is static and would otherwise
    // outlast the run.
    if (!resetInstalled) {
        resetInstalled = true;
        Engine::Application::shuttingDown() += Action<>([] { DeveloperConnectionUI::SignInOverride = {}; });
    }
    // The callback captures the shared request and not the tool, so it stays usable after this
    // object and its scene are gone.
    DeveloperConnectionUI::SignInOverride = Action<>([shared] {
        if (Networking::LumioManager* backend = Networking::LumioManager::Inst()) {
            backend->Client.Auth.LogIn(*shared);
        }
    });
}

// Serves a panel that is already in the scene. It reads its preset when it starts, so this has to
// happen during Awake; a panel made from the template gets its preset in StartRoutine.
void GameplayTestTool::HandPresetToPanel() {
    if (auto* panel = Engine::FindObjectOfType<DeveloperConnectionUI>(true)) {
        panel->autoConnectOnPlay = autoconnectionPreset;
    }
}

// Carries the debug selections over into local data and the scene. An empty selection leaves the
// existing choice alone, and a costume or weapon skin counts only together with a selected hero or
// weapon, because it is stored under that id.
void GameplayTestTool::ApplySelections() {
    const std::string hero = DebugSwitches::SelectedHero();
    if (!hero.empty()) {
        Game::LocalData::Hero selected(hero);
        selected.lvl = 1;
        Game::LocalData::SetHero(selected);
        if (const std::string costume = DebugSwitches::SelectedHeroCostume(); !costume.empty()) {
            Game::LocalData::SetCostume(hero, costume);
        }
    }
    const std::string weapon = DebugSwitches::SelectedPaintWeapon();
    if (!weapon.empty()) {
        Game::LocalData::PaintWeapon selected(weapon);
        selected.lvl = 1;
        Game::LocalData::SetPaintWeapon(&selected);
        if (const std::string skin = DebugSwitches::SelectedPaintWeaponSkin(); !skin.empty()) {
            Game::LocalData::SetPaintWeaponSkin(weapon, skin);
        }
    }
    if (IsHost()) {
        if (DebugSwitches::DisableGameUI() && Gameplay::Hud::GameUI::HasInstanceCheck()) {
            if (auto* group = Gameplay::Hud::GameUI::Inst()->GetComponent<Engine::UI::CanvasGroup>()) {
                // The HUD is made invisible and not deactivated, so its object stays active and
                // code that looks up the instance still finds it.
                group->SetAlpha(0.0f);
            }
        }
        if (DebugSwitches::DisableMusic()) {
            for (Engine::AudioSource* source : Engine::FindObjectsOfType<Engine::AudioSource>()) {
                // The match is by object name and case-sensitive, and the search ends at the first
                // hit: of two sources named "Music A" and "Music B", only the one found first is
                // switched off.
                if (source->gameObject()->name().find("Music") != std::string::npos) {
                    source->SetEnabled(false);
                    break;
                }
            }
        }
    }
    const std::string modeId = DebugSwitches::SelectedGameModeId();
    Gameplay::SceneData* scene = Gameplay::SceneData::Inst();
    if (!modeId.empty() && scene != nullptr) {
        const Gameplay::SceneSettings* arena = scene->Settings();
        // A mode the arena does not list is ignored, and the scene keeps the mode it had.
        if (arena != nullptr && std::find(arena->supportedModes.begin(), arena->supportedModes.end(),
                                          modeId) != arena->supportedModes.end()) {
            scene->SelectedGameMode = modeId;
        }
    }
}

void GameplayTestTool::Start() {
    StartCoroutine(StartRoutine(this));
}

// Runs as a coroutine because the mode manager and the gameplay manager may appear some frames
// after this tool. It first creates the panel, then drives Init to completion, and goes further
// only when gameplay is to be disabled.
Engine::Routine GameplayTestTool::StartRoutine(GameplayTestTool* self) {
    if (Engine::GameObject* panel = self->connectionPanelTemplate.Get()) {
        // Its own preset is read when it starts, in a later frame: this tool's goes in first.
        Engine::GameObject* made = Engine::Instantiate(panel);
        if (auto* ui = made->GetComponentInChildren<DeveloperConnectionUI>(true)) {
            ui->autoConnectOnPlay = self->autoconnectionPreset;
        }
    }
    // The flag is tested before each attempt because a mode change or a hero spawn may have
    // finished Init between two frames.
    while (!self->inited) {
        self->Init();
        if (self->inited) {
            break;
        }
        co_await Engine::NextFrame{};
    }
    if (!DebugSwitches::DisableGameplay()) {
        co_return;
    }
    // Init can only deactivate a gameplay manager that already exists; this wait catches one that
    // arrives later. It polls every frame without a time limit.
    while (!Gameplay::GameplayManager::HasInstanceCheck()) {
        co_await Engine::NextFrame{};
    }
    if (Gameplay::GameplayManager* host = Gameplay::GameplayManager::Inst()) {
        host->gameObject()->SetActive(false);
    }
}

// Finds the tuned entry by its mode each time instead of keeping a pointer into the asset's list.
// The asset and mode noted by Init are enough, so OnDestroy can find the same entry without asking
// the mode manager. Null means Init noted no asset or the asset has no entry for that mode.
Gameplay::GameModeSettings* GameplayTestTool::RunningSettings() {
    Gameplay::GameplaySettings* asset = settings.Get();
    if (asset == nullptr) {
        return nullptr;
    }
    for (Gameplay::GameMode& mode : asset->allModes) {
        if (mode.m_Settings.mode == settingsMode_) {
            return &mode.m_Settings;
        }
    }
    return nullptr;
}

// Called from the start routine, from mode changes and from hero spawns, whichever comes first
// with a mode manager present. The flag makes later calls do nothing, so the limits are tuned and
// the draws replaced just once. On a client, or with the preset off, it only sets the flag.
void GameplayTestTool::Init() {
    Gameplay::ModeManagerBase* manager = Gameplay::ModeManagerBase::Inst();
    if (inited || manager == nullptr) {
        return;
    }
    if (autoconnectionPreset.Enabled() && IsHost()) {
        Gameplay::SceneData* scene = Gameplay::SceneData::Inst();
        settings = scene != nullptr ? scene->gameplaySettings : Engine::Ref<Gameplay::GameplaySettings>();
        // The mode is noted now because the restore in OnDestroy has to reach the entry changed
        // here, even if the manager has gone or runs another mode by then.
        settingsMode_ = manager->GetGameplayMode();
        if (DebugSwitches::DisableGameplay()) {
            manager->gameObject()->SetActive(false);
            if (Gameplay::GameplayManager::HasInstanceCheck()) {
                Gameplay::GameplayManager::Inst()->gameObject()->SetActive(false);
            }
        } else {
            if (Gameplay::GameModeSettings* running = RunningSettings()) {
                // The switches are copied into the overrides object before Apply, and the same
                // object later performs Restore, so it has to live as long as the tool.
                overrides_.accelerateModeStart = accelerateModeStart;
                overrides_.skipTeamIntro = skipTeamIntro;
                overrides_.maxPossiblePlayersPerTeam = DebugSwitches::MaxPossiblePlayersPerTeam();
                overrides_.Apply(*running);
                LogLimits("tuned", *running);
            }
            OverrideBotDraws(*manager);
        }
    }
    inited = true;
}

void GameplayTestTool::OverrideBotDraws(Gameplay::ModeManagerBase& manager) const {
    // An empty list means no override, which leaves the mode manager's own draw in place.
    if (!aiHeroIds.empty()) {
        manager.OverrideAIHeroDraw(EvenDraw(aiHeroIds));
    }
    // Paint weapons apply to the paint mode alone. The cast is still checked, so a manager that
    // reports that mode but is of another class is left untouched.
    if (!aiPaintWeaponIds.empty() && manager.GetGameplayMode() == Gameplay::GameplayMode::Paint) {
        if (auto* paint = dynamic_cast<Gameplay::Painting::PaintModeManager*>(&manager)) {
            paint->AIPaintWeaponDrop = EvenDraw(aiPaintWeaponIds);
        }
    }
}

void GameplayTestTool::OnModeChanged(Gameplay::GameplayMode) {
    Init();
}

// Rechecks every spawned bot whenever the match enters a running status, since a bot's controller
// may have been switched since it spawned. None and Finished are skipped, so bots are left as they
// are outside a match.
void GameplayTestTool::OnMatchStatusChange(Gameplay::MatchStatus, Gameplay::MatchStatus status) {
    if (status == Gameplay::MatchStatus::None || status == Gameplay::MatchStatus::Finished) {
        return;
    }
    if (status == Gameplay::MatchStatus::Active && overrideAiDifficulty) {
        // The forced difficulty must not be steered back by the match's scenario or the adaptive one.
        for (auto* scenario : Engine::FindObjectsOfType<Gameplay::MatchScenarioManager>(true)) {
            scenario->SetEnabled(false);
        }
        for (auto* adaptive : Engine::FindObjectsOfType<Gameplay::DifficultyManager>(true)) {
            adaptive->SetEnabled(false);
        }
    }
    // A copy: switching a bot may change who listens, not the list, but the list is not ours.
    const std::vector<Gameplay::AI_Controller*> bots = Gameplay::AI_Controller::Spawned;
    for (Gameplay::AI_Controller* bot : bots) {
        CheckAI(bot);
    }
}

// Runs for each bot as it spawns and again on status changes, on the server only. It sets the
// state both ways: a bot outside the filter is switched on, so one turned off by hand comes back
// at the next status change.
void GameplayTestTool::CheckAI(Gameplay::AI_Controller* ai) {
    if (ai == nullptr || !Netcode::NetworkServer::active()) {
        return;
    }
    ai->SetEnabled(!IsInFilter(DebugSwitches::DisableAIControllers(), ai));
}

// Strips the parts of a new hero that the debug switches name. Init is called first because a hero
// can spawn before the start routine's next attempt. The visual switches act on whichever machine
// runs this, while the skin removal below needs the server.
void GameplayTestTool::OnSpawnedHero(Networking::NetworkCharacter* hero) {
    Init();
    if (hero == nullptr) {
        return;
    }
    Engine::GameObject* object = hero->gameObject();
    if (DebugSwitches::DisableHeroRenderers()) {
        for (Engine::Renderer* renderer : object->GetComponentsInChildren<Engine::Renderer>(true)) {
            renderer->SetEnabled(false);
        }
    }
    if (DebugSwitches::DisableParticleFX()) {
        for (Engine::ParticleSystem* particles :
             object->GetComponentsInChildren<Engine::ParticleSystem>(true)) {
            particles->emission().enabled = false;
        }
        // The shared particle object is not part of a hero, so the first spawn removes it and the
        // check lets later spawns pass.
        if (Gameplay::Other::GameplayParticles::HasInstanceCheck()) {
            Engine::Object::Destroy(Gameplay::Other::GameplayParticles::Inst()->gameObject());
        }
    }
    if (DebugSwitches::DisableHealthPopFX()) {
        for (auto* pop : object->GetComponentsInChildren<Gameplay::PlayerDamagePopUI>(true)) {
            Engine::Object::Destroy(pop->gameObject());
        }
    }
    if (DebugSwitches::DisableWorldSpaceUI()) {
        for (Engine::UI::Canvas* canvas : object->GetComponentsInChildren<Engine::UI::Canvas>(true)) {
            Engine::Object::Destroy(canvas->gameObject());
        }
    }
    // The cast gives null when the character has no match record of this type, and the skin step
    // is then skipped.
    auto* record = dynamic_cast<Gameplay::PlayerData*>(hero->Data());
    if (Netcode::NetworkServer::active() && record != nullptr && record->IsBot() &&
        IsInFilter(disableAISkins, record)) {
        // Both places are cleared: the record, so that the skin is no longer listed there, and the
        // skin elements already present on this hero's object.
        record->SetData("skin", std::vector<std::string>{});
        for (Character::SkinElement* part : object->GetComponentsInChildren<Character::SkinElement>(true)) {
            Engine::Object::Destroy(part->gameObject());
        }
    }
}

// Gives human players the extra ragdoll actions, on the server only. Existing entries keep their
// order and repeats are left out: a, b with extras b, c, c becomes a, b, c.
void GameplayTestTool::OnSpawnedPlayer(Gameplay::PlayerData* player) {
    if (player == nullptr || !Netcode::NetworkServer::active() || player->IsBot() ||
        extraRagdollActions.empty()) {
        return;
    }
    std::vector<std::string> actions =
        player->GetDataOrDefault<std::vector<std::string>>("ragdoll_actions", std::vector<std::string>{});
    for (const std::string& extra : extraRagdollActions) {
        if (std::find(actions.begin(), actions.end(), extra) == actions.end()) {
            actions.push_back(extra);
        }
    }
    player->SetData("ragdoll_actions", actions);
}

void GameplayTestTool::SpawnAI() {
    SpawnDeveloperBot();
}

// Charges the first hero controlled on this machine and stops there, even if that hero has no
// status handler. The argument is unused.
void GameplayTestTool::ModifyEnergy(float) {
    // A fixed charge: the control only asks for "more energy", its value is not an amount.
    constexpr float kEnergy = 100.0f;
    for (Character::Hero* hero : Character::Hero::Spawned) {
        Networking::NetworkCharacter* character = hero->Character();
        if (character != nullptr && character->IsControlledLocally()) {
            if (Character::StatusHandler* status = hero->Status()) {
                status->ModifyEnergy(kEnergy);
            }
            return;
        }
    }
}

// A missing hero or status handler makes this a no-op, so a control can call it without a target.
void GameplayTestTool::AddDamage(Character::Hero* hero, float value) {
    Character::StatusHandler* status = hero != nullptr ? hero->Status() : nullptr;
    if (status != nullptr) {
        status->AddDamage(Character::DamageInfo(nullptr, Character::DamageType::Projectile,
                                                Character::DamageFlags::None, value));
    }
}

void GameplayTestTool::FinishMatch() {
    if (Gameplay::ModeManagerBase* manager = Gameplay::ModeManagerBase::Inst()) {
        manager->FinishMatch();
    }
}

void GameplayTestTool::Update() {
    // The rate is compared every frame, so a change made elsewhere is undone at the next update.
    // Vertical sync is turned off along with it, as it would otherwise pace the frames instead of
    // the target.
    if (Engine::Application::targetFrameRate() != targetFPS) {
        Engine::Application::SetTargetFrameRate(targetFPS);
        Engine::Application::SetVSyncCount(0);
    }
    if (overrideAiDifficulty) {
        // Setting the difficulty each frame also reaches bots that spawn later, and overrides
        // values set by others in between.
        for (Gameplay::AI_Controller* bot : Gameplay::AI_Controller::Spawned) {
            bot->SetDifficulty(aiDifficulty);
        }
    }
    ApplySceneKeys();
}

// Reloads or switches scenes when a scene key gives an index; without one the frame goes on
// unchanged. The old scene is emptied by hand here, in an order that spares the object whose
// update is running.
void GameplayTestTool::ApplySceneKeys() {
    const Engine::Scene active = Engine::SceneManager::GetActiveScene();
    const std::optional<int> index =
        SceneKeyIndex(active.buildIndex(), Engine::SceneManager::sceneCountInBuildSettings());
    if (!index) {
        return;
    }
    SharedUtility::DontDestroyOnLoad::RemoveAll();
    // The load is carried out at the end of the frame; this tool goes with the scene's roots.
    Engine::SceneManager::LoadScene(*index);
    // The root is compared and not the tool's own object, because the tool may sit deeper in a
    // hierarchy and would be destroyed together with its root.
    Engine::GameObject* own = gameObject()->transform()->root()->gameObject();
    for (Engine::GameObject* root : active.GetRootGameObjects()) {
        if (root != own) {
            Engine::Object::DestroyImmediate(root);
        }
    }
    // This frame's update is still running on it: its own root goes at the end of the frame.
    Engine::Object::Destroy(own);
}

// Adds or removes all event handlers together. The flag makes a repeated call harmless, so no
// handler is added twice and OnDestroy may call this even when Awake left early.
void GameplayTestTool::Subscribe(bool on) {
    if (on == subscribed_) {
        return;
    }
    subscribed_ = on;
    using Events = Gameplay::ModeEventsBase;
    // The bindings are made once for both branches, so Remove gets the same method and object that
    // Add was given. A new event needs a line in each branch.
    const auto modeChanged = Action<Gameplay::GameplayMode>::Bind<&GameplayTestTool::OnModeChanged>(this);
    const auto statusChanged =
        Action<Gameplay::MatchStatus, Gameplay::MatchStatus>::Bind<&GameplayTestTool::OnMatchStatusChange>(
            this);
    const auto botSpawned = Action<Gameplay::AI_Controller*>::Bind<&GameplayTestTool::CheckAI>(this);
    const auto heroSpawned =
        Action<Networking::NetworkCharacter*>::Bind<&GameplayTestTool::OnSpawnedHero>(this);
    const auto playerSpawned = Action<Gameplay::PlayerData*>::Bind<&GameplayTestTool::OnSpawnedPlayer>(this);
    if (on) {
        Events::OnGameplayModeChanged.Add(modeChanged);
        Events::OnMatchStatusChange.Add(statusChanged);
        Gameplay::AI_Controller::OnSpawned.Add(botSpawned);
        Networking::NetworkCharacter::OnSpawned.Add(heroSpawned);
        Events::OnPlayerCreated.Add(playerSpawned);
    } else {
        Events::OnGameplayModeChanged.Remove(modeChanged);
        Events::OnMatchStatusChange.Remove(statusChanged);
        Gameplay::AI_Controller::OnSpawned.Remove(botSpawned);
        Networking::NetworkCharacter::OnSpawned.Remove(heroSpawned);
        Events::OnPlayerCreated.Remove(playerSpawned);
    }
}

void GameplayTestTool::OnDestroy() {
    // Unsubscribing comes before the early return because it applies to every instance; a handler
    // left behind would call into a destroyed object.
    Subscribe(false);
    // These conditions mirror the branch of Init that tunes the settings. If Init did not get that
    // far, no asset was noted, RunningSettings gives null and nothing is restored.
    if (!autoconnectionPreset.Enabled() || !IsHost() || DebugSwitches::DisableGameplay()) {
        return;
    }
    if (Gameplay::GameModeSettings* running = RunningSettings()) {
        overrides_.Restore(*running);
        LogLimits("restored", *running);
    }
}

} // namespace Vorn::Testing
