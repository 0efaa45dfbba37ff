/*
 * Shared lookups and tests for choosing and checking targets. The first functions walk between
 * weapon, hero, network character and player record, giving null as soon as a link is missing, so
 * callers can chain them. The rest answer questions about one hero or one line of sight and keep
 * no state of their own.
 */
#include "paint/weapons/WeaponTargets.h"

#include "engine/physics/Physics.h"
#include "hero/AimDriver.h"
#include "hero/BodyPart.h"
#include "hero/BodyPartController.h"
#include "hero/BodyParts.h"
#include "hero/Constants.h"
#include "hero/Hero.h"
#include "hero/IMatchForHero.h"
#include "match/PlayerData.h"
#include "netplay/NetworkCharacter.h"
#include "paint/weapons/Weapon.h"

#include <algorithm>

namespace Vorn::Gameplay::Weapons {

// The cast also gives null when the character's data is some other kind of record.
PlayerData* WeaponTargets::RecordOf(const Character::Hero& hero) {
    Networking::NetworkCharacter* character = hero.Character();
    return character != nullptr ? dynamic_cast<PlayerData*>(character->Data()) : nullptr;
}

PlayerData* WeaponTargets::OwnerRecord(const Weapon* weapon) {
    const Character::Hero* hero = weapon != nullptr ? weapon->Hero() : nullptr;
    return hero != nullptr ? RecordOf(*hero) : nullptr;
}

Character::Hero* WeaponTargets::HeroOf(PlayerData* record) {
    Networking::NetworkCharacter* character = record != nullptr ? record->Character() : nullptr;
    return character != nullptr ? dynamic_cast<Character::Hero*>(character->Hero()) : nullptr;
}

std::uint8_t WeaponTargets::TeamOf(const Character::Hero& hero) {
    return Character::BodyParts::TeamOf(hero);
}

// A hero without a network character counts as not healthy, so it cannot be targeted.
bool WeaponTargets::IsHealthy(const Character::Hero& hero) {
    const Networking::NetworkCharacter* character = hero.Character();
    return character != nullptr && character->GetHealthState() == Character::HealthState::Healthy;
}

bool WeaponTargets::IsHidden(const Character::Hero& hero) {
    const auto& hidden = Character::AimDriver::IgnoredHeroes;
    // Heroes are compared by address; a reference whose hero is gone holds null and matches
    // nobody.
    return std::any_of(hidden.begin(), hidden.end(), [&](const auto& ref) { return ref.Get() == &hero; });
}

// Gives the first part whose controller reports this organ. Parts without a controller or a
// transform are passed over, so callers may use the part's transform unchecked.
Character::BodyPart* WeaponTargets::Organ(const Character::Hero& hero, PhysicsUtility::BodyOrgan organ) {
    for (Character::BodyPart* part : hero.Body.All) {
        const Character::BodyPartController* controller = part != nullptr ? part->controller.Get() : nullptr;
        if (controller != nullptr && controller->Organ() == organ && part->trans != nullptr) {
            return part;
        }
    }
    return nullptr;
}

std::int32_t WeaponTargets::BodyGroupId(const Character::Hero& hero) {
    const Character::BodyPartController* pelvis = hero.Body.Pelvis.controller.Get();
    return pelvis != nullptr ? pelvis->groupId : 0;
}

float WeaponTargets::AttackValue(PlayerData* record) {
    return record != nullptr ? Character::IMatchForHero::Get().AttackValue(*record) : 0.0f;
}

// Only the environment layers are tested and triggers are ignored, so trigger volumes do not break
// the line of sight.
bool WeaponTargets::Blocked(const Engine::Vector3& from, const Engine::Vector3& to) {
    return Engine::Physics::Linecast(from, to, Character::Constants::Layers::EnvironmentShifted(),
                                     Engine::QueryTriggerInteraction::Ignore);
}

} // namespace Vorn::Gameplay::Weapons
