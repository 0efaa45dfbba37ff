#pragma once
// The developer tool of the arena scenes: it lets an arena start directly, brings up the connection panel
// with its preset, applies the "dbg_" switches kept on the phone, speeds up the match start, overrides
// bots and switches scenes from the keyboard. Most switches act only when its preset's peer is Host. The
// running mode's settings asset is changed once per scene and changed back when the tool is destroyed.
// Without an arena's scene data it destroys its own object. Main thread.

#include "bots/Difficulty.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "match/MatchTypes.h"
#include "telemetry/devtools/AIFilter.h"
#include "telemetry/devtools/ConnectionPreset.h"
#include "telemetry/devtools/ModeOverrides.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Vorn::Networking {
class NetworkCharacter;
}

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay {
class AI_Controller;
class ModeManagerBase;
class GameplaySettings;
class PlayerData;
struct GameModeSettings;
} // namespace Vorn::Gameplay

namespace Vorn::Testing {

class GameplayTestTool final : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Testing.GameplayTestTool")
public:
    Engine::Ref<Engine::GameObject> connectionPanelTemplate;
    /// How the arena connects; the connection panel is handed the same preset.
    ConnectionPreset autoconnectionPreset;
    std::vector<std::string> aiHeroIds;
    std::vector<std::string> aiPaintWeaponIds;
    AIFilter debugAI = AIFilter::None;
    bool overrideAiDifficulty = false;
    Gameplay::Difficulty aiDifficulty = Gameplay::Difficulty::Easy;
    AIFilter disableAISkins = AIFilter::None;
    bool debugLocalPlayerAimDriver = false;
    bool accelerateModeStart = false;
    bool skipTeamIntro = false;
    int targetFPS = 60;
    bool overrideLogIn = false;
    std::string overrideLogInCustomId;
    std::vector<std::string> extraRagdollActions;
    /// The mode overrides have been applied (runtime).
    bool inited = false;

    GameplayTestTool() = default;
    GameplayTestTool& operator=(const GameplayTestTool& other);
    static const Engine::FieldTable& DesignerFields();

    /// Applies the mode overrides once a mode manager exists; once per tool.
    void Init();
    void OnMatchStatusChange(Gameplay::MatchStatus old, Gameplay::MatchStatus status);
    /// In a match hosted here: the bot is on unless the "dbg_disable_ai" filter takes it.
    void CheckAI(Gameplay::AI_Controller* ai);
    void OnSpawnedHero(Networking::NetworkCharacter* hero);
    void OnSpawnedPlayer(Gameplay::PlayerData* player);
    /// One bot, on the smallest team (no guard, no log).
    void SpawnAI();
    void FinishMatch();
    /// Adds 100 energy to the hero controlled on this phone, whatever `value`; nothing without one.
    void ModifyEnergy(float value);
    /// A hit of `value` on `hero` without an aggressor, as a projectile's, with no flags.
    void AddDamage(Character::Hero* hero, float value);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool IsHost() const { return autoconnectionPreset.peer == Networking::NetworkPeer::Type::Host; }
    static Engine::Routine StartRoutine(GameplayTestTool* self);
    void OnModeChanged(Gameplay::GameplayMode mode);
    void Subscribe(bool on);
    void ApplySelections();
    /// The bots' hero draw and, in the paint mode, their paint-weapon draw from the tool's lists.
    void OverrideBotDraws(Gameplay::ModeManagerBase& manager) const;
    /// The connection panel already in the scene follows this tool's preset.
    void HandPresetToPanel();
    void InstallSignInOverride();
    void ApplySceneKeys();
    Gameplay::GameModeSettings* RunningSettings();

    bool subscribed_ = false;
    /// The running mode's settings asset, remembered to undo the changes.
    Engine::Ref<Gameplay::GameplaySettings> settings;
    Gameplay::GameplayMode settingsMode_ = Gameplay::GameplayMode::Brawl;
    ModeOverrides overrides_;
};

} // namespace Vorn::Testing
