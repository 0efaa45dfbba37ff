#include "match/NetplayHooks.h"

#include "hero/HeroMatchHooks.h"
#include "match/GameplaySettings.h"
#include "match/ModeEventsBase.h"
#include "match/PlayerData.h"
#include "match/SceneData.h"
#include "netplay/MatchHooks.h"
#include "netplay/NetworkCharacter.h"

#include <optional>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

PlayerData* AsRecord(Networking::IPlayerData* record) {
    return dynamic_cast<PlayerData*>(record);
}

std::uint16_t Damage(int value) {
    return static_cast<std::uint16_t>(value < 0 ? 0 : (value > 65535 ? 65535 : value));
}

using Record = Networking::IPlayerData;

// Plain functions, so a second installation replaces the forwarders instead of doubling them.
void ForwardTookDamage(PlayerData* aggressor, PlayerData* victim, std::uint16_t value, std::uint8_t type,
                       std::uint8_t flags) {
    Character::HeroMatchHooks::OnPlayerTookDamage.Invoke(aggressor, victim, value, type, flags);
}
void ForwardKnockedOut(PlayerData* aggressor, PlayerData* victim, std::uint8_t type, std::uint8_t flags) {
    Character::HeroMatchHooks::OnPlayerKnockedOut.Invoke(aggressor, victim, type, flags);
}
void ForwardKilled(PlayerData* aggressor, PlayerData* victim, std::uint8_t type, std::uint8_t flags) {
    Character::HeroMatchHooks::OnPlayerKilled.Invoke(aggressor, victim, type, flags);
}

template <class F>
void Forward(Engine::Event<PlayerData*, PlayerData*, std::uint8_t, std::uint8_t>& event, F function) {
    event.Remove(Engine::Action<PlayerData*, PlayerData*, std::uint8_t, std::uint8_t>(function));
    event.Add(Engine::Action<PlayerData*, PlayerData*, std::uint8_t, std::uint8_t>(function));
}

void InstallHeroHooks() {
    Character::HeroMatchHooks& hooks = Character::HeroMatchHooks::Get();
    hooks.modeRules = []() -> std::optional<Character::ModeRules> {
        if (!SceneData::HasInstanceCheck()) {
            return std::nullopt;
        }
        const GameMode* mode = SceneData::Inst()->Mode();
        if (mode == nullptr) {
            return std::nullopt;
        }
        const GameModeSettings& settings = mode->m_Settings;
        Character::ModeRules rules;
        rules.onHitpointsLost = static_cast<Character::HeroStatusAction>(settings.onHitpointsLost);
        rules.selfRevivePerTap = settings.selfRevivePerTap;
        rules.selfReviveDuration = settings.selfReviveDuration;
        rules.reviveTeammatesFreaquency = settings.reviveTeammatesFreaquency;
        rules.reviveTeammatesDuration = settings.reviveTeammatesDuration;
        return rules;
    };
    hooks.isReady = [](const Record& record) {
        const auto* data = dynamic_cast<const PlayerData*>(&record);
        return data == nullptr || data->IsReady();
    };
    hooks.attackValue = [](const Record& record) {
        const auto* data = dynamic_cast<const PlayerData*>(&record);
        return data != nullptr ? data->AttackValue : 0.0f;
    };
    hooks.data = [](const Record& record, const std::string& key) -> std::optional<std::string> {
        const auto* data = dynamic_cast<const PlayerData*>(&record);
        return data != nullptr ? data->Data.Get(key) : std::nullopt;
    };
    hooks.raiseOnPlayerKnockOut = [](Record* aggressor, Record* victim, std::uint8_t type, std::uint8_t flags) {
        if (ModeEventsBase* hub = ModeEventsBase::Instance()) {
            hub->RaiseOnPlayerKnockOut(AsRecord(aggressor), AsRecord(victim), type, flags);
        }
    };
    hooks.raiseOnPlayerKilled = [](Record* aggressor, Record* victim, std::uint8_t type, std::uint8_t flags) {
        if (ModeEventsBase* hub = ModeEventsBase::Instance()) {
            hub->RaiseOnPlayerKilled(AsRecord(aggressor), AsRecord(victim), type, flags);
        }
    };
    using TookDamage = Engine::Action<PlayerData*, PlayerData*, std::uint16_t, std::uint8_t, std::uint8_t>;
    ModeEventsBase::OnPlayerTookDamage.Remove(TookDamage(&ForwardTookDamage));
    ModeEventsBase::OnPlayerTookDamage.Add(TookDamage(&ForwardTookDamage));
    Forward(ModeEventsBase::OnPlayerKnockedOut, &ForwardKnockedOut);
    Forward(ModeEventsBase::OnPlayerKilled, &ForwardKilled);
}

} // namespace

void InstallNetplayHooks() {
    InstallHeroHooks();
    Networking::MatchHooks& hooks = Networking::MatchHooks::Get();
    hooks.records = [] {
        std::vector<Networking::IPlayerData*> live;
        for (PlayerData* record : PlayerData::Spawned) {
            if (!record->IsBeingDestroyed()) {
                live.push_back(record);
            }
        }
        return live;
    };
    hooks.hasSceneSettings = [] { return SceneData::HasInstanceCheck(); };
    hooks.raiseOnControllerAssigned = [](Networking::NetworkCharacter& c) {
        ModeEventsBase::RaiseOnControllerAssigned(&c);
    };
    hooks.raiseOnEnergyChange = [](Networking::NetworkCharacter& c, std::uint8_t value, int delta) {
        ModeEventsBase::RaiseOnEnergyChange(&c, value, delta);
    };
    hooks.raiseOnStaminaChange = [](Networking::NetworkCharacter& c, std::uint8_t value, int delta) {
        ModeEventsBase::RaiseOnStaminaChange(&c, value, delta);
    };
    hooks.raiseOnHealthChange = [](Networking::NetworkCharacter& c, std::uint16_t value, int delta) {
        ModeEventsBase::RaiseOnHealthChange(&c, value, delta);
    };
    hooks.raiseOnHealthStateChange = [](Networking::NetworkCharacter& c, Character::HealthState state) {
        ModeEventsBase::RaiseOnHealthStateChange(&c, state);
    };
    hooks.raiseOnIsBeingRevivedChange = [](Networking::NetworkCharacter& c, bool revived) {
        ModeEventsBase::RaiseOnIsBeingRevivedChange(&c, revived);
    };
    hooks.raiseOnLocalPlayerTookDamage = [](Networking::IPlayerData* aggressor,
                                            Networking::IPlayerData* victim, int value, std::uint8_t type,
                                            std::uint8_t flags) {
        ModeEventsBase::RaiseOnLocalPlayerTookDamage(AsRecord(aggressor), AsRecord(victim), Damage(value),
                                                     type, flags);
    };
    hooks.raiseOnPlayerTookDamage = [](Networking::IPlayerData* aggressor, Networking::IPlayerData* victim,
                                       int value, std::uint8_t type, std::uint8_t flags) {
        ModeEventsBase::RaiseOnPlayerTookDamage(AsRecord(aggressor), AsRecord(victim), Damage(value), type,
                                                flags);
    };
    hooks.raiseOnPlayerIdAssigned = [](Networking::NetworkPlayer& player) {
        ModeEventsBase::RaiseOnPlayerIdAssigned(&player);
    };
}

} // namespace Vorn::Gameplay
