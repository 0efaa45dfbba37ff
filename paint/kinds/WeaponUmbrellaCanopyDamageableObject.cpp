/*
 * Turns a hit on the canopy into a lower health on the UmbrellaPaintWeapon above it. Awake finds
 * that weapon, ReceiveDamage turns away the hits that must not count, and HealthAfter works out
 * the value handed to SetCanopyHealth. The health itself stays with the weapon.
 */
#include "paint/kinds/WeaponUmbrellaCanopyDamageableObject.h"

#include "hero/DamageInfo.h"
#include "hero/Hero.h"
#include "match/PlayerData.h"
#include "netcode/AuthoritySide.h"
#include "netcode/NetworkServer.h"
#include "paint/kinds/UmbrellaPaintWeapon.h"
#include "paint/weapons/WeaponTargets.h"

#include <cstdint>

namespace Vorn::Gameplay::Weapons {

WeaponUmbrellaCanopyDamageableObject&
WeaponUmbrellaCanopyDamageableObject::operator=(const WeaponUmbrellaCanopyDamageableObject& other) {
    // umbrellaWeapon is not copied; Awake looks it up among the component's own parents.
    PhysicsUtility::DamageableObject::operator=(other);
    return *this;
}

std::uint16_t WeaponUmbrellaCanopyDamageableObject::HealthAfter(std::uint16_t health, float damage) {
    // Negated so that a NaN damage also gives 0 and never reaches the integer cast. Past this
    // point damage is below health, so the subtraction cannot wrap: 500 hit by 50.9 leaves 450.
    if (!(damage < static_cast<float>(health))) {
        return 0;
    }
    // A negative hit takes nothing.
    const auto taken = damage > 0.0f ? static_cast<std::uint16_t>(damage) : std::uint16_t{0};
    return static_cast<std::uint16_t>(health - taken);
}

void WeaponUmbrellaCanopyDamageableObject::Awake() {
    if (!Netcode::AuthoritySide(*this)) {
        Engine::Object::Destroy(this);
        return;
    }
    PhysicsUtility::DamageableObject::Awake();
    umbrellaWeapon = GetComponentInParent<UmbrellaPaintWeapon>();
}

void WeaponUmbrellaCanopyDamageableObject::ReceiveDamage(const Character::DamageInfo& info) {
    UmbrellaPaintWeapon* umbrella = umbrellaWeapon.Get();
    if (umbrella == nullptr || !umbrella->IsReady()) {
        return;
    }
    // A hit without an aggressor skips the team test and still wears the canopy down.
    if (const Character::Hero* aggressor = info.aggressor.Get()) {
        const Character::Hero* owner = umbrella->Hero();
        const PlayerData* theirs = WeaponTargets::RecordOf(*aggressor);
        const PlayerData* ours = owner != nullptr ? WeaponTargets::RecordOf(*owner) : nullptr;
        // A hero without a record counts as team 0, so two such heroes are on one team and the hit
        // is dropped.
        const std::uint8_t theirTeam = theirs != nullptr ? theirs->TeamID() : 0;
        const std::uint8_t ourTeam = ours != nullptr ? ours->TeamID() : 0;
        if (theirTeam == ourTeam) {
            return;
        }
    }
    umbrella->SetCanopyHealth(HealthAfter(umbrella->CanopyHealth(), info.value));
}

} // namespace Vorn::Gameplay::Weapons
