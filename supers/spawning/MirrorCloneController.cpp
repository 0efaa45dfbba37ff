#include "supers/spawning/MirrorCloneController.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/core/TaskMaster.h"
#include "hero/DamageInfo.h"
#include "hero/Hero.h"
#include "hero/StatusHandler.h"
#include "match/ModeEventsBase.h"
#include "match/PlayerData.h"
#include "netcode/NetworkServer.h"
#include "netplay/NetworkCharacter.h"
#include "supers/spawning/MirrorClone.h"

#include <limits>

namespace Vorn::Gameplay::Super {

const Netcode::SyncClass& MirrorCloneController::Fields() {
    static const auto table =
        Netcode::SyncClass().Field(&MirrorCloneController::m_originalDataNetId, OriginalDataNetIdBit);
    return table;
}

MirrorCloneController& MirrorCloneController::operator=(const MirrorCloneController& other) {
    NetworkObject::operator=(other);
    m_originalDataNetId = other.m_originalDataNetId;
    props_ = other.props_;
    return *this;
}

void MirrorCloneController::Awake() {
    NetworkObject::Awake();
    data_ = GetComponent<PlayerData>();
    if (!listening_) {
        listening_ = true;
        Character::Hero::OnSpawned.Add(
            Engine::Action<Character::Hero*>::Bind<&MirrorCloneController::OnHeroSpawned>(this));
        Networking::NetworkCharacter::OnDestroyed.Add(
            Engine::Action<Networking::NetworkCharacter*>::Bind<&MirrorCloneController::OnCharacterDestroy>(
                this));
        Character::IMatchForHero::Get().Subscribe(*this, Character::MatchEvents::HealthStateChange);
        ModeEventsBase::OnMatchStatusChange.Add(
            Engine::Action<MatchStatus, MatchStatus>::Bind<&MirrorCloneController::OnMatchStatusChange>(
                this));
    }
}

void MirrorCloneController::OnDestroy() {
    if (listening_) {
        listening_ = false;
        Character::Hero::OnSpawned.Remove(
            Engine::Action<Character::Hero*>::Bind<&MirrorCloneController::OnHeroSpawned>(this));
        Networking::NetworkCharacter::OnDestroyed.Remove(
            Engine::Action<Networking::NetworkCharacter*>::Bind<&MirrorCloneController::OnCharacterDestroy>(
                this));
        Character::IMatchForHero::Get().Unsubscribe(*this);
        ModeEventsBase::OnMatchStatusChange.Remove(
            Engine::Action<MatchStatus, MatchStatus>::Bind<&MirrorCloneController::OnMatchStatusChange>(
                this));
    }
    if (PlayerData* record = data_.Get(); record != nullptr && Netcode::NetworkServer::active()) {
        if (Networking::NetworkCharacter* character = record->Character()) {
            character->NetworkDestroy();
        }
    }
    NetworkObject::OnDestroy();
}

bool MirrorCloneController::Init(MirrorClone& superpower) {
    if (!Netcode::NetworkServer::active()) {
        Engine::Debug::LogWarning("MirrorCloneController.Init runs on the authority only");
        return false;
    }
    props_ = superpower.Props;
    Character::Hero* owner = superpower.Hero();
    Networking::NetworkCharacter* character = owner != nullptr ? owner->Character() : nullptr;
    auto* record = character != nullptr ? dynamic_cast<PlayerData*>(character->Data()) : nullptr;
    SetSyncVar<MirrorCloneController>(m_originalDataNetId, record != nullptr ? record->netId() : 0u,
                                      OriginalDataNetIdBit);
    originalData_ = record;
    return true;
}

PlayerData* MirrorCloneController::OriginalData() {
    PlayerData* cached = originalData_.Get();
    if (cached == nullptr || cached->netId() != m_originalDataNetId) {
        cached = m_originalDataNetId != 0 ? PlayerData::Find(m_originalDataNetId) : nullptr;
        originalData_ = cached;
    }
    return cached;
}

bool MirrorCloneController::IsOwnCharacter(Networking::NetworkCharacter* character) const {
    const PlayerData* record = data_.Get();
    return character != nullptr && record != nullptr && character->Data() == record;
}

void MirrorCloneController::OnHeroSpawned(Character::Hero* hero) {
    if (hero == nullptr || !IsOwnCharacter(hero->Character())) {
        return;
    }
    gameObject()->SetActive(true);
    nextHealthUpdateTime_ =
        hero->IsActive() ? Engine::Time::time() + 1.0f : std::numeric_limits<float>::max();
}

void MirrorCloneController::Update() {
    const float now = Engine::Time::time();
    if (nextHealthUpdateTime_ >= now) {
        return;
    }
    nextHealthUpdateTime_ = now + 1.0f;
    PlayerData* record = data_.Get();
    Networking::NetworkCharacter* character = record != nullptr ? record->Character() : nullptr;
    auto* hero = character != nullptr ? dynamic_cast<Character::Hero*>(character->Hero()) : nullptr;
    Character::StatusHandler* status = hero != nullptr && hero->IsActive() ? hero->Status() : nullptr;
    if (status == nullptr) {
        return;
    }
    status->AddDamage(Character::DamageInfo(nullptr, Character::DamageType::AgeDecay,
                                            Character::DamageFlags::None,
                                            static_cast<float>(status->maxHealth) / props_.maxLifetime));
}

void MirrorCloneController::OnHealthStateChange(Networking::NetworkCharacter* character,
                                                Character::HealthState state) {
    if (!IsOwnCharacter(character) ||
        (state != Character::HealthState::Unconscious && state != Character::HealthState::Dead)) {
        return;
    }
    if (!Netcode::NetworkServer::active()) {
        return;
    }
    // A revive within the delay does not save the clone.
    Engine::Ref<Networking::NetworkCharacter> doomed = character;
    ::SharedUtility::TaskMaster::AddDelayed(
        [doomed] {
            if (Networking::NetworkCharacter* still = doomed.Get();
                still != nullptr && !still->IsBeingDestroyed()) {
                still->NetworkDestroy();
            }
        },
        VanishDelay);
}

void MirrorCloneController::OnMatchStatusChange(MatchStatus, MatchStatus status) {
    if (status != MatchStatus::Finished || !Netcode::NetworkServer::active()) {
        return;
    }
    // The character's removal hands its score over before the record goes.
    if (PlayerData* record = data_.Get()) {
        if (Networking::NetworkCharacter* character = record->Character()) {
            character->NetworkDestroy();
        }
        record->NetworkDestroy();
    }
}

void MirrorCloneController::OnCharacterDestroy(Networking::NetworkCharacter* character) {
    if (Engine::Application::isQuitting() || !IsOwnCharacter(character)) {
        return;
    }
    auto* hero = dynamic_cast<Character::Hero*>(character->Hero());
    PlayerData* record = data_.Get();
    if (hero == nullptr || !hero->IsActive() || record == nullptr) {
        return;
    }
    // The owner's record may be gone (it left): the clone's points then go nowhere.
    if (PlayerData* owner = OriginalData()) {
        owner->SetScore(owner->Score() + record->Score());
    }
    record->SetScore(0.0f);
}

} // namespace Vorn::Gameplay::Super
