/*
 * Sets up the chicken bot's states, starting in idle, and offers lookups for a side's base, a
 * hero's position and whether a hero is hidden from aiming. The lookups cope with missing data: no
 * base gives null with a warning, and no anchor falls back to the hero's transform.
 */
#include "bots/modes/AI_ChickenBehaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "hero/AimDriver.h"
#include "hero/Hero.h"
#include "match/modes/chicken/ChickenArenaBase.h"

#include <algorithm>
#include <string>

namespace Vorn::Gameplay {

void AI_ChickenBehaviour::OnInitialize() {
    AI_Behaviour::OnInitialize();
    Manager()->Attack.AggressiveMode = true;
    idle = std::make_unique<AI_Chicken_Idle>(this);
    hunt = std::make_unique<AI_Chicken_Hunt>(this);
    attacking = std::make_unique<AI_Attacking<AI_ChickenBehaviour>>(this);
    runToSafeSpot = std::make_unique<AI_RunToSafeSpot<AI_ChickenBehaviour>>(this);
    randomAction = std::make_unique<AI_RandomAction<AI_ChickenBehaviour>>(this);
    revive = std::make_unique<AI_Revive<AI_ChickenBehaviour>>(this);
    reviveTeammate = std::make_unique<AI_ReviveTeammate<AI_ChickenBehaviour>>(this);
    // Comes last, so that idle finds the other states already built.
    SetState(idle.get());
}

ChickenArenaBase* AI_ChickenBehaviour::BaseOf(std::uint32_t team) {
    ChickenArenaBase* base = ChickenArenaBase::FindByOwner(team);
    // `insert` reports true only for a side not yet in the set, so repeated lookups warn once per
    // side.
    if (base == nullptr && reportedMissingBases_.insert(team).second) {
        Engine::Debug::LogWarning("Chicken bot: side " + std::to_string(team) +
                                  " has no base; the rules that need it are skipped");
    }
    return base;
}

Engine::Vector3 AI_ChickenBehaviour::AnchorOf(const Character::Hero& hero) {
    if (const Engine::Transform* anchor = hero.Body.Anchor.trans.Get()) {
        return anchor->position();
    }
    return hero.transform()->position();
}

bool AI_ChickenBehaviour::HiddenFromAiming(const Character::Hero* hero) {
    const auto& hidden = Character::AimDriver::IgnoredHeroes;
    // Compares by identity; `hero` should not be null, or an empty ref would match.
    return std::any_of(hidden.begin(), hidden.end(), [hero](const auto& ref) { return ref.Get() == hero; });
}

} // namespace Vorn::Gameplay
