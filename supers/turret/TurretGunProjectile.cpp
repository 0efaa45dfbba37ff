/*
 * Moves a turret's shot as a timed interpolation between two points. Either Fire overload sets the
 * start, the end and the transform to follow, if there is one; Launch then turns the distance into
 * a time span and activates the object. LateUpdate reads those fields each frame until the span
 * has run out. Init comes before Fire, because speed and hit colour are read from the turret.
 */
#include "supers/turret/TurretGunProjectile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "match/IMatchPresentation.h"
#include "supers/turret/TurretGunController.h"

namespace Vorn::Gameplay::Super {

const Engine::FieldTable& TurretGunProjectile::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("scaleOverTime", &TurretGunProjectile::scaleOverTime)
                                  .Field("fireSfx", &TurretGunProjectile::fireSfx);
    return table;
}

void TurretGunProjectile::Init(TurretGunController& gun) {
    manager = &gun;
}

void TurretGunProjectile::Fire(const Engine::Vector3& worldPosition, Engine::Transform& target) {
    startPos = worldPosition;
    endPosTarget = &target;
    endPos = target.position();
    Launch(Engine::Vector3::Distance(startPos, endPos));
}

void TurretGunProjectile::Fire(const Engine::Vector3& worldPosition,
                               const Engine::Vector3& directionNormalized) {
    startPos = worldPosition;
    // Clears the transform kept from an earlier launch; otherwise LateUpdate would pull the end
    // point back to it.
    endPosTarget = nullptr;
    float length = StraightRange;
    Engine::RaycastHit hit;
    if (Engine::Physics::Raycast(worldPosition, directionNormalized, hit, StraightRange,
                                 Engine::LayerMask::GetMask({"Environment"}))) {
        endPos = hit.point;
        length = hit.distance;
    } else {
        endPos = worldPosition + directionNormalized * StraightRange;
    }
    Launch(length);
}

void TurretGunProjectile::Launch(float length) {
    const float speed = manager ? manager->Props().projectileSpeed : TurretGunProperties{}.projectileSpeed;
    const float now = Engine::Time::time();
    // The duration is fixed here: 7.5 m at 15 m/s takes 0.5 s, and a target that moves later
    // changes the apparent speed, not the arrival time.
    timeline = {now, now + length / speed};
    transform()->SetPosition(startPos);
    gameObject()->SetActive(true);
    if (!fireSfx.IsEmpty()) {
        fireSfx.PlayRandom(startPos);
    }
}

void TurretGunProjectile::LateUpdate() {
    const float now = Engine::Time::time();
    const float t = Engine::Mathf::InverseLerp(timeline.min, timeline.max, now);
    // With no transform to follow, endPos keeps its last value and the flight still finishes
    // there.
    if (const Engine::Transform* target = endPosTarget.Get()) {
        endPos = target->position();
    }
    transform()->SetPosition(Engine::Vector3::Lerp(startPos, endPos, t));
    // Within 0.00001 m of the end (squared, 1e-10) there is no usable direction to look along, so
    // the last rotation stays.
    if ((endPos - transform()->position()).SqrMagnitude() > 1e-10f) {
        transform()->LookAt(endPos);
    }
    const float scale = scaleOverTime.Evaluate(t);
    transform()->SetLocalScale({scale, scale, scale});
    if (t > 0.999999f) {
        const bool blue = manager && manager->UseBlueColor;
        IMatchPresentation::Get().PlayParticle(blue ? "blueHit" : "redHit", transform()->position());
        gameObject()->SetActive(false);
    }
}

} // namespace Vorn::Gameplay::Super
