/*
 * Moves a hero through paint with two states, airborne and swimming, which share the manager's
 * OriginPos, Velocity, SurfaceNormal and list of three nearest grid points. A change of the
 * weapon's state runs SwimStart or SwimStop, and SwimStart enters the airborne state even when the
 * hero stands on the paint. On a frame of the swim, PaintSwim::OnUpdate reads the input, may
 * switch to airborne for a jump and then runs the current state. The state gets its surface from
 * CastNearestTriangle and skips the rest of its frame when that fails. SwimStop hands the last
 * Velocity back to the ragdoll.
 */
#include "paint/swim/PaintSwim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/tools/ToolsGeometry.h"
#include "hero/AimDriver.h"
#include "hero/BodyParts.h"
#include "hero/ControlState.h"
#include "hero/GrabAction.h"
#include "hero/HeadbuttAction.h"
#include "hero/Hero.h"
#include "hero/HeroTransformSyncher.h"
#include "hero/RigPreset.h"
#include "hero/StatusHandler.h"
#include "netcode/NetworkIdentity.h"
#include "netcode/NetworkServer.h"
#include "paint/grid/PaintGrid.h"
#include "paint/grid/PaintGridTools.h"
#include "paint/swim/PaintSwimExitOverride.h"
#include "paint/weapons/PaintWeapon.h"

#include <algorithm>
#include <cmath>

namespace Vorn::Gameplay::Weapons {

namespace {

using Engine::Quaternion;
using Engine::Vector3;

constexpr float EnterLockTime = 0.3f;
constexpr float FrameLockTime = 0.05f;
constexpr float BonesSyncDelay = 0.1f;
constexpr float ExitHeadbuttDelay = 0.2f;
constexpr float ExitLift = 0.6f;
constexpr float SteerDeadZone = 0.05f;
// Compared with a squared length, so the input must be longer than about 0.22 to count as moving.
constexpr float MovingSqr = 0.05f;
constexpr float NextJumpDelay = 0.1f;
constexpr float FirstJumpMaxTilt = 0.7853982f;
constexpr float LandDelayOfApex = 0.2f;
constexpr float PelvisFollow = 0.2f;
constexpr float SpeedEasing = 0.2f;
constexpr float TargetSpacingFactor = 1.2f;
constexpr float HalfSqrt2 = 0.7071068f;

// Multiplied onto the right of a look rotation, this lays the local up axis along the look
// direction.
const Quaternion& RotateX90() {
    static const Quaternion rotation = Quaternion::Euler(90.0f, 0.0f, 0.0f);
    return rotation;
}

// A vector too short to have a direction gives zero instead of a division by almost nothing.
Vector3 Normalised(const Vector3& v) {
    return v.Magnitude() > 1e-5f ? v / v.Magnitude() : Vector3::zero;
}

void ResetGrab(Character::Hero& hero) {
    if (hero.Movement.grabbing != nullptr) {
        hero.Movement.grabbing->Reset();
    }
}

/// The gravity scale that makes a rise from the surface last `timeToApex` and top out at `height`; the
/// caller checks that gravity and the time are not zero.
float RiseGravityScale(const SwimSettings::Jump& jump, float gravityY) {
    // With height 2, timeToApex 0.5 and gravityY -10 this is (-4 / 0.25) / -10 = 1.6, a pull of
    // 16. A take-off at 8 then stops after 0.5 and has climbed 2, before drag.
    return (-2.0f * jump.height / (jump.timeToApex * jump.timeToApex)) / gravityY;
}

Vector3 RawDirection(const Character::Hero& hero) {
    const Character::ControlState* control = hero.Movement.control;
    return control != nullptr ? control->rawDirection : Vector3::zero;
}

// Taking the later time means a short lock cannot cut a longer one: entering at 10 locks until
// 10.3, and the first frame's request for 10.05 leaves that as it is.
void Disable(Character::Hero& hero, float until) {
    hero.Movement.disableUntil = std::max(hero.Movement.disableUntil, until);
}

void DelayHeadbutt(Character::Hero& hero, float until) {
    if (hero.Movement.headbutting != nullptr) {
        hero.Movement.headbutting->delayUntil = std::max(hero.Movement.headbutting->delayUntil, until);
    }
}

void SetPhysicsParentActive(Character::Hero& hero, bool active) {
    if (Engine::Transform* parent = hero.Body.PhysicsParent.Get()) {
        parent->gameObject()->SetActive(active);
    }
}

} // namespace

// ---- states ----

Vector3 PaintSwimState::GetPoint(int idx) const {
    // idx is a place in KdIndices, whose entry is the index into the grid's own arrays. Call it
    // only after a cast has filled the list and set Grid.
    return Manager.Grid->Data
        .points[static_cast<std::size_t>(Manager.KdIndices[static_cast<std::size_t>(idx)])];
}

Vector3 PaintSwimState::GetNormal(int idx) const {
    return Manager.Grid->Data
        .normals[static_cast<std::size_t>(Manager.KdIndices[static_cast<std::size_t>(idx)])];
}

// The states renew this from OnUpdate. Both times lie just ahead of now, so the locks run out by
// themselves once the updates stop.
void PaintSwimState::LockHero(Character::Hero& hero) const {
    const float now = Engine::Time::time();
    Disable(hero, now + FrameLockTime);
    if (Character::HeroTransformSyncher* syncher = hero.Syncher()) {
        syncher->delaySyncBonesUntil = now + BonesSyncDelay;
    }
}

void PaintSwimState::ReportMissingPoints() const {
    if (!Manager.missingPointsLogged) {
        Manager.missingPointsLogged = true;
        Engine::Debug::LogError("Paint swim: fewer than three swimmable grid points near the swimmer; its "
                                "frames are skipped until it finds them");
    }
}

void PaintSwimState::PosePelvis(Character::Hero& hero, const Vector3& position, const Quaternion& rotation) {
    if (Engine::Transform* pelvis = hero.Body.Pelvis.trans.Get()) {
        pelvis->SetPositionAndRotation(position, rotation);
    }
    // The syncher has its own reference to the pelvis bone, so the pose is written there as well
    // as to the body part.
    if (Character::HeroTransformSyncher* syncher = hero.Syncher()) {
        if (Engine::Transform* bone = syncher->pelvis.Get()) {
            bone->SetPositionAndRotation(position, rotation);
        }
    }
}

void PaintSwimAirborne::OnStart() {
    Character::Hero* hero = Manager.SwimmingHero();
    const Engine::Transform* pelvis = hero != nullptr ? hero->Body.Pelvis.trans.Get() : nullptr;
    Manager.transform()->SetPositionAndRotation(
        Manager.OriginPos, pelvis != nullptr ? pelvis->rotation() : Manager.transform()->rotation());
    // Reaching the surface is what grants jumps; entering the swim in mid-air gives none until the
    // swimmer has landed. entering_ is true only while SwimStart sets this state, so a jump out of
    // the paint is judged by OriginPos alone.
    const bool onSurface = IsOnSurface() || (entering_ && FeetOnSurface());
    currentMaxJumpsCount = onSurface ? Manager.Settings().jump.maxCount : 0;
    collisionRadiusSqr = std::max(collisionRadiusSqr, GetMinCollisionRadiusSqr());
}

float PaintSwimAirborne::GetMinCollisionRadiusSqr() {
    if (Painting::PaintGrid::Spawned.empty()) {
        return DefaultCollisionRadiusSqr;
    }
    float spacing = 0.0f;
    for (const Painting::PaintGrid* grid : Painting::PaintGrid::Spawned) {
        spacing = std::max(spacing, grid->Data.spacing);
    }
    // On a square lattice, half a cell's diagonal is the farthest a spot on the surface can be
    // from its nearest point. A spacing of 0.6 gives about 0.424, and 0.18 squared. The coarsest
    // grid decides for all.
    const float radius = spacing * HalfSqrt2;
    return radius * radius;
}

bool PaintSwimAirborne::IsOnSurface() const {
    return IsOnSurface(Manager.OriginPos);
}

bool PaintSwimAirborne::IsOnSurface(const Vector3& position) const {
    Painting::PaintGrid* grid = nullptr;
    std::int32_t index = -1;
    if (!Painting::PaintGridTools::TryFindNearestPoint(position, grid, index)) {
        return false;
    }
    return (grid->GridToWorldPosition(index) - position).SqrMagnitude() <= collisionRadiusSqr;
}

bool PaintSwimAirborne::FeetOnSurface() const {
    const Character::Hero* hero = Manager.SwimmingHero();
    if (hero == nullptr) {
        return false;
    }
    for (const Character::BodyPart* foot : {&hero->Body.LeftFoot, &hero->Body.RightFoot}) {
        if (const Engine::Transform* trans = foot->trans.Get();
            trans != nullptr && IsOnSurface(trans->position())) {
            return true;
        }
    }
    return false;
}

// Decides only the switch from swimming to airborne. Further jumps in the air are counted and
// started by OnUpdate of this state.
bool PaintSwimAirborne::ShouldStart() const {
    const SwimSettings::Jump& jump = Manager.Settings().jump;
    Character::Hero* hero = Manager.SwimmingHero();
    if (jump.maxCount <= 0 || hero == nullptr || !hero->Input().Jump.JustDown()) {
        return false;
    }
    if (Manager.State() != &Manager.Swim() || Manager.Grid == nullptr) {
        return false;
    }
    const auto noJump = Manager.Grid->Data.tags.find(Painting::PaintTag::NoJump);
    if (noJump != Manager.Grid->Data.tags.end()) {
        // One tagged point among the current three is enough to forbid the jump.
        for (const std::int32_t index : Manager.KdIndices) {
            if (noJump->second.contains(index)) {
                return false;
            }
        }
    }
    const InkTerritory territory = Manager.GetCurrentTerritory();
    // Team 0 has the same value as an unpainted point, so GetCurrentTerritory would report bare
    // grid as its own paint. This keeps it from jumping there on the strength of the Ally entry.
    if (territory == InkTerritory::Ally && PaintSwim::TeamOf(*hero) == 0) {
        return false;
    }
    return std::find(jump.territories.begin(), jump.territories.end(), territory) != jump.territories.end();
}

// Just after take-off the body is still within the surface radius and would land again at once.
// With timeToApex 0.5, landing is held off for 0.1 after the latest jump; a fall without a recent
// jump may land as soon as it is near.
bool PaintSwimAirborne::ShouldStartSwimming() const {
    return Engine::Time::time() - lastJumpTime >= LandDelayOfApex * Manager.Settings().jump.timeToApex &&
           IsOnSurface();
}

// Velocity is settled first, from jump, steering, gravity and drag in that order, then OriginPos
// moves by it. The surface is looked up at the new position, so the landing check at the end sees
// this frame's place.
void PaintSwimAirborne::OnUpdate() {
    Character::Hero* hero = Manager.SwimmingHero();
    if (hero == nullptr) {
        return;
    }
    const SwimSettings::Jump& jump = Manager.Settings().jump;
    const float now = Engine::Time::time();
    const float dt = Engine::Time::deltaTime();
    const Vector3 gravity = Engine::Physics::gravity();
    LockHero(*hero);

    const auto& jumpButton = hero->Input().Jump;
    if (jumpButton.JustDown() && currentMaxJumpsCount > 0 && now > delayNextJumpUntil) {
        delayNextJumpUntil = now + NextJumpDelay;
        // The scale of the rise this jump starts, not the one left from the frame before (a fall's is
        // cutOffGravity times stronger and would send the jump that much higher).
        const float riseScale =
            gravity.y != 0.0f && jump.timeToApex != 0.0f ? RiseGravityScale(jump, gravity.y) : gravityScale;
        // v is the take-off speed less the vertical speed already there. With gravity -10, scale
        // 1.6 and height 2 the take-off speed is 8: falling at 3 gives 11, rising at 3 gives 5,
        // and a jump straight up ends at 8 both times.
        float v = std::sqrt(std::max(0.0f, -2.0f * gravity.y * riseScale * jump.height)) - Manager.Velocity.y;
        // A swimmer already rising faster than the take-off speed would get a negative v; zero
        // keeps the jump from slowing it.
        if (!(v > 0.0f || Manager.Velocity.y < 0.0f)) {
            v = 0.0f;
        }
        // The first jump after touching the surface leaves along it, but never flatter than 45 degrees.
        const Vector3 direction =
            currentMaxJumpsCount == jump.maxCount
                ? Vector3::RotateTowards(Manager.SurfaceNormal, Vector3::up, FirstJumpMaxTilt, 0.0f)
                : Vector3::up;
        // From a wall with normal (1, 0, 0) the direction is about (0.71, 0, 0.71) with the last
        // part upwards, so a v of 8 adds roughly 5.7 away from the wall and 5.7 up.
        Manager.Velocity += direction * v;
        --currentMaxJumpsCount;
        lastJumpTime = now;
    }

    const Vector3 steer = Normalised(RawDirection(*hero));
    const float accel = jump.controlAcceleration * dt;
    // Steering speeds an axis up to the target but does not brake a faster motion the same way.
    // With a target of 4, a velocity of 1 climbs towards 4 while 6 stays 6; steering the other way
    // moves 6 towards -4. Inside the dead zone the axis is left alone.
    auto steerAxis = [&](float d, float& velocity) {
        const float target = d * jump.controlMaxSpeed;
        if (d > SteerDeadZone) {
            velocity = Engine::Mathf::MoveTowards(velocity, std::max(velocity, target), accel);
        } else if (d < -SteerDeadZone) {
            velocity = Engine::Mathf::MoveTowards(velocity, std::min(velocity, target), accel);
        }
    };
    steerAxis(steer.x, Manager.Velocity.x);
    steerAxis(steer.z, Manager.Velocity.z);

    // Full height needs the button held while rising. Letting go, or starting to fall, multiplies
    // the pull by cutOffGravity, so a value above 1 makes a short press a lower jump.
    const float multiplier = Manager.Velocity.y > 0.0f && jumpButton.State() ? 1.0f : jump.cutOffGravity;
    if (gravity.y != 0.0f && jump.timeToApex != 0.0f) {
        gravityScale = multiplier * RiseGravityScale(jump, gravity.y);
    }
    Manager.Velocity += gravity * (gravityScale * dt);
    // Takes off a share of the velocity in proportion to the frame: at dt 0.02 it keeps 1 - 0.02 *
    // 0.25 = 0.995.
    Manager.Velocity -= Manager.Velocity * (dt * DragFactor);

    Manager.OriginPos += Manager.Velocity * dt;
    // The cast searches around OriginPos, so it has to follow the move. When it fails, body and
    // pelvis stay where they were, but OriginPos and Velocity keep their new values and the flight
    // goes on next frame.
    if (!Manager.CastNearestTriangle()) {
        ReportMissingPoints();
        return;
    }
    Engine::Transform* body = Manager.transform();
    body->SetPosition(Manager.OriginPos);
    // Below a speed of 0.1 the velocity gives no steady direction to look along, so the last
    // rotation is kept.
    if (Manager.Velocity.SqrMagnitude() > 0.01f) {
        body->SetRotation(Quaternion::LookRotation(Manager.Velocity) * RotateX90());
    }

    if (const Engine::Transform* pelvis = hero->Body.Pelvis.trans.Get()) {
        PosePelvis(*hero,
                   Vector3::MoveTowards(pelvis->position(), body->position(), std::abs(Manager.Velocity.y)),
                   Quaternion::Slerp(pelvis->rotation(), body->rotation(), PelvisFollow));
    }

    // Switching comes after the cast because PaintSwimSwim::OnStart reads the landing's territory
    // from the points just found. The swimming state gets its first update on the next frame.
    if (ShouldStartSwimming()) {
        Manager.SetState(&Manager.Swim());
    }
}

void PaintSwimSwim::SetTerritory(InkTerritory value) {
    // Staying in the same territory must not restart its time limit; only a change does.
    if (value != mTerritory) {
        mTerritory = value;
        OnTerritoryChanged();
    }
}

void PaintSwimSwim::OnStart() {
    // The landing's own territory: its time limit counts from the landing, not from the next frame.
    mTerritory = Manager.GetCurrentTerritory();
    // Called directly because SetTerritory does nothing when the value is unchanged, and landing
    // again in the same kind of paint has to start a new time limit.
    OnTerritoryChanged();
}

void PaintSwimSwim::OnTerritoryChanged() {
    const SwimSettings& all = Manager.Settings();
    territorySettings = mTerritory == InkTerritory::Ally        ? all.ally
                        : mTerritory == InkTerritory::Unpainted ? all.unpainted
                                                                : all.opponent;
    // A negative maxDuration means no limit. Otherwise a maxDuration of 3 entered at time 10
    // allows swimming until 13, counted anew whenever the territory changes.
    canSwimUntil = territorySettings.maxDuration < 0.0f
                       ? std::numeric_limits<float>::max()
                       : Engine::Time::time() + territorySettings.maxDuration;
}

void PaintSwimSwim::OnUpdate() {
    Character::Hero* hero = Manager.SwimmingHero();
    if (hero == nullptr) {
        return;
    }
    const float dt = Engine::Time::deltaTime();
    LockHero(*hero);

    const bool moving = RawDirection(*hero).SqrMagnitude() > MovingSqr;
    // A resting swimmer keeps the triangle and normal it has, which saves the query. An empty list
    // forces a cast even without input.
    if ((moving || Manager.KdIndices.empty()) && !Manager.CastNearestTriangle()) {
        ReportMissingPoints();
        return;
    }
    if (Manager.KdIndices.size() < 3 || Manager.Grid == nullptr) {
        ReportMissingPoints();
        return;
    }

    Painting::PaintGrid& grid = *Manager.Grid;
    // The grid stores its points in its own space, so the position goes into that space for the
    // triangle test and the result comes back to world space.
    const Vector3 local = grid.WorldToGridPosition(Manager.OriginPos);
    const Vector3 surface = grid.GridToWorldPosition(
        SharedUtility::Tools::ClosestPointOnTriangle(GetPoint(0), GetPoint(1), GetPoint(2), local));

    SetTerritory(Manager.GetCurrentTerritory());
    // Closes a fifth of the gap per update: from 0 towards 10 it goes 2, 3.6, 4.88. The speed is
    // not reset on landing, so it carries over a jump.
    speed += (territorySettings.speed - speed) * SpeedEasing;

    // Direction is applied as a heading on flat ground first, and the result is then tilted so
    // that up becomes the surface normal. This lets the same input steer on slopes and walls.
    const Quaternion rotation = Quaternion::FromToRotation(Vector3::up, Manager.SurfaceNormal) *
                                Quaternion::LookRotation(Manager.Direction);
    const Vector3 forward = rotation * Vector3::forward;
    // The target starts from the surface point, not from OriginPos, so moving towards it also
    // draws OriginPos back onto the surface. It lies a little over one spacing ahead, 0.6 for a
    // spacing of 0.5, which leads the next cast on to new points.
    const Vector3 target = surface + forward * (grid.Data.spacing * TargetSpacingFactor);
    if (moving) {
        Manager.OriginPos = Vector3::MoveTowards(Manager.OriginPos, target, speed * dt);
    }

    Engine::Transform* body = Manager.transform();
    // Velocity is the distance the body is about to cover over time, so it must be taken before
    // the body is placed. A jump adds to it and SwimStop passes it on. A frame with zero dt keeps
    // the old value.
    if (dt > 0.0f) {
        Manager.Velocity = (surface - body->position()) / dt;
    }
    body->SetPositionAndRotation(surface, rotation);

    if (const Engine::Transform* pelvis = hero->Body.Pelvis.trans.Get()) {
        PosePelvis(*hero, Vector3::Lerp(pelvis->position(), body->position(), PelvisFollow),
                   Quaternion::Slerp(pelvis->rotation(), body->rotation() * RotateX90(), PelvisFollow));
    }

    // Leaving the weapon state Swim is what ends the swim, through OnWeaponStateChange. This is
    // the last step, so nothing here poses the hero afterwards.
    if (Engine::Time::time() > canSwimUntil) {
        if (Weapon* owner = Manager.GetWeapon()) {
            owner->SetState(PaintWeapon::Active);
        }
    }
}

// ---- the filter ----

Painting::NodeFilterBase& PaintSwim::SwimKdNodeFilter::SetGrid(const Painting::PaintGrid* value) {
    KdNodeFilterNormalMaxAngle::SetGrid(value);
    // Falling back to the empty set first keeps the previous grid's points from being applied to a
    // grid without the tag. The pointer is borrowed from the grid's tag data and is not owned
    // here.
    NoSwimIndexes = &EmptyHashSet;
    if (value != nullptr) {
        const auto found = value->Data.tags.find(Painting::PaintTag::NoSwim);
        if (found != value->Data.tags.end()) {
            NoSwimIndexes = &found->second;
        }
    }
    return *this;
}

bool PaintSwim::SwimKdNodeFilter::IsNodeIncluded(std::int32_t nodeIdx) {
    return KdNodeFilterNormalMaxAngle::IsNodeIncluded(nodeIdx) && !NoSwimIndexes->contains(nodeIdx);
}

// ---- the component ----

PaintSwim::PaintSwim() {
    // The cast fills these lists again and again with three entries, so reserving once spares
    // allocations during the swim.
    KdIndices.reserve(ResultCapacity);
    KdDistances.reserve(ResultCapacity);
    gridIndices_.reserve(ResultCapacity);
    gridDistances_.reserve(ResultCapacity);
}

PaintSwim::~PaintSwim() = default;

// The states hold a reference to their own manager and cannot be assigned, so only the two
// designer fields are copied on top of the base.
PaintSwim& PaintSwim::operator=(const PaintSwim& other) {
    WeaponController::operator=(other);
    settings = other.settings;
    colliders = other.colliders;
    return *this;
}

const Engine::FieldTable& PaintSwim::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("settings", &PaintSwim::settings)
                                  .Field("colliders", &PaintSwim::colliders);
    return table;
}

// The object's own identity decides once it has a side, and one that is both server and client
// counts as authority. Before that, an active server in the process is the answer.
bool PaintSwim::OnAuthority() const {
    const Netcode::NetworkIdentity* identity = GetComponentInParent<Netcode::NetworkIdentity>();
    if (identity != nullptr && (identity->isServer() || identity->isClient())) {
        return identity->isServer();
    }
    return Netcode::NetworkServer::Active() != nullptr;
}

// The colliders belong to the swimming body, so they stay off until SwimStart turns them on.
void PaintSwim::Awake() {
    WeaponController::Awake();
    if (!OnAuthority()) {
        Destroy();
        return;
    }
    EnableColliders(false);
}

void PaintSwim::Start() {
    // A copy made before its side was known (a loopback client's) learns it once spawned.
    if (!OnAuthority()) {
        Destroy();
    }
}

void PaintSwim::OnReady() {
    WeaponController::OnReady();
    if (const Character::Hero* hero = SwimmingHero()) {
        rigPreset = &Character::RigPreset::Get(hero->heroId);
    }
}

Character::Hero* PaintSwim::SwimmingHero() const {
    Weapon* owner = GetWeapon();
    return owner != nullptr ? owner->Hero() : nullptr;
}

std::uint8_t PaintSwim::TeamOf(const Character::Hero& hero) {
    return Character::BodyParts::TeamOf(hero);
}

// The reference may be to the shared defaults, so a weapon without a provider still swims.
const SwimSettings& PaintSwim::Settings() const {
    static const SwimSettings defaults{};
    const PaintSwimSettingsProvider* provider = settings.Get();
    return provider != nullptr ? provider->Settings() : defaults;
}

// Setting the current state again does nothing, so it does not restart. OnStop still sees the old
// state in State(), while OnStart already sees the new one.
void PaintSwim::SetState(PaintSwimState* value) {
    if (value == m_State) {
        return;
    }
    if (m_State != nullptr) {
        m_State->OnStop();
    }
    m_State = value;
    if (m_State != nullptr) {
        m_State->OnStart();
    }
}

void PaintSwim::EnableColliders(bool enabled) {
    for (const Engine::Ref<Engine::Collider>& collider : colliders) {
        if (Engine::Collider* each = collider.Get()) {
            each->SetEnabled(enabled);
        }
    }
}

void PaintSwim::OnWeaponStateChange(std::uint16_t newState) {
    WeaponController::OnWeaponStateChange(newState);
    const Weapon* owner = GetWeapon();
    if (owner == nullptr || !OnAuthority()) {
        return;
    }
    if (newState == PaintWeapon::Swim) {
        // Both directions rest on the weapon's states: the new one starts the swim and PrevState
        // ends it, so PrevState must already be updated when this is called. Changes between other
        // states do nothing here.
        SwimStart();
    } else if (owner->PrevState() == PaintWeapon::Swim) {
        SwimStop();
    }
}

void PaintSwim::OnUpdate() {
    WeaponController::OnUpdate();
    Weapon* owner = GetWeapon();
    Character::Hero* hero = SwimmingHero();
    if (owner == nullptr || hero == nullptr || owner->State() != PaintWeapon::Swim) {
        return;
    }
    const Character::StatusHandler* status = hero->Status();
    // A hero who is no longer healthy is taken out of the swim before input or movement is
    // handled. If the weapon refuses Active, Idle is set outright.
    if (status != nullptr && status->GetHealthState() != Character::HealthState::Healthy) {
        if (owner->State() != PaintWeapon::Active && !owner->TrySetState(PaintWeapon::Active)) {
            owner->SetState(PaintWeapon::Idle);
        }
        return;
    }
    const Vector3 input = Normalised(RawDirection(*hero));
    // The input is normalised here but raw in PaintSwimSwim::OnUpdate. A push of 0.2 therefore
    // turns the swimmer, while its square of 0.04 is too small to move it. Without input the last
    // Direction stays.
    if (input.SqrMagnitude() > MovingSqr) {
        Direction = input;
    }
    // The switch grants the jumps, and the airborne update just below reads the same button press
    // and spends one of them, so the jump starts in this frame.
    if (airborne_.ShouldStart()) {
        SetState(&airborne_);
    }
    if (m_State != nullptr) {
        m_State->OnUpdate();
    }
}

void PaintSwim::SwimStart() {
    Character::Hero* hero = SwimmingHero();
    if (hero == nullptr) {
        return;
    }
    const float now = Engine::Time::time();
    missingPointsLogged = false;
    Character::BodyParts& body = hero->Body;
    // Position, velocity and heading are read while the ragdoll still has them, before its parent
    // is switched off and the pelvis made kinematic.
    if (const Engine::Transform* pelvis = body.Pelvis.trans.Get()) {
        OriginPos = pelvis->position();
    }
    if (const Engine::Rigidbody* rigid = body.Pelvis.rigid.Get()) {
        Velocity = rigid->velocity();
    }
    if (const Engine::Transform* breast = body.Breast.trans.Get()) {
        Direction = breast->forward();
        Direction.y = 0.0f;
    }

    SetPhysicsParentActive(*hero, false);
    if (Engine::Rigidbody* rigid = body.Pelvis.rigid.Get()) {
        rigid->SetIsKinematic(true);
    }
    ResetGrab(*hero);

    Disable(*hero, now + EnterLockTime);
    DelayHeadbutt(*hero, now + EnterLockTime);
    Character::HeroTransformSyncher* syncher = hero->Syncher();
    if (syncher != nullptr) {
        syncher->delaySyncBonesUntil = now + BonesSyncDelay;
    }

    if (Character::AimDriver* aim = hero->Targeting.Get()) {
        aim->SetTarget(nullptr);
    }
    if (rigPreset != nullptr && syncher != nullptr) {
        rigPreset->Apply(*syncher);
    }

    // The cast filters points by the last SurfaceNormal, so a swim must not begin with the wall
    // its predecessor ended on. Empty lists make the territory read as unpainted until the first
    // cast.
    SurfaceNormal = Vector3::up;
    KdIndices.clear();
    KdDistances.clear();

    const std::int32_t group = hero->transform()->GetInstanceID();
    // Heroes holding a part of this one let go, found by the group id of the grabbed target. The
    // loop runs over a copy, so a change to Spawned during a reset cannot disturb it.
    for (Character::Hero* other : std::vector<Character::Hero*>(Character::Hero::Spawned)) {
        const Character::GrabAction* grab = other != nullptr ? other->Movement.grabbing : nullptr;
        if (grab != nullptr && grab->grabTarget != nullptr && grab->grabTarget->groupId == group) {
            ResetGrab(*other);
        }
    }
    for (Character::BodyPart* part : body.All) {
        Engine::Rigidbody* rigid = part != nullptr ? part->rigid.Get() : nullptr;
        if (rigid != nullptr && !rigid->isKinematic()) {
            rigid->SetVelocity(Vector3::zero);
            rigid->SetAngularVelocity(Vector3::zero);
        }
    }

    EnableColliders(true);
    // Raised just for OnStart, which then also accepts feet near the surface as contact.
    airborne_.entering_ = true;
    SetState(&airborne_);
    airborne_.entering_ = false;
}

void PaintSwim::SwimStop() {
    Character::Hero* hero = SwimmingHero();
    if (hero == nullptr) {
        SetState(nullptr);
        return;
    }
    const float now = Engine::Time::time();
    Character::BodyParts& body = hero->Body;
    // The ragdoll stays inactive while the pelvis is moved, the rig preset applied and velocities
    // set, and is switched on once all of that is in place.
    SetPhysicsParentActive(*hero, false);

    if (Engine::Transform* pelvis = body.Pelvis.trans.Get()) {
        const Vector3 at = pelvis->position();
        Vector3 exit;
        if (!PaintSwimExitOverride::TryOverride(at, exit)) {
            // Without an override the hero leaves 0.6 along the surface normal: a floor at height
            // 1 puts the pelvis at 1.6, while a wall pushes it sideways.
            exit = at + Normalised(SurfaceNormal) * ExitLift;
        }
        pelvis->SetPosition(exit);
    }
    // This has to come before the loop over the parts, which skips kinematic bodies and would
    // leave the pelvis without the swim's velocity.
    if (Engine::Rigidbody* rigid = body.Pelvis.rigid.Get()) {
        rigid->SetIsKinematic(false);
    }
    if (Character::HeroTransformSyncher* syncher = hero->Syncher()) {
        syncher->delaySyncBonesUntil = 0.0f;
    }
    DelayHeadbutt(*hero, now + ExitHeadbuttDelay);

    if (rigPreset != nullptr) {
        rigPreset->Apply(body);
    }
    KdIndices.clear();
    KdDistances.clear();
    for (Character::BodyPart* part : body.All) {
        Engine::Rigidbody* rigid = part != nullptr ? part->rigid.Get() : nullptr;
        if (rigid != nullptr && !rigid->isKinematic()) {
            // Giving the parts one common velocity and no spin lets the ragdoll leave the paint as
            // a whole.
            rigid->SetVelocity(Velocity);
            rigid->SetAngularVelocity(Vector3::zero);
        }
    }

    SetPhysicsParentActive(*hero, true);
    EnableColliders(false);
    SetState(nullptr);
}

bool PaintSwim::CastNearestTriangle() {
    KdIndices.clear();
    KdDistances.clear();
    const auto& grids = Painting::PaintGrid::Spawned;
    // After a failed cast Grid can still be the first grid while the lists are empty, so a set
    // Grid does not prove that there is a triangle.
    Grid = grids.empty() ? nullptr : grids.front();
    // Only a grid's complete triple competes: a grid with fewer admissible points would leave a list
    // mixing two grids' indices.
    for (Painting::PaintGrid* grid : grids) {
        // SurfaceNormal changes only after the loop, so all grids are judged by the normal from
        // before this cast.
        SwimNodeFilter.worldNormal = SurfaceNormal;
        SwimNodeFilter.SetGrid(grid);
        gridIndices_.clear();
        gridDistances_.clear();
        Query.KNearestWithFilter(grid->KdTree, grid->WorldToGridPosition(OriginPos), 3, SwimNodeFilter,
                                 gridIndices_, &gridDistances_);
        if (gridIndices_.size() != 3 || gridDistances_.size() != 3) {
            continue;
        }
        // The nearest stands last; a tie goes to the later grid.
        if (!KdIndices.empty() && KdDistances.back() < gridDistances_.back()) {
            // A held distance of 0.09 stands against 0.16 and gives way to 0.04 or to another
            // 0.09.
            continue;
        }
        KdIndices.assign(gridIndices_.begin(), gridIndices_.end());
        KdDistances.assign(gridDistances_.begin(), gridDistances_.end());
        Grid = grid;
    }
    if (KdIndices.size() != 3) {
        KdIndices.clear();
        KdDistances.clear();
        return false;
    }
    Vector3 mean;
    for (int i = 0; i < 3; ++i) {
        mean += Grid->Data.normals[static_cast<std::size_t>(KdIndices[static_cast<std::size_t>(i)])];
    }
    // Averaging the three normals softens the change of tilt as one point of the triangle is
    // replaced. If they cancel out, the normal becomes zero.
    SurfaceNormal = Normalised(Grid->GridToWorldNormal(mean / 3.0f));
    return true;
}

InkTerritory PaintSwim::GetCurrentTerritory() const {
    const Character::Hero* hero = SwimmingHero();
    if (KdIndices.empty() || Grid == nullptr || hero == nullptr) {
        return InkTerritory::Unpainted;
    }
    const std::uint8_t team = TeamOf(*hero);
    bool allPainted = true;
    // For team 2, the values 2, 0, 3 are Ally because one own point is enough, 1, 3, 1 are
    // Opponent, and 1, 0, 3 are Unpainted because one point is bare.
    for (const std::int32_t index : KdIndices) {
        const std::uint8_t value = Grid->teamValues[static_cast<std::size_t>(index)];
        if (value == team) {
            return InkTerritory::Ally;
        }
        allPainted = allPainted && value != 0;
    }
    return allPainted ? InkTerritory::Opponent : InkTerritory::Unpainted;
}

} // namespace Vorn::Gameplay::Weapons
