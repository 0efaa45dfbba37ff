#pragma once
// The brain of one bot: a component on the bot's player record. It works only where the match server
// runs. It binds to the record's character when that spawns (and stops network input from writing the
// hero's input), runs its modules behind their own intervals each frame and the mode's behaviour last,
// idles through the match intros, and stops for good when the match finishes. Main thread.

#include "bots/AI_Actions.h"
#include "bots/AI_Attack.h"
#include "bots/AI_BehaviourBase.h"
#include "bots/AI_Emotes.h"
#include "bots/AI_Movement.h"
#include "bots/AI_Relocate.h"
#include "bots/AI_Settings.h"
#include "bots/AI_Superpower.h"
#include "bots/Difficulty.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/core/MonoSpawnable.h"
#include "match/MatchTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class FieldTable;
}

namespace Vorn::Networking {
class NetworkCharacter;
}

namespace Vorn::Character {
class Hero;
class Superpower;
} // namespace Vorn::Character

namespace Vorn::Gameplay {

class PlayerData;

class AI_Controller : public SharedUtility::MonoSpawnable<AI_Controller> {
    ENGINE_TYPE("Vorn.Gameplay.AI_Controller")
public:
    AI_Controller();
    ~AI_Controller() override;
    /// A copy takes the template's designer fields; its modules are its own.
    AI_Controller& operator=(const AI_Controller& other);
    static const Engine::FieldTable& DesignerFields();

    /// The fixed difficulty when one is set, else the match's.
    Difficulty GetDifficulty() const { return UseFixedDifficulty ? FixedDifficulty : m_Difficulty; }
    /// A different value re-reads the settings; the same value does nothing.
    void SetDifficulty(Difficulty value);
    /// Fixes the difficulty (clones play hard); the same fixed value again does nothing.
    void SetFixedDifficulty(Difficulty difficulty);
    /// Asks the difficulty manager for the settings of the current difficulty.
    void OnDifficultyChanged();
    /// Drops destination, target, carrying and action, and sends the behaviour idle.
    void ResetState();
    /// Puts `behaviour` in place of the current one, which is destroyed so that its states let go of
    /// what they listen to; the new one is set up at once when the controller already is.
    void ReplaceBehaviour(std::shared_ptr<AI_BehaviourBase> behaviour);

    /// Designer-set emote ids the bot may say.
    std::vector<std::string> emoteIds;
    /// The tuning in force: the shared record of the bot's difficulty in the current bucket.
    std::shared_ptr<AI_Settings> settings = std::make_shared<AI_Settings>();
    Difficulty m_Difficulty = Difficulty::Medium;
    bool UseFixedDifficulty = false;
    Difficulty FixedDifficulty = Difficulty::Medium;
    Engine::Ref<PlayerData> player;
    /// A hero is bound and alive.
    bool hasHero = false;
    /// Game time until which the modules do nothing.
    float disableUntil = 0.0f;
    Engine::Ref<Character::Hero> hero;
    /// Raised with the new record when the settings are replaced.
    Engine::Event<std::shared_ptr<AI_Settings>> OnSettingsChanged;

    AI_Movement Movement;
    AI_Attack Attack;
    AI_Relocate Relocate;
    AI_Actions Actions;
    AI_Emotes Emotes;
    /// The plain module until the bot's Super is ready.
    std::unique_ptr<AI_Superpower> Superpower;
    /// The mode's behaviour; none until the controller is set up (or when the mode has none).
    std::shared_ptr<AI_BehaviourBase> Behaviour;

protected:
    void OnInitialized() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool Works() const;
    void OnCharacterSpawned(Networking::NetworkCharacter* character);
    void OnCharacterDestroyed(Networking::NetworkCharacter* character);
    void OnMatchStatusChange(MatchStatus oldStatus, MatchStatus status);
    void OnSuperpowerInitialized(Character::Superpower* super);
    void Subscribe(bool on);

    bool initialized_ = false;
};

} // namespace Vorn::Gameplay
