/*
 * Turns a projectile's launch and hits into painted ground segments. The launch stores a ground
 * point for the projectile, each accepted hit paints from the stored point to a new one and stores
 * that instead, and the projectile's end drops the entry. The ink available can shorten a segment
 * before it reaches the grid and the visible surfaces.
 */
#include "paint/weapons/WeaponProjectileGroundTrailPainter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/math/Quaternion.h"
#include "engine/paintkit/PaintTool.h"
#include "engine/physics/Physics.h"
#include "hero/Hero.h"
#include "hero/TeamGraphics.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "netcode/NetworkServer.h"
#include "paint/grid/PaintGridManager.h"
#include "paint/weapons/PaintWeapon.h"
#include "paint/weapons/Projectile.h"
#include "paint/weapons/WeaponTargets.h"

#include <algorithm>
#include <limits>

namespace Vorn::Gameplay::Weapons {

using Engine::Vector3;

const Engine::FieldTable& WeaponProjectileGroundTrailPainter::DesignerFields() {
    static const auto table =
        Engine::FieldTable(&PaintWeaponSettingsProvider<ProjectileGroundTrailSettings>::DesignerFields())
            .Field("bulletSettings", &WeaponProjectileGroundTrailPainter::bulletSettings)
            .Field("talPaintSphereResource", &WeaponProjectileGroundTrailPainter::talPaintSphereResource);
    return table;
}

// Copies the designer fields only. Stored ground points, the sphere copy and the resolved weapon
// and player belong to each instance, which fills them itself.
WeaponProjectileGroundTrailPainter&
WeaponProjectileGroundTrailPainter::operator=(const WeaponProjectileGroundTrailPainter& other) {
    PaintWeaponSettingsProvider<ProjectileGroundTrailSettings>::operator=(other);
    bulletSettings = other.bulletSettings;
    talPaintSphereResource = other.talPaintSphereResource;
    return *this;
}

void WeaponProjectileGroundTrailPainter::Awake() {
    PaintWeaponSettingsProvider<ProjectileGroundTrailSettings>::Awake();
    // Resolved before the headless return, because a headless server also charges ink for the
    // trail.
    paintWeapon = GetComponentInParent<PaintWeapon>();
    if (Netcode::NetworkServer::IsHeadless()) {
        return;
    }
    if (Engine::PaintSphere* original = talPaintSphereResource.Value()) {
        // Each painter gets its own sphere under its transform, so setting the colour and radius
        // doesn't alter the shared original. On a headless server the reference stays empty and
        // surface painting is skipped.
        Engine::GameObject* copy = Engine::Instantiate(original->gameObject(), transform());
        talPaintSphere = copy->GetComponent<Engine::PaintSphere>();
    }
}

void WeaponProjectileGroundTrailPainter::OnReady() {
    PaintWeaponSettingsProvider<ProjectileGroundTrailSettings>::OnReady();
    playerData = WeaponTargets::OwnerRecord(weapon.Get());
    const Character::Hero* hero = weapon ? weapon->Hero() : nullptr;
    if (Engine::PaintSphere* sphere = talPaintSphere.Get(); sphere != nullptr && hero != nullptr) {
        sphere->SetColor(Character::TeamGraphics::ColorReference{"paint"}.Get(WeaponTargets::TeamOf(*hero)));
    }
}

Vector3 WeaponProjectileGroundTrailPainter::GroundPoint(const Vector3& position) const {
    // The ray uses the bullet's own layer mask and trigger rule, or default bullet settings when
    // no provider is assigned.
    const BulletSettings bullet = bulletSettings != nullptr ? bulletSettings->Settings() : BulletSettings{};
    const float reach = Settings().maxGroundHeight;
    Engine::RaycastHit hit;
    if (Engine::Physics::Raycast(position, Vector3{0.0f, -1.0f, 0.0f}, hit, reach, bullet.layerMask.value,
                                 bullet.queryTrigger)) {
        return hit.point;
    }
    return position + Vector3{0.0f, reach, 0.0f};
}

void WeaponProjectileGroundTrailPainter::OnProjectileStart(Projectile& projectile) {
    GroundPoints[&projectile] = GroundPoint(projectile.Position());
}

void WeaponProjectileGroundTrailPainter::OnProjectileEnd(Projectile& projectile) {
    // The map is keyed by the projectile's address, so the entry must go before another projectile
    // can appear at that address.
    GroundPoints.erase(&projectile);
}

void WeaponProjectileGroundTrailPainter::OnProjectileHit(Projectile& projectile, Engine::RaycastHit hit) {
    const auto entry = GroundPoints.find(&projectile);
    const ModeManagerBase* mode = ModeManagerBase::Inst();
    if (entry == GroundPoints.end() || mode == nullptr || mode->GetMatchStatus() != MatchStatus::Active) {
        return;
    }
    // A normal of almost zero length has no angle to measure and counts as ground. A surface
    // tilted 30 degrees ends the segment at the hit itself; a wall at 90 degrees ends it at the
    // ground point below, raised by 0.1.
    const bool flat =
        hit.normal.SqrMagnitude() < 1e-10f || Vector3::Angle(hit.normal, Vector3::up) < MaxGroundAngle;
    const Vector3 end = flat ? hit.point : GroundPoint(hit.point) + Vector3{0.0f, 0.1f, 0.0f};
    Paint(entry->second, end);
}

void WeaponProjectileGroundTrailPainter::Paint(Vector3& stored, const Vector3& end) {
    const ProjectileGroundTrailSettings& tuning = Settings();
    // The old point is copied first because `stored` refers to the map entry. The entry moves to
    // `end` before any early return, so the next segment starts from this hit even if this one is
    // too short or runs out of ink.
    const Vector3 start = stored;
    stored = end;
    Vector3 segment = end - start;
    float length = segment.Magnitude();
    PaintWeapon* ink = paintWeapon.Get();
    const bool costs = tuning.inkConsumptionPerTrailMeter > std::numeric_limits<float>::min();
    if (costs) {
        // With 3 ink at 2 per metre, 1.5 m is affordable, so a 4 m segment is scaled by 0.375 and
        // uses up the ink. A cost without a paint weapon affords nothing.
        const float affordable = ink != nullptr ? ink->Ink() / tuning.inkConsumptionPerTrailMeter : 0.0f;
        if (length > affordable) {
            segment = length > 0.0f ? segment * (affordable / length) : segment;
            length = affordable;
        }
    }
    // Tested after the ink limit and before charging: with ink for only 0.4 m, nothing is painted
    // and no ink is spent.
    if (length < MinSegment) {
        return;
    }
    const Vector3 last = start + segment;
    if (costs && ink != nullptr) {
        ink->SetInk(std::max(0.0f, ink->Ink() - length * tuning.inkConsumptionPerTrailMeter));
    }
    if (const PlayerData* painter = playerData.Get();
        painter != nullptr && Painting::PaintGridManager::HasInstanceCheck()) {
        float area = 0.0f;
        Painting::PaintGridManager::Inst()->PaintCapsule(*painter, start, last, tuning.radius, area);
    }
    if (Engine::PaintSphere* sphere = talPaintSphere.Get()) {
        sphere->SetRadius(tuning.radius);
        // The minimum length above guarantees that the segment has a direction to build the
        // rotation from.
        sphere->HandleHitLine(false, 0, 1.0f, 0, start, last, Engine::Quaternion::LookRotation(segment));
    }
}

} // namespace Vorn::Gameplay::Weapons
