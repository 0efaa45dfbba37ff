/*
 * Runs the crown mode on top of the base match rules. Status changes switch the spawner on and
 * off, and while the match is active one shared clock pays the wearer of each crown this process
 * has authority over. Owner changes arrive through the static event subscribed to in Awake; they
 * refresh every hero's walk speed and give a new human wearer a short damage grace. Awake and
 * OnDestroy must stay paired, since the event outlives the manager.
 */
#include "match/modes/crown/CrownModeManager.h"

#include "engine/core/Time.h"
#include "hero/Hero.h"
#include "hero/StatusHandler.h"
#include "hero/WalkAction.h"
#include "match/PlayerBackendData.h"
#include "match/PlayerData.h"
#include "match/SceneData.h"
#include "match/modes/crown/CrownBotFactory.h"
#include "match/modes/crown/CrownModeEvents.h"
#include "match/modes/crown/CrownObject.h"
#include "match/modes/crown/CrownRecords.h"
#include "match/modes/crown/NetworkCrownSpawner.h"
#include "netplay/NetworkCharacter.h"

#include <vector>

namespace Vorn::Gameplay {

const Engine::FieldTable& CrownModeManager::DesignerFields() {
    using M = CrownModeManager;
    static const auto table = Engine::FieldTable()
                                  .Field("scoreUpdateFreaquency", &M::scoreUpdateFreaquency)
                                  .Field("scorePointsPerUpdate", &M::scorePointsPerUpdate)
                                  .Field("crownOwnerSpeedMultiplier", &M::crownOwnerSpeedMultiplier)
                                  .Field("crownOwnerAISpeedMultiplier", &M::crownOwnerAISpeedMultiplier);
    return table;
}

// Copies the settings and the scoring clock but not listening_, because a subscription is bound to
// one object and the copy has to make its own in Awake.
CrownModeManager& CrownModeManager::operator=(const CrownModeManager& other) {
    ModeManagerBase::operator=(other);
    scoreUpdateFreaquency = other.scoreUpdateFreaquency;
    scorePointsPerUpdate = other.scorePointsPerUpdate;
    crownOwnerSpeedMultiplier = other.crownOwnerSpeedMultiplier;
    crownOwnerAISpeedMultiplier = other.crownOwnerAISpeedMultiplier;
    lastScoreUpdateTimestamp = other.lastScoreUpdateTimestamp;
    return *this;
}

void CrownModeManager::Awake() {
    ModeManagerBase::Awake();
    if (!listening_) {
        listening_ = true;
        CrownModeEvents::OnCrownOwnerChanged.Add(
            Engine::Action<PlayerData*, PlayerData*,
                           CrownObject*>::Bind<&CrownModeManager::OnCrownOwnerChanged>(this));
    }
}

void CrownModeManager::OnDestroy() {
    ModeManagerBase::OnDestroy();
    if (listening_) {
        listening_ = false;
        // Removal works by binding the same method and object again, so this must match the action
        // added in Awake.
        CrownModeEvents::OnCrownOwnerChanged.Remove(
            Engine::Action<PlayerData*, PlayerData*,
                           CrownObject*>::Bind<&CrownModeManager::OnCrownOwnerChanged>(this));
    }
    if (SceneData::HasInstanceCheck()) {
        StopSpawner();
    }
}

void CrownModeManager::OnActive() {
    ModeManagerBase::OnActive();
    const float now = Engine::Time::time();
    // The wait must be strictly longer than the period. The clock restarts from now and missed
    // time is not made up: with a period of 1 and a last tick at 10.0, a frame at 11.02 scores
    // once and the next tick comes after 12.02.
    if (now <= lastScoreUpdateTimestamp + scoreUpdateFreaquency) {
        return;
    }
    lastScoreUpdateTimestamp = now;
    // Loops over a copy of the list, so a score change that leads to crowns being added or removed
    // cannot invalidate the iteration.
    for (CrownObject* crown : std::vector(CrownObject::Spawned)) {
        if (crown->OwnerId() == 0 || !crown->isServer()) {
            continue;
        }
        // A wearer whose record is gone scores for nobody.
        if (PlayerData* wearer = RecordOnPeer(*this, crown->OwnerId())) {
            wearer->SetScore(wearer->Score() + scorePointsPerUpdate * crown->scorePointMultiplier);
        }
    }
}

void CrownModeManager::SetStatus(MatchStatus status) {
    ModeManagerBase::SetStatus(status);
    if (!isServer()) {
        return;
    }
    // Any status other than Active stops the spawner and destroys its crowns, so none carry over
    // into the next active phase.
    if (status == MatchStatus::Active) {
        if (NetworkCrownSpawner* spawner = NetworkCrownSpawner::Inst()) {
            spawner->SetActivity(true);
        }
    } else {
        StopSpawner();
    }
}

void CrownModeManager::StopSpawner() {
    if (NetworkCrownSpawner* spawner = NetworkCrownSpawner::Inst()) {
        spawner->SetActivity(false);
        spawner->DestroyAll();
    }
}

std::shared_ptr<AI_BehaviourBase> CrownModeManager::CreateAIBehaviour() {
    return CrownBotFactory::createBehaviour ? CrownBotFactory::createBehaviour() : nullptr;
}

void CrownModeManager::OnCrownOwnerChanged(PlayerData* owner, PlayerData*, CrownObject* crown) {
    // The authority's crowns only: a process may also hold a client's copies, which raise the same change.
    if (!isServer() || (crown != nullptr && !crown->isServer())) {
        return;
    }
    // Every hero is recomputed, not just the two in the event, so the result does not depend on
    // which change was seen last.
    for (Character::Hero* hero : std::vector(Character::Hero::Spawned)) {
        Networking::NetworkCharacter* character = hero->Character();
        Character::WalkAction* walk = hero->Movement.walking;
        if (character == nullptr || walk == nullptr) {
            continue;
        }
        const Networking::IPlayerData* record = character->Data();
        // Zero means no record. It must not count as a match below, because a free crown also has
        // owner id 0 and would slow every hero without a record.
        const std::uint32_t recordId = record != nullptr ? record->NetworkId() : 0;
        bool wears = false;
        for (const CrownObject* live : CrownObject::Spawned) {
            wears = wears || (recordId != 0 && live->isServer() && live->OwnerId() == recordId);
        }
        const float factor = !wears              ? 1.0f
                             : character->IsAI() ? crownOwnerAISpeedMultiplier
                                                 : crownOwnerSpeedMultiplier;
        // Non-wearers get 1.0 under the same key, which is how a former wearer loses its 0.8.
        walk->WalkSpeedMultiplier.Set(SpeedKey, factor);
    }
    // A drop has no new owner and bots get no grace; a record without backend data is treated as
    // human.
    if (owner == nullptr || (owner->Backend() != nullptr && owner->Backend()->IsAI())) {
        return;
    }
    Networking::NetworkCharacter* character = CharacterOnPeer(*this, *owner);
    auto* hero = character != nullptr ? character->GetComponent<Character::Hero>() : nullptr;
    if (hero != nullptr && hero->Status() != nullptr) {
        // A crown taken at 42.0 shields its wearer until 43.0.
        hero->Status()->ignoreDamageUntil = Engine::Time::time() + TakeGraceSeconds;
    }
}

} // namespace Vorn::Gameplay
