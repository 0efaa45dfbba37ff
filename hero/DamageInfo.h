#pragma once
// One hit on a hero: who dealt it, its kind and flags, the part or object that struck, and its value in
// health points. Every hit goes through the victim's StatusHandler::AddDamage on the authority.

#include "engine/core/Ref.h"

#include <cstdint>

namespace Engine {
struct EnumTable;
}

namespace Vorn::PhysicsUtility {
class InteractableObject;
}

namespace Vorn::Character {

class Hero;

enum class DamageType : std::uint8_t {
    DeadlyCollider = 0,
    KnockOutCollider = 1,
    Headbutt = 2,
    LeftPunch = 3,
    RightPunch = 4,
    LeftKick = 5,
    RightKick = 6,
    ThrownObject = 20,
    AgeDecay = 30,
    Magic = 35,
    Fire = 38,
    Projectile = 40,
    PaintProjectile = 60,
    PaintMelee = 61,
};

enum class DamageFlags : std::uint8_t { None = 0, Critical = 2, PowerPunch = 4, Headshot = 32 };

constexpr DamageFlags operator|(DamageFlags a, DamageFlags b) {
    return static_cast<DamageFlags>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasFlag(DamageFlags set, DamageFlags flag) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(flag)) != 0;
}

/// What a mode does when a hero's hit points run out.
enum class HeroStatusAction : std::uint8_t { KnockOut = 0, Kill = 1, None = 2 };
const Engine::EnumTable& DescribeEnum(HeroStatusAction);

struct DamageInfo {
    /// Reads null once the aggressor is gone (a kill, a respawn): records of hits outlive their dealers.
    Engine::Ref<Hero> aggressor;
    DamageType damageType = DamageType::DeadlyCollider;
    DamageFlags damageFlags = DamageFlags::None;
    Engine::Ref<PhysicsUtility::InteractableObject> aggressorInteractable;
    float value = 0.0f;
    /// The squared speed at which striker and victim met, when the contact knew it (a contact is reported
    /// after the step that resolved it, when the solver has already slowed the two or made them move
    /// together); below 0 when not known.
    float impactSpeedSqr = -1.0f;

    DamageInfo() = default;
    /// A hit whose value the caller computed (Supers, weapons).
    DamageInfo(Hero* dealtBy, DamageType type, DamageFlags flags, float amount);

    /// The damage of a hero's own attack: the aggressor's attack value scaled by the kind of hit, with
    /// the aggressor's critical-hit countdown advanced once.
    static DamageInfo Create(Hero* aggressor, DamageType type, DamageFlags flags,
                             PhysicsUtility::InteractableObject* interactable);
};

} // namespace Vorn::Character
