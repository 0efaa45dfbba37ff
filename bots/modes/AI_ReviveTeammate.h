#pragma once
// The nearest bot of a knocked-out player's team goes to it to help it up. Players without a team (team
// id 0) and ignored players are left alone; the knocked-out player's own controller, when it is a bot,
// takes no part in the search.

#include "bots/AI_Behaviour.h"
#include "bots/AI_Controller.h"
#include "bots/modes/BotStateQueries.h"
#include "hero/Hero.h"
#include "match/ModeEventsBase.h"
#include "match/PlayerData.h"
#include "netplay/NetworkCharacter.h"

#include <cstdint>
#include <limits>

namespace Vorn::Gameplay {

template <class T>
class AI_ReviveTeammate : public AI_State<T> {
public:
    /// A hurt teammate farther than this from the bot's pelvis is not polled for (15 m, squared).
    static constexpr float PollRangeSqr = 225.0f;
    /// Only teammates down to this share of their hit points are polled for.
    static constexpr float PollHealthShare = 0.7f;

    explicit AI_ReviveTeammate(T* behaviour) : AI_State<T>(behaviour) {
        ModeEventsBase::OnPlayerKnockedOut.Add(Handler());
    }

    /// Polled entry: the first knocked-out teammate in reach that nobody revives yet.
    bool TryStart() override {
        AI_Controller* bot = this->Manager();
        if (BotStateQueries::Roll() >= bot->settings->reviveTeammateChance) {
            return false;
        }
        Character::Hero* own = bot->hero.Get();
        Networking::NetworkCharacter* ownCharacter = own != nullptr ? own->Character() : nullptr;
        if (ownCharacter == nullptr || ownCharacter->TeamID() == 0) {
            return false;
        }
        const std::uint8_t team = ownCharacter->TeamID();
        const Engine::Vector3 from = BotStateQueries::PelvisOf(*own);
        for (Character::Hero* hero : Character::Hero::Spawned) {
            Networking::NetworkCharacter* character = hero != nullptr ? hero->Character() : nullptr;
            if (hero == own || character == nullptr || character->TeamID() != team ||
                character->GetHealthState() != Character::HealthState::Unconscious ||
                character->IsBeingRevived()) {
                continue;
            }
            const Networking::IPlayerData* record = character->Data();
            const float hitpoints = record != nullptr ? static_cast<float>(record->Hitpoints()) : 0.0f;
            if (character->Health() > PollHealthShare * hitpoints ||
                (BotStateQueries::PelvisOf(*hero) - from).SqrMagnitude() > PollRangeSqr) {
                continue;
            }
            this->Behaviour->SetState(this);
            this->Behaviour->StartAction(bot->Actions.ReviveTeammate(hero));
            return true;
        }
        return false;
    }

    void OnUpdate() override {
        if (this->Manager()->Actions.State != AI_ActionState::ReviveTeammate) {
            this->Behaviour->SetState(nullptr);
        }
    }

    void Finish() override { this->Manager()->Actions.StopAction(); }

    void Destroy() override {
        ModeEventsBase::OnPlayerKnockedOut.Remove(Handler());
        AI_State<T>::Destroy();
    }

    virtual void OnPlayerKnockedOut(PlayerData* aggressor, PlayerData* victim, std::uint8_t damage,
                                    std::uint8_t flags) {
        (void)aggressor;
        (void)damage;
        (void)flags;
        AI_Controller* bot = this->Manager();
        PlayerData* own = bot != nullptr ? bot->player.Get() : nullptr;
        if (victim == nullptr || own == nullptr || victim == own || victim->TeamID() != own->TeamID() ||
            victim->TeamID() == 0 || !bot->hasHero || victim->IsIgnored()) {
            return;
        }
        if (BotStateQueries::Roll() >= bot->settings->reviveTeammateChance) {
            return;
        }
        Character::Hero* victimHero = BotStateQueries::HeroOf(victim);
        if (victimHero == nullptr || NearestHelper(*victim, *victimHero) != bot) {
            return;
        }
        this->Behaviour->SetState(this);
        bot->Actions.StartAction(bot->Actions.ReviveTeammate(victimHero));
    }

private:
    /// The victim's team's bot whose hero's breast is nearest the victim's; the first of equals wins.
    static AI_Controller* NearestHelper(PlayerData& victim, const Character::Hero& victimHero) {
        const Engine::Vector3 at = BotStateQueries::BreastOf(victimHero);
        AI_Controller* best = nullptr;
        float bestSqr = std::numeric_limits<float>::max();
        for (AI_Controller* candidate : AI_Controller::Spawned) {
            const PlayerData* player = candidate != nullptr ? candidate->player.Get() : nullptr;
            const Character::Hero* hero = candidate != nullptr ? candidate->hero.Get() : nullptr;
            if (player == nullptr || hero == nullptr || !candidate->hasHero || player == &victim ||
                player->TeamID() != victim.TeamID()) {
                continue;
            }
            const float sqr = (BotStateQueries::BreastOf(*hero) - at).SqrMagnitude();
            if (best == nullptr || sqr < bestSqr) {
                best = candidate;
                bestSqr = sqr;
            }
        }
        return best;
    }

    void Dispatch(PlayerData* aggressor, PlayerData* victim, std::uint8_t damage, std::uint8_t flags) {
        OnPlayerKnockedOut(aggressor, victim, damage, flags);
    }
    Engine::Action<PlayerData*, PlayerData*, std::uint8_t, std::uint8_t> Handler() {
        return Engine::Action<PlayerData*, PlayerData*, std::uint8_t, std::uint8_t>::template Bind<
            &AI_ReviveTeammate::Dispatch>(this);
    }
};

} // namespace Vorn::Gameplay
