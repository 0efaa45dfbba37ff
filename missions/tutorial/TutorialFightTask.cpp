#include "missions/tutorial/TutorialFightTask.h"

#include "bots/AI_Controller.h"
#include "bots/AI_Settings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "hero/Hero.h"
#include "match/ModeEventsBase.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "match/SpawnAIDataProperties.h"
#include "models/utility/RandomStringDrop.h"
#include "netplay/NetworkCharacter.h"

#include <algorithm>

namespace Vorn::Gameplay::Tutorial {
namespace {

constexpr const char* RagdollActionsKey = "ragdoll_actions";
constexpr const char* ReviveTeammates = "revive_teammates";

} // namespace

TutorialFightTask& TutorialFightTask::operator=(const TutorialFightTask& other) {
    TutorialTask::operator=(other);
    aiHeroIds = other.aiHeroIds;
    aiHeroWeights = other.aiHeroWeights;
    spawnAiCount = other.spawnAiCount;
    aiAttack = other.aiAttack;
    aiHitpoints = other.aiHitpoints;
    return *this;
}

const Engine::FieldTable& TutorialFightTask::DesignerFields() {
    static const auto table = Engine::FieldTable(&TutorialTask::DesignerFields())
                                  .Field("aiHeroIds", &TutorialFightTask::aiHeroIds)
                                  .Field("aiHeroWeights", &TutorialFightTask::aiHeroWeights)
                                  .Field("spawnAiCount", &TutorialFightTask::spawnAiCount)
                                  .Field("aiAttack", &TutorialFightTask::aiAttack)
                                  .Field("aiHitpoints", &TutorialFightTask::aiHitpoints);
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
    if (add) {
        ModeEventsBase::OnPlayerKnockedOut.Add(knockOut);
        Character::Hero::OnDestroyed.Add(destroyed);
    } else {
        ModeEventsBase::OnPlayerKnockedOut.Remove(knockOut);
        Character::Hero::OnDestroyed.Remove(destroyed);
    }
}

void TutorialFightTask::Awake() {
    TutorialTask::Awake();
    Subscribe(true);
}

void TutorialFightTask::OnDestroy() {
    TutorialTask::OnDestroy();
    Subscribe(false);
    const auto handler =
        Engine::Action<std::shared_ptr<AI_Settings>>::Bind<&TutorialFightTask::OnSettingsChanged>(this);
    for (const Engine::Ref<AI_Controller>& bot : spawnedAIs_) {
        if (bot) {
            bot->OnSettingsChanged.Remove(handler);
        }
    }
}

std::string TutorialFightTask::DrawHero() const {
    if (aiHeroIds.empty()) {
        return std::string();
    }
    std::vector<float> weights = aiHeroWeights;
    weights.resize(aiHeroIds.size(), 1.0f);
    return Lumio::Utility::RandomStringDrop(aiHeroIds, weights).Drop();
}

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
        }
        bot->OnSettingsChanged.Remove(handler);
        bot->OnSettingsChanged.Add(handler);
    }
    OnSettingsChanged(nullptr);
}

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
    std::erase_if(spawnedAIs_, [](const Engine::Ref<AI_Controller>& bot) { return !bot; });
    if (hero == nullptr) {
        return;
    }
    Networking::NetworkCharacter* character = hero->Character();
    for (const Engine::Ref<AI_Controller>& bot : spawnedAIs_) {
        PlayerData* record = bot->GetComponent<PlayerData>();
        if (record != nullptr && character != nullptr && record->Character() == character) {
            Engine::Object::Destroy(character->gameObject());
            Engine::Object::Destroy(bot->gameObject());
        }
    }
}

} // namespace Vorn::Gameplay::Tutorial
