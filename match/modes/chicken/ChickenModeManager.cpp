/*
 * Runs on hub events on the server: starting the server subscribes the two handlers, and an entry
 * or exit then changes a score and passes the base's side to VerifyTeamScore. Status changes drive
 * the chicken and food spawners, so leaving the active status also clears what they spawned.
 * Scoring relies on the chicken's owner id being updated before the event arrives, because the
 * settling step counts chickens by that id.
 */
#include "match/modes/chicken/ChickenModeManager.h"

#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "hero/ChickenObject.h"
#include "hero/Hero.h"
#include "hero/HeroChickenTarget.h"
#include "hero/StatusHandler.h"
#include "match/PlayerData.h"
#include "match/SceneData.h"
#include "match/Team.h"
#include "match/Teams.h"
#include "match/arena/NetworkSceneObjectSpawner.h"
#include "match/modes/chicken/ChickenArenaBase.h"
#include "match/modes/chicken/ChickenModeEvents.h"
#include "match/modes/chicken/NetworkChickenSpawner.h"
#include "netplay/NetworkCharacter.h"

#include <cmath>
#include <limits>

namespace Vorn::Gameplay {

namespace {

using ChickenHandler = Engine::Action<PlayerData*, ChickenObject*, ChickenArenaBase*>;

// Chickens keep clear of every hero in this mode.
constexpr int HeroTargetPriority = 10;
constexpr float HeroTargetInnerRadius = 3.0f;
constexpr float HeroTargetOuterRadius = 4.0f;
constexpr float ScoreTolerance = 0.01f;

// Null when the player has no character, when the character has no hero, or when the cast to Hero
// fails, so one check covers all three.
Character::Hero* HeroOf(PlayerData& player) {
    Networking::NetworkCharacter* character = player.Character();
    return character != nullptr ? dynamic_cast<Character::Hero*>(character->Hero()) : nullptr;
}

Team* TeamOf(const ChickenArenaBase& chickenBase) {
    // The range check comes before the narrowing cast: an owner id of 257 would otherwise wrap to
    // 1 and pick another side's team.
    return chickenBase.ownerId <= 0xFF ? Teams::GetTeam(static_cast<std::uint8_t>(chickenBase.ownerId)) : nullptr;
}

} // namespace

ChickenModeManager& ChickenModeManager::operator=(const ChickenModeManager& other) {
    // listening_ is left out of the copy because it describes this object's own subscriptions; a
    // copied true would make OnStartServer skip subscribing.
    ModeManagerBase::operator=(other);
    scorePointsPerChicken = other.scorePointsPerChicken;
    return *this;
}

const Engine::FieldTable& ChickenModeManager::DesignerFields() {
    static const auto table =
        Engine::FieldTable().Field("scorePointsPerChicken", &ChickenModeManager::scorePointsPerChicken);
    return table;
}

std::shared_ptr<AI_BehaviourBase> ChickenModeManager::CreateAIBehaviour() {
    // Calling an empty std::function throws, so an unfilled factory gives null instead.
    return BotBehaviourFactory ? BotBehaviourFactory() : nullptr;
}

void ChickenModeManager::OnStartServer() {
    ModeManagerBase::OnStartServer();
    // The flag keeps a second server start from adding the handlers twice, which would score every
    // entry and exit double.
    if (!listening_) {
        listening_ = true;
        ChickenModeEvents::OnChickenEnteredBase.Add(ChickenHandler::Bind<&ChickenModeManager::HandleEntered>(this));
        ChickenModeEvents::OnChickenLeftBase.Add(ChickenHandler::Bind<&ChickenModeManager::HandleLeft>(this));
    }
}

void ChickenModeManager::OnDestroy() {
    ModeManagerBase::OnDestroy();
    // The events are static and outlive the manager, so a handler left behind would be called on a
    // destroyed object.
    if (listening_) {
        listening_ = false;
        ChickenModeEvents::OnChickenEnteredBase.Remove(
            ChickenHandler::Bind<&ChickenModeManager::HandleEntered>(this));
        ChickenModeEvents::OnChickenLeftBase.Remove(ChickenHandler::Bind<&ChickenModeManager::HandleLeft>(this));
    }
    if (isServer() && SceneData::HasInstanceCheck()) {
        SwitchSpawners(false);
    }
}

void ChickenModeManager::SetStatus(MatchStatus status) {
    ModeManagerBase::SetStatus(status);
    if (isServer()) {
        // Every status other than Active takes the off path, which also destroys the chickens and
        // food.
        SwitchSpawners(status == MatchStatus::Active);
    }
}

void ChickenModeManager::SwitchSpawners(bool on) {
    NetworkChickenSpawner* chickens = NetworkChickenSpawner::Inst();
    if (chickens == nullptr) {
        return;
    }
    NetworkSceneObjectSpawner* food = chickens->chickenFoodSpawner.Get();
    chickens->SetActivity(on);
    if (food != nullptr) {
        food->SetActivity(on);
    }
    // Clearing comes after both spawners have been switched off, and the food spawner is optional
    // throughout.
    if (!on) {
        chickens->DestroyAll();
        if (food != nullptr) {
            food->DestroyAll();
        }
    }
}

Networking::NetworkCharacter* ChickenModeManager::SpawnCharacter(PlayerData& player) {
    Networking::NetworkCharacter* character = ModeManagerBase::SpawnCharacter(player);
    // The hero is looked up through the player, not the returned character, so the base call must
    // have linked the two by now. Without a hero the character is returned with no target added.
    Character::Hero* hero = HeroOf(player);
    if (hero == nullptr) {
        return character;
    }
    auto* target = hero->gameObject()->AddComponent<Character::HeroChickenTarget>();
    target->targetType = Character::ChickenTarget::TargetType::RunFrom;
    target->priority = HeroTargetPriority;
    target->innerRadius = HeroTargetInnerRadius;
    target->outerRadius = HeroTargetOuterRadius;
    return character;
}

void ChickenModeManager::OnChickenEnteredBase(PlayerData* player, ChickenObject* chicken,
                                              ChickenArenaBase* chickenBase) {
    // An entry without a carrier stops here, with no points and no settling; the exit handler
    // accepts a missing carrier.
    if (player == nullptr || chicken == nullptr || chickenBase == nullptr) {
        return;
    }
    const float points = chicken->scorePointMultiplier * scorePointsPerChicken;
    Team* team = TeamOf(*chickenBase);
    // Points go to the carrier when the base is theirs, otherwise to the base's side as a whole. A
    // multiplier of 2 at 1 point per chicken gives 2 points.
    if (chickenBase->IsOwnedBy(player)) {
        player->SetScore(player->Score() + points);
    } else if (team != nullptr) {
        team->AddToTotalScore(points);
    }
    if (team != nullptr) {
        VerifyTeamScore(*team);
    }
    if (!player->IsBot()) {
        Character::Hero* hero = HeroOf(*player);
        if (hero != nullptr && hero->Status() != nullptr) {
            // The immunity is an absolute time: a delivery at 12.0 s ignores damage until 12.5 s,
            // whichever side's base it was.
            hero->Status()->ignoreDamageUntil = Engine::Time::time() + DeliveryImmunity;
        }
    }
}

void ChickenModeManager::OnChickenLeftBase(PlayerData* player, ChickenObject* chicken,
                                           ChickenArenaBase* chickenBase) {
    if (chicken == nullptr || chickenBase == nullptr) {
        return;
    }
    const float points = chicken->scorePointMultiplier * scorePointsPerChicken;
    Team* team = TeamOf(*chickenBase);
    if (player != nullptr && chickenBase->IsOwnedBy(player)) {
        // This can go below zero, for example 0.5 - 1 = -0.5; VerifyTeamScore then resets it to 0.
        player->SetScore(player->Score() - points);
    } else if (team != nullptr) {
        // lowest() is the most negative finite float; min() would be a tiny positive number.
        team->RemoveFromTotalScore(points, std::numeric_limits<float>::lowest());
    }
    if (team != nullptr) {
        VerifyTeamScore(*team);
    }
}

void ChickenModeManager::VerifyTeamScore(Team& team) {
    for (PlayerData* player : team.Players) {
        // Negatives go first so they cannot hide in the total: 3 and -1 would match two chickens,
        // while 3 and 0 are rescaled to 2 and 0.
        if (player->Score() < 0.0f) {
            player->SetScore(0.0f);
        }
    }
    float count = 0.0f;
    for (const ChickenObject* chicken : ChickenObject::Container.ItemsList) {
        if (chicken->OwnerId() == team.Id) {
            // Each chicken counts as one whatever its score multiplier, so multipliers shift the
            // split between players, not the settled total.
            count += 1.0f;
        }
    }
    const float total = team.GetTotalScore();
    // The tolerance absorbs float rounding from earlier rescaling, and the empty check prevents a
    // division by zero below.
    if (std::fabs(total - count) <= ScoreTolerance || team.Players.empty()) {
        return;
    }
    // Nothing to scale from: the side's chickens are shared equally.
    if (total <= 0.0f) {
        // Three chickens and two players give 1.5 each.
        const float share = count / static_cast<float>(team.Players.size());
        for (PlayerData* player : team.Players) {
            player->SetScore(share);
        }
        return;
    }
    for (PlayerData* player : team.Players) {
        // The total was read before the loop, so scores already rewritten do not change the
        // divisor. Scores of 2 and 1 with two chickens become about 1.33 and 0.67.
        player->SetScore(player->Score() / total * count);
    }
}

} // namespace Vorn::Gameplay
