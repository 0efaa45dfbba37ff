#pragma once
// What the tutorial's two fight tasks share: the bots they spawn on the authority (team 2, unable to revive
// anyone, their own copy of their settings with no random actions or reviving), the knock-out handler that
// stills a downed bot, and the clean-up of bots whose heroes go. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "missions/tutorial/CoroutineTutorialTask.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Joystick;
class TouchButton;
} // namespace Engine

namespace Vorn::Character {
class Hero;
}

namespace Vorn::UI {
class UIAutonomeElement;
class UIButton;
} // namespace Vorn::UI

namespace Vorn::Gameplay {
class AI_Controller;
struct AI_Settings;
class PlayerData;
} // namespace Vorn::Gameplay

namespace Vorn::Gameplay::Tutorial {

class TutorialEnemyMonolog;
class TutorialTaskMonologText;

class TutorialFightTask : public CoroutineTutorialTask {
    ENGINE_TYPE("Vorn.Gameplay.Tutorial.TutorialFightTask")
public:
    static constexpr std::uint8_t BotTeam = 2;
    static constexpr int BotTrophies = 10;

    /// Hero ids the bots draw from, with their weights (an equal chance where a weight is missing).
    std::vector<std::string> aiHeroIds;
    std::vector<float> aiHeroWeights;
    std::int32_t spawnAiCount = 2;
    std::uint16_t aiAttack = 5;
    std::uint16_t aiHitpoints = 30;

    Engine::Ref<Engine::Joystick> joystick;
    Engine::Ref<Engine::TouchButton> hitButton;
    Engine::Ref<Engine::TouchButton> diveButton;
    Engine::Ref<Engine::TouchButton> liftButton;
    Engine::Ref<Engine::TouchButton> jumpButton;
    Engine::Ref<Engine::TouchButton> superButton;
    /// Drawn over the control being taught.
    Engine::Ref<Engine::GameObject> buttonsHighlight;
    /// Hidden for the whole fight.
    Engine::Ref<UI::UIButton> chatButton;
    Engine::Ref<TutorialTaskMonologText> beforeAttackMonolog;
    Engine::Ref<TutorialTaskMonologText> afterKOMonolog;
    Engine::Ref<UI::UIAutonomeElement> cinematicLines;
    /// Entry i speaks over bot i.
    std::vector<Engine::Ref<TutorialEnemyMonolog>> enemyMonologs;

    TutorialFightTask& operator=(const TutorialFightTask& other);
    static const Engine::FieldTable& DesignerFields();

    /// The bots of this task, in spawn order; entries go empty as bots are destroyed.
    const std::vector<Engine::Ref<AI_Controller>>& SpawnedAIs() const { return spawnedAIs_; }

    /// Spawns bots until the task has `spawnAiCount`, then tunes every one of them.
    void SpawnBots();
    /// Gives every bot its own settings without random actions or reviving.
    void OnSettingsChanged(std::shared_ptr<AI_Settings> settings);
    void OnPlayerKnockedOut(PlayerData* aggressor, PlayerData* victim, std::uint8_t type, std::uint8_t flags);
    void OnHeroDestroyed(Character::Hero* hero);
    /// A bot's hero of this task gets its own configuration: slow punches, no regeneration within the
    /// tutorial, 0.65 of its walk speed. Once per hero, as it spawns (or at `SpawnBots` when it is there).
    void OnHeroSpawned(Character::Hero* hero);

protected:
    void Awake() override;
    void OnDestroy() override;

    enum class Control { Joystick, Hit, Dive, Lift, Jump, Super };
    void SetControl(Control control, bool on);
    void SetControls(std::initializer_list<Control> controls, bool on);
    void SetHighlight(bool on);
    /// Every fight starts with the hero's controls, the chat button and the highlight off.
    void HideControlsForTheFight();
    void SetCinematic(bool on);
    void SetBotsEnabled(bool enabled);
    bool IsPressed(Control control) const;
    bool AnyBotHealthy() const;
    bool BotsHaveHeroes() const;
    /// Each enemy line over its bot's hero; true when every line has gone.
    void PlayEnemyMonologs();
    bool EnemyMonologsDone() const;
    /// Waits while the monolog task runs, advancing its box each frame one of the controls is held.
    Engine::Routine AdvanceWhilePressed(Engine::Ref<TutorialTaskMonologText> monolog,
                                        std::vector<Control> controls);
    /// One gradual step per frame until the time scale is `target`.
    static Engine::Routine RampTimeScale(float target);

    std::vector<Engine::Ref<AI_Controller>> spawnedAIs_;

private:
    std::string DrawHero() const;
    bool IsBotHero(const Character::Hero& hero) const;
    void Subscribe(bool add);

    bool subscribed_ = false;
};

} // namespace Vorn::Gameplay::Tutorial
