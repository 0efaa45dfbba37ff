#pragma once
// What a paint bot reads of the paint mode: the paint weapon its hero carries (state, ink, bot settings
// and the parts it aims with) and the live paint grids with their nearest-point and radius queries. The
// paint mode implements these views and installs the hooks of PaintBotViews at start-up; without them a
// bot sees no weapon and no grid. Main thread.

#include "bots/PaintAiSettings.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Component;
}

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay {

/// The flight of a weapon's projectiles, as the aim lead needs it.
struct BotBulletFlight {
    float velocity = 100.0f;
    float gravity = -9.81f;
    float drag = 0.0f;
};

/// The shooting status the weapon sends next.
class IBotAimStatus {
public:
    virtual ~IBotAimStatus() = default;
    /// Writes the aim point into the outgoing status message.
    virtual void SetAimPosition(const Engine::Vector3& position) = 0;
};

/// A bot's aim of a shooting weapon, asked by the weapon's aim synchroniser each time it aims.
class IBotShooterAim {
public:
    virtual ~IBotShooterAim() = default;
    virtual void UpdateAim(const BotBulletFlight& bullet, IBotAimStatus& status) = 0;
};

class IBotPaintWeapon {
public:
    static constexpr std::uint16_t Idle = 0;
    static constexpr std::uint16_t Active = 1;
    static constexpr std::uint16_t Swim = 2;

    virtual ~IBotPaintWeapon() = default;
    /// False once the weapon object is gone; every other answer is then a default.
    virtual bool Alive() const = 0;
    virtual std::uint16_t State() const = 0;
    virtual std::uint16_t PrevState() const = 0;
    /// A direct change, no guard.
    virtual void SetState(std::uint16_t state) = 0;
    /// The request form: refused within the weapon's guard time.
    virtual bool TrySetState(std::uint16_t state) = 0;
    /// 0..100.
    virtual float Ink() const = 0;
    /// The weapon's bot settings (its bot settings provider's); null without a provider.
    virtual const Weapons::AiSettings* Settings() const = 0;
    /// Shooting weapons: makes `aim` the aim controller of the weapon's aim synchroniser, and zeroes the
    /// rotation offset of the hero's rigid aim part; false (nothing changed) without a synchroniser.
    virtual bool InstallShooterAim(std::shared_ptr<IBotShooterAim> aim) = 0;
    /// Whether the weapon rolls (has roller physics).
    virtual bool HasRollerPhysics() const = 0;
    /// Where the hero's projectiles leave, and their direction without spread.
    virtual Engine::Vector3 ProjectileOrigin() const = 0;
    virtual Engine::Vector3 ProjectileDirection() const = 0;
};

/// One live paint grid.
class IBotPaintGrid {
public:
    virtual ~IBotPaintGrid() = default;
    /// The bounds of the grid's points, in grid space.
    virtual Engine::Vector3 MinPos() const = 0;
    virtual Engine::Vector3 MaxPos() const = 0;
    virtual Engine::Vector3 WorldToGridPosition(const Engine::Vector3& position) const = 0;
    virtual Engine::Vector3 GridToWorldPosition(std::int32_t index) const = 0;
    /// The team whose paint covers the point; 0 unpainted.
    virtual std::uint8_t TeamValue(std::int32_t index) const = 0;
};

/// Which points a nearest-point query may return; every part set must admit the point.
struct BotPointFilter {
    enum class TeamTest : std::uint8_t { Any, Equal, NotEqual };
    TeamTest team = TeamTest::Any;
    std::uint8_t teamId = 0;
    /// Squared distance from the query point the point must lie strictly beyond; none when negative.
    float minDistanceSqr = -1.0f;
    /// When set, the point's normal must lie within `maxAngle` degrees of `worldNormal`.
    bool limitNormal = false;
    Engine::Vector3 worldNormal;
    float maxAngle = 180.0f;
};

/// A k-d query of one asker: reuses its buffers, serves one call at a time. Positions in grid space;
/// results are appended.
class IBotGridQuery {
public:
    virtual ~IBotGridQuery() = default;
    virtual void NearestWithFilter(const IBotPaintGrid& grid, const Engine::Vector3& gridPosition,
                                   const BotPointFilter& filter, std::vector<std::int32_t>& results) = 0;
    virtual void Radius(const IBotPaintGrid& grid, const Engine::Vector3& gridPosition, float radius,
                        std::vector<std::int32_t>& results) = 0;
};

/// The hooks the paint mode fills; tests put stand-ins in.
struct PaintBotViews {
    /// The paint weapon component the hero carries now, or null.
    static inline std::function<Engine::Component*(Character::Hero&)> FindWeapon;
    /// The view of a weapon FindWeapon gave.
    static inline std::function<std::shared_ptr<IBotPaintWeapon>(Engine::Component&)> ViewOf;
    /// Calls the visitor with every live grid, in registry order.
    static inline std::function<void(const std::function<void(const IBotPaintGrid&)>&)> ForEachGrid;
    /// A query with room for `capacity` queued nodes.
    static inline std::function<std::unique_ptr<IBotGridQuery>(int capacity)> CreateQuery;

    static void Reset() {
        FindWeapon = {};
        ViewOf = {};
        ForEachGrid = {};
        CreateQuery = {};
    }
};

} // namespace Vorn::Gameplay
