#pragma once
// The match's side of the seams that the layers below it declare: the networking layer's view of the
// match (records, roster, record spawning, scene settings, the hub's raises and listeners), the hero's
// (mode rules, record values, knock-out and kill raises, the hub's events) and the local match's arenas.
// InstallNetplayHooks installs one instance of each, once at start-up (and in tests after their Reset);
// the classes are public so that a test can replace one answer and keep the rest.

#include "hero/IMatchForHero.h"
#include "netplay/IMatchForNetplay.h"
#include "netplay/MatchHandoffSeams.h"

namespace Vorn::Gameplay {

class MatchForNetplay : public Networking::IMatchForNetplay {
public:
    std::vector<Networking::IPlayerData*> Records() override;
    bool IsOnRoster(const std::string& playerId) override;
    void SpawnPlayerData(Networking::NetworkPlayer& player,
                         const Networking::InitialPlayerDataSettings& settings) override;
    bool HasSceneSettings() override;
    bool HeroIsReady(const Networking::IHero& hero) override;
    float MinIntervalBetweenChatMessages() override;
    void RaiseOnControllerAssigned(Networking::NetworkCharacter& character) override;
    void RaiseOnEnergyChange(Networking::NetworkCharacter& character, std::uint8_t energy,
                             int delta) override;
    void RaiseOnStaminaChange(Networking::NetworkCharacter& character, std::uint8_t stamina,
                              int delta) override;
    void RaiseOnHealthChange(Networking::NetworkCharacter& character, std::uint16_t health,
                             int delta) override;
    void RaiseOnHealthStateChange(Networking::NetworkCharacter& character,
                                  Character::HealthState state) override;
    void RaiseOnIsBeingRevivedChange(Networking::NetworkCharacter& character, bool revived) override;
    void RaiseOnLocalPlayerTookDamage(Networking::IPlayerData* aggressor, Networking::IPlayerData* victim,
                                      int value, std::uint8_t type, std::uint8_t flags) override;
    void RaiseOnPlayerTookDamage(Networking::IPlayerData* aggressor, Networking::IPlayerData* victim,
                                 int value, std::uint8_t type, std::uint8_t flags) override;
    void RaiseOnPlayerIdAssigned(Networking::NetworkPlayer& player) override;
    void SubscribeHub(Networking::IMatchHubListener& listener) override;
    void UnsubscribeHub(Networking::IMatchHubListener& listener) override;
};

class MatchForHero : public Character::IMatchForHero {
public:
    std::optional<Character::ModeRules> CurrentModeRules() override;
    bool IsReady(const Record& record) override;
    float AttackValue(const Record& record) override;
    std::optional<std::string> Data(const Record& record, const std::string& key) override;
    std::shared_ptr<Config> HeroConfig(const std::string& heroId) override;
    void RaiseOnPlayerKnockOut(Record* aggressor, Record* victim, std::uint8_t type,
                               std::uint8_t flags) override;
    void RaiseOnPlayerKilled(Record* aggressor, Record* victim, std::uint8_t type,
                             std::uint8_t flags) override;
    void Subscribe(Character::IMatchEventListener& listener, Character::MatchEvents events) override;
    void Unsubscribe(Character::IMatchEventListener& listener) override;
};

class LocalMatchArenas : public Networking::ILocalMatchArenas {
public:
    std::vector<Networking::LocalSceneChoice> Scenes() override;
    void StoreSelectedMode(const std::string& modeId) override;
    bool StartMatchHost() override;
};

/// Installs MatchForNetplay, MatchForHero and LocalMatchArenas.
void InstallNetplayHooks();

} // namespace Vorn::Gameplay
