/*
 * Answers questions about the running match by looking everything up at the moment of the call.
 * Nothing is cached here, so an answer holds only as long as the match stays as it was. Where a
 * link in a lookup is absent, the result is null, false, an empty optional or an empty string, so
 * a tracker can pass on an event's player without testing it first.
 */
#include "missions/MatchView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "hero/Hero.h"
#include "match/GameModeSettings.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkPlayer.h"

#include <vector>

namespace Vorn::Gameplay::Missions {

PlayerData* MatchView::LocalPlayer() {
    Networking::NetworkPlayer* local = Networking::NetworkPlayer::Local();
    // The cast gives null both for absent data and for data of another type.
    return local != nullptr ? dynamic_cast<PlayerData*>(local->Data()) : nullptr;
}

bool MatchView::IsLocal(PlayerData* player) {
    return player != nullptr && player->IsControlledLocally();
}

std::optional<GameplayMode> MatchView::RunningMode() {
    ModeManagerBase* manager = ModeManagerBase::Inst();
    if (manager == nullptr) {
        return std::nullopt;
    }
    return manager->GetGameplayMode();
}

std::string MatchView::RunningModeId() {
    // The id of the running mode's settings, whose mode is the manager's own.
    const auto mode = RunningMode();
    if (!mode) {
        return std::string();
    }
    // Only the mode is filled in; the rest of the settings keep their defaults.
    GameModeSettings settings;
    settings.mode = *mode;
    return settings.Id();
}

Character::Hero* MatchView::HeroOf(PlayerData* player) {
    if (player == nullptr) {
        return nullptr;
    }
    Networking::NetworkCharacter* character = player->Character();
    return character != nullptr ? character->GetComponent<Character::Hero>() : nullptr;
}

std::optional<Engine::Vector3> MatchView::BonePosition(Character::Hero* hero, const std::string& bone) {
    if (hero == nullptr) {
        return std::nullopt;
    }
    Engine::Transform* bones = hero->transform()->Find("bones");
    std::vector<Engine::Transform*> pending;
    if (bones != nullptr) {
        pending.push_back(bones);
    }
    // Depth-first search with an explicit stack. The "bones" node itself is tested too, and
    // without it the stack starts empty and the result is nothing.
    while (!pending.empty()) {
        Engine::Transform* node = pending.back();
        pending.pop_back();
        if (node->gameObject()->name() == bone) {
            return node->position();
        }
        // Pushed last to first, so the first child is popped next and, among nodes of the same
        // name, the first in hierarchy order wins.
        for (int i = node->childCount() - 1; i >= 0; --i) {
            pending.push_back(node->GetChild(i));
        }
    }
    return std::nullopt;
}

float MatchView::RealTime() {
    return Engine::Time::realtimeSinceStartup();
}

} // namespace Vorn::Gameplay::Missions
