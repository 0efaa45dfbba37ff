/*
 * Builds the record of one hit. The constructor stores an amount the caller already has, while
 * Create works it out in a fixed order: the aggressor's attack value, then the factor for the kind
 * of hit, then the critical multiplier.
 */
#include "hero/DamageInfo.h"

#include "hero/Hero.h"
#include "hero/IMatchForHero.h"
#include "hero/InteractableObject.h"
#include "netplay/NetworkCharacter.h"

namespace Vorn::Character {

// Out of line: a reference is taken from the whole hero, which the header cannot include.
DamageInfo::DamageInfo(Hero* dealtBy, DamageType type, DamageFlags flags, float amount)
    : aggressor(dealtBy), damageType(type), damageFlags(flags), value(amount) {}

DamageInfo DamageInfo::Create(Hero* aggressor, DamageType type, DamageFlags flags,
                              PhysicsUtility::InteractableObject* interactable) {
    DamageInfo info(aggressor, type, flags, 0.0f);
    info.aggressorInteractable = interactable;
    // With nobody to credit, the hit keeps its type and flags, its value stays 0 and no critical
    // is rolled.
    if (aggressor == nullptr) {
        return info;
    }
    float base = 0.0f;
    Networking::NetworkCharacter* character = aggressor->Character();
    Networking::IPlayerData* record = character != nullptr ? character->Data() : nullptr;
    if (record != nullptr) {
        base = IMatchForHero::Get().AttackValue(*record);
    }
    // With an attack value of 10, a kick gives 13 and a power punch 20; a critical multiplier of
    // 1.5 then makes them 19.5 and 30. Kinds without a case stay at 0, even when critical.
    switch (type) {
    case DamageType::Headbutt:
    case DamageType::LeftKick:
    case DamageType::RightKick:
        info.value = base * 1.3f;
        break;
    case DamageType::LeftPunch:
    case DamageType::RightPunch:
        info.value = HasFlag(flags, DamageFlags::PowerPunch) ? base * 2.0f : base;
        break;
    case DamageType::ThrownObject:
        info.value = base * 2.0f;
        break;
    default:
        break;
    }
    Lumio::Shared::Models::HeroConfig& config = aggressor->Config();
    if (config.critChance.Trigger()) {
        info.damageFlags = info.damageFlags | DamageFlags::Critical;
        info.value *= config.critDamageMultiplier;
    }
    return info;
}

} // namespace Vorn::Character
