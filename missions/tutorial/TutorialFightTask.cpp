/*
 * Holds what a tutorial fight is built from: it spawns and weakens the bots, switches the touch
 * controls, runs the enemies' lines and eases the time scale. Its shared state is spawnedAIs_,
 * which SpawnBots fills, the hero and knock-out handlers act on, and the bot queries read. The
 * event handlers are registered from Awake to OnDestroy, so a bot hero that appears after
 * SpawnBots is still tuned. Call SpawnBots first, wait until BotsHaveHeroes is true, and only then
 * call PlayEnemyMonologs, which needs the heroes.
 */
#include "missions/tutorial/TutorialFightTask.h"

#include "bots/AI_Controller.h"
#include "bots/AI_Settings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Joystick.h"
#include "engine/input/TouchButton.h"
#include "hero/Hero.h"
#include "match/ModeEventsBase.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "match/SpawnAIDataProperties.h"
#include "missions/tutorial/TutorialEnemyMonolog.h"
#include "missions/tutorial/TutorialGeometry.h"
#include "missions/tutorial/TutorialMonolog.h"
#include "missions/tutorial/TutorialTaskMonologText.h"
#include "models/HeroConfig.h"
#include "models/utility/RandomStringDrop.h"
#include "netplay/HealthState.h"
#include "netplay/NetworkCharacter.h"
#include "ui/UIAutonomeElement.h"
#include "ui/UIButton.h"

#include <algorithm>

namespace Vorn::Gameplay::Tutorial {
namespace {

constexpr const char* RagdollActionsKey = "ragdoll_actions";
constexpr const char* ReviveTeammates = "revive_teammates";
// Long enough that nothing regenerates within the tutorial.
constexpr float NoRegeneration = 999.0f;
constexpr float BotPunchInterval = 1.0f;
// A factor, not a speed: a walk speed of 4 becomes 2.6.
constexpr float BotWalkSpeedFactor = 0.65f;

} // namespace

// spawnedAIs_ and subscribed_ are not copied, so the target keeps its own bots and its own event
// registration. A new designer field has to be added both here and in DesignerFields.
TutorialFightTask& TutorialFightTask::operator=(const TutorialFightTask& other) {
    TutorialTask::operator=(other);
    aiHeroIds = other.aiHeroIds;
    aiHeroWeights = other.aiHeroWeights;
    spawnAiCount = other.spawnAiCount;
    aiAttack = other.aiAttack;
    aiHitpoints = other.aiHitpoints;
    joystick = other.joystick;
    hitButton = other.hitButton;
    diveButton = other.diveButton;
    liftButton = other.liftButton;
    jumpButton = other.jumpButton;
    superButton = other.superButton;
    buttonsHighlight = other.buttonsHighlight;
    chatButton = other.chatButton;
    beforeAttackMonolog = other.beforeAttackMonolog;
    afterKOMonolog = other.afterKOMonolog;
    cinematicLines = other.cinematicLines;
    enemyMonologs = other.enemyMonologs;
    return *this;
}

const Engine::FieldTable& TutorialFightTask::DesignerFields() {
    static const auto table = Engine::FieldTable(&TutorialTask::DesignerFields())
                                  .Field("aiHeroIds", &TutorialFightTask::aiHeroIds)
                                  .Field("aiHeroWeights", &TutorialFightTask::aiHeroWeights)
                                  .Field("spawnAiCount", &TutorialFightTask::spawnAiCount)
                                  .Field("aiAttack", &TutorialFightTask::aiAttack)
                                  .Field("aiHitpoints", &TutorialFightTask::aiHitpoints)
                                  .Field("joystick", &TutorialFightTask::joystick)
                                  .Field("hitButton", &TutorialFightTask::hitButton)
                                  .Field("diveButton", &TutorialFightTask::diveButton)
                                  .Field("liftButton", &TutorialFightTask::liftButton)
                                  .Field("jumpButton", &TutorialFightTask::jumpButton)
                                  .Field("superButton", &TutorialFightTask::superButton)
                                  .Field("buttonsHighlight", &TutorialFightTask::buttonsHighlight)
                                  .Field("chatButton", &TutorialFightTask::chatButton)
                                  .Field("beforeAttackMonolog", &TutorialFightTask::beforeAttackMonolog)
                                  .Field("afterKOMonolog", &TutorialFightTask::afterKOMonolog)
                                  .Field("cinematicLines", &TutorialFightTask::cinematicLines)
                                  .Field("enemyMonologs", &TutorialFightTask::enemyMonologs);
    return table;
}

void TutorialFightTask::Subscribe(bool add) {
    if (add == subscribed_) {
        return;
    }
    subscribed_ = add;
    const auto knockOut = Engine::Action<PlayerData*, PlayerData*, std::uint8_t,
                                         std::uint8_t>::Bind<&TutorialFightTask::OnPlayerKnockedOut>(this);
    const auto destroyed = Engine::Action<Character::Hero*>::Bind<&TutorialFightTask::OnHeroDestroyed>(this);
    const auto spawned = Engine::Action<Character::Hero*>::Bind<&TutorialFightTask::OnHeroSpawned>(this);
    if (add) {
        ModeEventsBase::OnPlayerKnockedOut.Add(knockOut);
        Character::Hero::OnDestroyed.Add(destroyed);
        Character::Hero::OnSpawned.Add(spawned);
    } else {
        ModeEventsBase::OnPlayerKnockedOut.Remove(knockOut);
        Character::Hero::OnDestroyed.Remove(destroyed);
        Character::Hero::OnSpawned.Remove(spawned);
    }
}

void TutorialFightTask::Awake() {
    TutorialTask::Awake();
    Subscribe(true);
}

void TutorialFightTask::OnDestroy() {
    TutorialTask::OnDestroy();
    Subscribe(false);
    // The bots are not destroyed here, and their event holds a handler bound to this task, which
    // would otherwise be called after the task is gone.
    const auto handler =
        Engine::Action<std::shared_ptr<AI_Settings>>::Bind<&TutorialFightTask::OnSettingsChanged>(this);
    for (const Engine::Ref<AI_Controller>& bot : spawnedAIs_) {
        if (bot) {
            bot->OnSettingsChanged.Remove(handler);
        }
    }
}

// Fits the weights to the ids before drawing: absent weights become 1 and surplus ones are cut, so
// three ids with the single weight 2 are drawn with 2, 1, 1. With no ids the result is an empty
// hero id.
std::string TutorialFightTask::DrawHero() const {
    if (aiHeroIds.empty()) {
        return std::string();
    }
    std::vector<float> weights = aiHeroWeights;
    weights.resize(aiHeroIds.size(), 1.0f);
    return Lumio::Utility::RandomStringDrop(aiHeroIds, weights).Drop();
}

// Tops the list up to spawnAiCount and then prepares every live bot in it, not just the new ones:
// with a count of 3 and one bot present, two are spawned and three are prepared. A failed spawn
// ends the loop, but the bots already there are still prepared.
void TutorialFightTask::SpawnBots() {
    ModeManagerBase* manager = ModeManagerBase::Inst();
    if (manager == nullptr) {
        Engine::Debug::LogError("Tutorial fight " + gameObject()->name() + ": no mode manager to spawn bots");
        return;
    }
    while (static_cast<std::int32_t>(spawnedAIs_.size()) < spawnAiCount) {
        SpawnAIDataProperties props;
        props.playerId = std::to_string(PlayerData::Spawned.size());
        props.heroId = DrawHero();
        props.fakeLvl = 0;
        props.fakePaintWeaponLvl = 0;
        props.fakeTrophies = BotTrophies;
        props.initialize = [](PlayerData* record) { record->SetTeamID(BotTeam); };
        PlayerData* record = manager->SpawnAI(props);
        AI_Controller* bot = record != nullptr ? record->GetComponent<AI_Controller>() : nullptr;
        if (bot == nullptr) {
            // Nothing more would come of a second try in the same frame.
            Engine::Debug::LogError("Tutorial fight " + gameObject()->name() +
                                    ": the bot could not be spawned");
            break;
        }
        // Spawning the record on the network may clear the team its initialiser wrote.
        record->SetTeamID(BotTeam);
        // Takes the reviving of teammates out of the bot's actions. The list is read into a local
        // variable and written back only if an entry was removed.
        std::vector<std::string> actions;
        if (record->TryGetData<std::vector<std::string>>(RagdollActionsKey, actions, {}) &&
            std::erase(actions, std::string(ReviveTeammates)) > 0) {
            record->SetData(RagdollActionsKey, actions);
        }
        spawnedAIs_.emplace_back(bot);
    }
    const auto handler =
        Engine::Action<std::shared_ptr<AI_Settings>>::Bind<&TutorialFightTask::OnSettingsChanged>(this);
    for (const Engine::Ref<AI_Controller>& bot : spawnedAIs_) {
        if (!bot) {
            continue;
        }
        if (PlayerData* record = bot->GetComponent<PlayerData>()) {
            record->SetHitpoints(aiHitpoints);
            record->SetAttack(aiAttack);
            Networking::NetworkCharacter* character = record->Character();
            // A hero that became ready inside SpawnAI did so before its bot was in spawnedAIs_, so
            // IsBotHero could not recognise it. It is handled here instead; heroes that come later
            // arrive through the event.
            if (auto* hero = character != nullptr ? character->GetComponent<Character::Hero>() : nullptr;
                hero != nullptr && hero->IsReady()) {
                OnHeroSpawned(hero);
            }
        }
        // Removing first keeps one registration per bot when SpawnBots runs again.
        bot->OnSettingsChanged.Remove(handler);
        bot->OnSettingsChanged.Add(handler);
    }
    // Settings assigned before the handler was added did not reach this task, so the first pass is
    // made by hand.
    OnSettingsChanged(nullptr);
}

// Ignores which settings changed and redoes all live bots. Each copy starts from the bot's current
// settings, or from the defaults if it has none, and only the three values below are overridden.
void TutorialFightTask::OnSettingsChanged(std::shared_ptr<AI_Settings>) {
    for (const Engine::Ref<AI_Controller>& bot : spawnedAIs_) {
        if (!bot) {
            continue;
        }
        // A copy of its own: the settings record is shared by every bot of that difficulty.
        auto own = std::make_shared<AI_Settings>(bot->settings ? *bot->settings : AI_Settings{});
        own->randomActionChance = 0;
        own->slefReviveSpeed = 0.0f;
        own->reviveTeammateChance = 0;
        bot->settings = std::move(own);
    }
}

// Takes a knocked-out bot out of the fight while the task is running. The controller is disabled
// before the input is reset, so the reset comes after its last command.
void TutorialFightTask::OnPlayerKnockedOut(PlayerData*, PlayerData* victim, std::uint8_t, std::uint8_t) {
    if (victim == nullptr || !IsStarted()) {
        return;
    }
    for (const Engine::Ref<AI_Controller>& bot : spawnedAIs_) {
        if (bot && bot->GetComponent<PlayerData>() == victim) {
            bot->SetEnabled(false);
            if (Networking::NetworkCharacter* character = victim->Character()) {
                if (auto* hero = character->GetComponent<Character::Hero>()) {
                    hero->Input().ResetInput();
                }
            }
        }
    }
}

void TutorialFightTask::OnHeroDestroyed(Character::Hero* hero) {
    // Empty references go first, even for a null hero, so the loop below can use each bot without
    // a check.
    std::erase_if(spawnedAIs_, [](const Engine::Ref<AI_Controller>& bot) { return !bot; });
    if (hero == nullptr) {
        return;
    }
    Networking::NetworkCharacter* character = hero->Character();
    for (const Engine::Ref<AI_Controller>& bot : spawnedAIs_) {
        PlayerData* record = bot->GetComponent<PlayerData>();
        if (record != nullptr && character != nullptr && record->Character() == character) {
            // The character and its bot leave together. The loop does not change the list it
            // walks; the emptied entry is removed on a later call.
            Engine::Object::Destroy(character->gameObject());
            Engine::Object::Destroy(bot->gameObject());
        }
    }
}

bool TutorialFightTask::IsBotHero(const Character::Hero& hero) const {
    Networking::NetworkCharacter* character = hero.Character();
    // Without this check, a hero with no character would match any bot whose record has none
    // either, as both would be null.
    if (character == nullptr) {
        return false;
    }
    return std::any_of(spawnedAIs_.begin(), spawnedAIs_.end(),
                       [character](const Engine::Ref<AI_Controller>& bot) {
                           PlayerData* record = bot ? bot->GetComponent<PlayerData>() : nullptr;
                           return record != nullptr && record->Character() == character;
                       });
}

void TutorialFightTask::OnHeroSpawned(Character::Hero* hero) {
    // A hero with its own configuration is left alone. Without that test, a second pass would slow
    // it again: 0.65 * 0.65 is about 0.42 of the normal speed.
    if (hero == nullptr || hero->HasOwnConfig() || !IsBotHero(*hero)) {
        return;
    }
    // The kind's configuration is shared with the player's hero of the same kind: the bot tunes a copy.
    Lumio::Shared::Models::HeroConfig& own = hero->OwnConfig();
    own.punchInterval = BotPunchInterval;
    own.regenerationDelay = NoRegeneration;
    own.fullRegenerationInSeconds = NoRegeneration;
    own.regenerationFrequency = NoRegeneration;
    own.walkSpeed *= BotWalkSpeedFactor;
}

// Switches the control's whole game object, not only its component. A control that was not set is
// skipped.
void TutorialFightTask::SetControl(Control control, bool on) {
    Engine::Behaviour* behaviour = nullptr;
    switch (control) {
    case Control::Joystick:
        behaviour = joystick.Get();
        break;
    case Control::Hit:
        behaviour = hitButton.Get();
        break;
    case Control::Dive:
        behaviour = diveButton.Get();
        break;
    case Control::Lift:
        behaviour = liftButton.Get();
        break;
    case Control::Jump:
        behaviour = jumpButton.Get();
        break;
    case Control::Super:
        behaviour = superButton.Get();
        break;
    }
    if (behaviour != nullptr) {
        behaviour->gameObject()->SetActive(on);
    }
}

void TutorialFightTask::SetControls(std::initializer_list<Control> controls, bool on) {
    for (Control control : controls) {
        SetControl(control, on);
    }
}

void TutorialFightTask::SetHighlight(bool on) {
    if (buttonsHighlight) {
        buttonsHighlight->SetActive(on);
    }
}

// Chat and the highlight are not Control values, so SetControls cannot bring them back: they have
// to be turned on separately.
void TutorialFightTask::HideControlsForTheFight() {
    SetControls(
        {Control::Joystick, Control::Hit, Control::Lift, Control::Jump, Control::Dive, Control::Super},
        false);
    if (chatButton) {
        chatButton->gameObject()->SetActive(false);
    }
    SetHighlight(false);
}

void TutorialFightTask::SetCinematic(bool on) {
    if (UI::UIAutonomeElement* bars = cinematicLines.Get()) {
        if (on) {
            bars->Show();
        } else {
            bars->Hide();
        }
    }
}

// Enables every live bot whatever its health, including those OnPlayerKnockedOut had switched off.
void TutorialFightTask::SetBotsEnabled(bool enabled) {
    for (const Engine::Ref<AI_Controller>& bot : spawnedAIs_) {
        if (bot) {
            bot->SetEnabled(enabled);
        }
    }
}

// Reports whether the button is held now, not whether it was just pressed. The joystick has no
// button here, so it never counts as pressed.
bool TutorialFightTask::IsPressed(Control control) const {
    const Engine::TouchButton* button = nullptr;
    switch (control) {
    case Control::Hit:
        button = hitButton.Get();
        break;
    case Control::Dive:
        button = diveButton.Get();
        break;
    case Control::Lift:
        button = liftButton.Get();
        break;
    case Control::Jump:
        button = jumpButton.Get();
        break;
    case Control::Super:
        button = superButton.Get();
        break;
    case Control::Joystick:
        break;
    }
    return button != nullptr && button->isHeld();
}

// A bot without a character counts as not healthy, so the answer is also false before the heroes
// appear. Check BotsHaveHeroes first to tell that from a beaten team.
bool TutorialFightTask::AnyBotHealthy() const {
    for (const Engine::Ref<AI_Controller>& bot : spawnedAIs_) {
        PlayerData* record = bot ? bot->GetComponent<PlayerData>() : nullptr;
        Networking::NetworkCharacter* character = record != nullptr ? record->Character() : nullptr;
        if (character != nullptr && character->GetHealthState() == Character::HealthState::Healthy) {
            return true;
        }
    }
    return false;
}

// True for an empty list, and false while the list still holds an entry whose bot is gone.
bool TutorialFightTask::BotsHaveHeroes() const {
    for (const Engine::Ref<AI_Controller>& bot : spawnedAIs_) {
        PlayerData* record = bot ? bot->GetComponent<PlayerData>() : nullptr;
        if (record == nullptr || record->Character() == nullptr) {
            return false;
        }
    }
    return true;
}

void TutorialFightTask::PlayEnemyMonologs() {
    for (std::size_t i = 0; i < enemyMonologs.size(); ++i) {
        TutorialEnemyMonolog* lines = enemyMonologs[i].Get();
        if (lines == nullptr) {
            continue;
        }
        PlayerData* record =
            i < spawnedAIs_.size() && spawnedAIs_[i] ? spawnedAIs_[i]->GetComponent<PlayerData>() : nullptr;
        Networking::NetworkCharacter* character = record != nullptr ? record->Character() : nullptr;
        auto* hero = character != nullptr ? character->GetComponent<Character::Hero>() : nullptr;
        if (hero == nullptr) {
            // A line without its bot would keep the fight waiting.
            Engine::Debug::LogError("Enemy monolog " + std::to_string(i) + " has no bot to speak over");
            lines->Stop();
            continue;
        }
        lines->Play(hero);
    }
}

// A monolog destroys its object when it ends, and the emptied reference is the only sign of that.
// One that was never played keeps this false; an empty list is done at once.
bool TutorialFightTask::EnemyMonologsDone() const {
    return std::none_of(
        enemyMonologs.begin(), enemyMonologs.end(),
        [](const Engine::Ref<TutorialEnemyMonolog>& lines) { return static_cast<bool>(lines); });
}

// Clicks the monolog's next button for as long as one of the controls is held, once a frame: 10
// frames held are 10 clicks. Both parameters are taken by value, so the routine owns them across
// its waits; the reference is tested again each frame because the monolog may be gone by then.
Engine::Routine TutorialFightTask::AdvanceWhilePressed(Engine::Ref<TutorialTaskMonologText> monolog,
                                                       std::vector<Control> controls) {
    while (monolog && monolog->IsStarted()) {
        const bool pressed = std::any_of(controls.begin(), controls.end(),
                                         [this](Control control) { return IsPressed(control); });
        if (pressed) {
            if (TutorialMonolog* box = monolog->Monolog()) {
                box->OnNextClicked();
            }
        }
        co_await Engine::NextFrame{};
    }
}

// Moves the global time scale by one StepTimeScale per frame. The comparison is exact, so the loop
// ends only when a step returns the target itself; if the scale is already there, no frame is
// waited. Two ramps with different targets must not run together, as they would pull against each
// other.
Engine::Routine TutorialFightTask::RampTimeScale(float target) {
    while (Engine::Time::timeScale() != target) {
        Engine::Time::SetTimeScale(StepTimeScale(Engine::Time::timeScale(), target));
        co_await Engine::NextFrame{};
    }
}

} // namespace Vorn::Gameplay::Tutorial
