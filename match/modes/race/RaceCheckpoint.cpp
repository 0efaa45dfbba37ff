/*
 * Lets each player pass a checkpoint once and pays score to the first ones through. The trigger
 * volume on the same object reports a hero to OnEnter, which finds the player behind it and calls
 * Pass. Pass notes the player's net id, takes the next free reward if one is left and raises the
 * race event. The two finders search the spawned checkpoints by id or for the final one.
 */
#include "match/modes/race/RaceCheckpoint.h"

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "hero/Hero.h"
#include "match/PlayerData.h"
#include "match/arena/Hero_VolumeTrigger.h"
#include "match/modes/race/RaceModeEvents.h"
#include "netplay/NetworkCharacter.h"

#include <algorithm>

namespace Vorn::Gameplay {

// Takes over the designer's values only; who has passed, who was rewarded and the volume stay with
// each object.
RaceCheckpoint& RaceCheckpoint::operator=(const RaceCheckpoint& other) {
    Engine::Behaviour::operator=(other);
    isFinalCheckpoint = other.isFinalCheckpoint;
    checkpointId = other.checkpointId;
    scoreRewards = other.scoreRewards;
    return *this;
}

const Engine::FieldTable& RaceCheckpoint::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("isFinalCheckpoint", &RaceCheckpoint::isFinalCheckpoint)
                                  .Field("checkpointId", &RaceCheckpoint::checkpointId)
                                  .Field("scoreRewards", &RaceCheckpoint::scoreRewards);
    return table;
}

void RaceCheckpoint::OnInitialized() {
    // One slot per reward, with 0 meaning free, so a rewarded player needs a nonzero net id. Pass
    // uses a slot's index in scoreRewards, which therefore must not shrink after this point.
    rewardedPlayers.assign(scoreRewards.size(), 0u);
    volume2 = gameObject()->GetComponent<Hero_VolumeTrigger>();
    if (volume2) {
        volume2->OnEnter.Add(Engine::Action<Character::Hero*>::Bind<&RaceCheckpoint::OnEnter>(this));
    }
}

void RaceCheckpoint::OnDestroy() {
    // The volume may be missing or already destroyed, in which case there is no handler to remove.
    if (volume2) {
        volume2->OnEnter.Remove(Engine::Action<Character::Hero*>::Bind<&RaceCheckpoint::OnEnter>(this));
    }
    MonoSpawnable::OnDestroy();
}

bool RaceCheckpoint::HasPassed(const PlayerData& player) const {
    return passedPlayers.contains(player.netId());
}

void RaceCheckpoint::OnEnter(Character::Hero* hero) {
    // Only simulated heroes pass: a loopback client in the same process holds puppets too.
    if (hero == nullptr || !hero->IsActive()) {
        return;
    }
    Networking::NetworkCharacter* character = hero->Character();
    auto* player = character != nullptr ? dynamic_cast<PlayerData*>(character->Data()) : nullptr;
    if (player != nullptr) {
        Pass(*player);
    }
}

// Rewards go by order of arrival. With scoreRewards {10, 5} the first player gets 10, the second 5
// and the third 0, yet all three count as passed.
void RaceCheckpoint::Pass(PlayerData& player) {
    const std::uint32_t netId = player.netId();
    // insert reports false for an id already in the set, so coming back through the volume brings
    // neither score nor event.
    if (!passedPlayers.insert(netId).second) {
        return;
    }
    std::int16_t reward = 0;
    const auto slot = std::find(rewardedPlayers.begin(), rewardedPlayers.end(), 0u);
    if (slot != rewardedPlayers.end()) {
        *slot = netId;
        reward = scoreRewards[static_cast<std::size_t>(slot - rewardedPlayers.begin())];
        player.SetScore(player.Score() + static_cast<float>(reward));
    }
    // Raised after the score is set, so listeners read the new total; it is also raised with a
    // reward of 0, when the slots are used up.
    if (RaceModeEvents* hub = RaceModeEvents::Instance()) {
        hub->RaisePlayerReachedCheckpoint(&player, this, reward);
    }
}

// Returns the first match in spawn-list order, so ids should be unique within a course; null when
// none matches.
RaceCheckpoint* RaceCheckpoint::FindById(std::uint8_t id) {
    for (RaceCheckpoint* checkpoint : Spawned) {
        if (checkpoint->checkpointId == id) {
            return checkpoint;
        }
    }
    return nullptr;
}

RaceCheckpoint* RaceCheckpoint::FindFinal() {
    for (RaceCheckpoint* checkpoint : Spawned) {
        if (checkpoint->isFinalCheckpoint) {
            return checkpoint;
        }
    }
    return nullptr;
}

} // namespace Vorn::Gameplay
