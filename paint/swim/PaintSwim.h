#pragma once
// A paint weapon's swimming: while the weapon is in the state Swim the hero's ragdoll leaves the
// simulation and a small body on this component's object glides along the paint grids, keeping to the
// triangle of the three nearest admissible points, fast in its own team's paint, and can jump out of the
// surface and dive back in. The pelvis follows the body, so the hero's pose replication shows it on every
// machine. Authority only: elsewhere the component removes itself. Main thread, in the weapon's frame.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "paint/grid/KDQuery.h"
#include "paint/grid/NodeFilters.h"
#include "paint/swim/PaintSwimSettingsProvider.h"
#include "paint/weapons/ISwimmerTerritory.h"
#include "paint/weapons/InkTerritory.h"
#include "paint/weapons/SwimSettings.h"
#include "paint/weapons/WeaponController.h"

#include <cstdint>
#include <limits>
#include <set>
#include <vector>

namespace Engine {
class Collider;
class Transform;
} // namespace Engine

namespace Vorn::Character {
class Hero;
class RigPreset;
} // namespace Vorn::Character

namespace Vorn::Gameplay::Painting {
class PaintGrid;
}

namespace Vorn::Gameplay::Weapons {

class PaintSwim;

/// The two ways of being in paint; the manager's current one gets its frame.
class PaintSwimState {
public:
    explicit PaintSwimState(PaintSwim& manager) : Manager(manager) {}
    virtual ~PaintSwimState() = default;
    PaintSwimState(const PaintSwimState&) = delete;
    PaintSwimState& operator=(const PaintSwimState&) = delete;

    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnStop() {}
    /// Grid-space position and normal of the current point at position idx of the manager's list.
    virtual Engine::Vector3 GetPoint(int idx) const;
    virtual Engine::Vector3 GetNormal(int idx) const;

    PaintSwim& Manager;

protected:
    /// Holds the ragdoll still and the bones unsynchronised for a little longer.
    void LockHero(Character::Hero& hero) const;
    /// The swimmer found no complete triangle: the rest of the frame is skipped, logged once per swim.
    void ReportMissingPoints() const;
    /// Moves the hero's pelvis (and its synchronised bone) to the pose.
    static void PosePelvis(Character::Hero& hero, const Engine::Vector3& position,
                           const Engine::Quaternion& rotation);
};

class PaintSwimAirborne : public PaintSwimState {
public:
    static constexpr float DefaultCollisionRadiusSqr = 0.18000002f;
    static constexpr float DragFactor = 0.25f;

    using PaintSwimState::PaintSwimState;

    void OnStart() override;
    void OnUpdate() override;

    /// A jump out of the surface starts now.
    bool ShouldStart() const;
    /// Near the surface: the nearest grid point of any grid lies within collisionRadiusSqr of the body.
    bool IsOnSurface() const;
    bool IsOnSurface(const Engine::Vector3& position) const;
    static float GetMinCollisionRadiusSqr();

    int currentMaxJumpsCount = 0;
    float lastJumpTime = 0.0f;
    float gravityScale = 1.0f;
    /// Only ever grows.
    float collisionRadiusSqr = DefaultCollisionRadiusSqr;
    float delayNextJumpUntil = 0.0f;

private:
    friend class PaintSwim;
    bool ShouldStartSwimming() const;
    /// A standing hero's pelvis is higher above the ground than the surface radius: entering the swim,
    /// its feet count too.
    bool FeetOnSurface() const;

    bool entering_ = false;
};

class PaintSwimSwim : public PaintSwimState {
public:
    using PaintSwimState::PaintSwimState;

    void OnStart() override;
    void OnUpdate() override;

    InkTerritory Territory() const { return mTerritory; }
    void SetTerritory(InkTerritory value);

    float speed = 0.0f;
    SwimSettings::Territory territorySettings;
    float canSwimUntil = std::numeric_limits<float>::max();

private:
    void OnTerritoryChanged();

    InkTerritory mTerritory = InkTerritory::Unpainted;
};

class PaintSwim : public WeaponController, public ISwimmerTerritory {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.PaintSwim")
public:
    static constexpr int SwimOrder = -3;
    static constexpr float MaxAngle = 130.0f;
    static constexpr std::size_t ResultCapacity = 6;

    /// The normal filter with the grid's NoSwim points left out.
    class SwimKdNodeFilter : public Painting::KdNodeFilterNormalMaxAngle {
    public:
        /// Shared by every grid without NoSwim points.
        static inline const std::set<std::int32_t> EmptyHashSet{};

        SwimKdNodeFilter() { maxAngle = MaxAngle; }
        Painting::NodeFilterBase& SetGrid(const Painting::PaintGrid* value) override;
        bool IsNodeIncluded(std::int32_t nodeIdx) override;

        const std::set<std::int32_t>* NoSwimIndexes = &EmptyHashSet;
    };

    PaintSwim();
    ~PaintSwim() override;
    /// A copy takes the designer's references; its states, query and lists are its own.
    PaintSwim& operator=(const PaintSwim& other);
    static const Engine::FieldTable& DesignerFields();

    int Order() const override { return SwimOrder; }
    void OnReady() override;
    void OnUpdate() override;
    void OnWeaponStateChange(std::uint16_t newState) override;

    virtual void SwimStart();
    virtual void SwimStop();
    /// The three nearest admissible points over every grid into KdIndices and Grid, and the surface
    /// normal from them; false, with the lists empty, when no grid has three.
    virtual bool CastNearestTriangle();

    /// Own paint under any current point, else another team's under all three, else unpainted.
    InkTerritory GetCurrentTerritory() const;
    /// For the ink refill: the paint the swimmer last swam in, and whether it is out of it in a jump.
    InkTerritory Territory() const override { return swim_.Territory(); }
    bool IsAirborne() const override { return m_State == &airborne_; }
    /// The provider's record, else the record's defaults.
    const SwimSettings& Settings() const;
    /// Null when not swimming.
    PaintSwimState* State() const { return m_State; }
    void SetState(PaintSwimState* value);
    PaintSwimAirborne& Airborne() { return airborne_; }
    const PaintSwimAirborne& Airborne() const { return airborne_; }
    PaintSwimSwim& Swim() { return swim_; }
    const PaintSwimSwim& Swim() const { return swim_; }
    /// The weapon's hero, when the weapon has one.
    Character::Hero* SwimmingHero() const;
    static std::uint8_t TeamOf(const Character::Hero& hero);

    // Designer-set.
    Engine::Ref<PaintSwimSettingsProvider> settings;
    std::vector<Engine::Ref<Engine::Collider>> colliders;

    const Character::RigPreset* rigPreset = nullptr;
    Engine::Vector3 Direction{0.0f, 0.0f, 1.0f};
    Engine::Vector3 OriginPos;
    Engine::Ref<Painting::PaintGrid> Grid;
    Painting::KDQuery Query{2048};
    std::vector<std::int32_t> KdIndices;
    std::vector<float> KdDistances;
    SwimKdNodeFilter SwimNodeFilter;
    Engine::Vector3 SurfaceNormal{0.0f, 1.0f, 0.0f};
    Engine::Vector3 Velocity;
    /// Set once a swim has reported a frame without three points.
    bool missingPointsLogged = false;

protected:
    void Awake() override;
    void Start() override;

private:
    bool OnAuthority() const;
    void EnableColliders(bool enabled);

    PaintSwimState* m_State = nullptr;
    PaintSwimAirborne airborne_{*this};
    PaintSwimSwim swim_{*this};
    // One grid's query result before it is compared with the best so far.
    std::vector<std::int32_t> gridIndices_;
    std::vector<float> gridDistances_;
};

} // namespace Vorn::Gameplay::Weapons
