/*
 * Flies one pooled banana and frees it again by deactivating its object. Init stores the scale
 * once, Shoot fixes the path and the time window, and LateUpdate places the banana every frame
 * until Finish. Progress runs on time, so a target that moves changes where the banana ends but
 * not when it arrives.
 */
#include "supers/spawning/BananagunProjectile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "hero/Constants.h"
#include "match/IMatchPresentation.h"
#include "match/ModeManagerBase.h"
#include "supers/spawning/Bananagun.h"
#include "supers/spawning/BananagunFX.h"

#include <algorithm>

namespace Vorn::Gameplay::Super {

const Engine::FieldTable& BananagunProjectile::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("scaleOverTime", &BananagunProjectile::scaleOverTime)
                                  .Field("ricochetSfx", &BananagunProjectile::ricochetSfx);
    return table;
}

float BananagunProjectile::LingerTime() {
    const ModeManagerBase* mode = ModeManagerBase::Inst();
    return mode != nullptr ? mode->Settings().slowMoTookDamage.sustainTime : 0.0f;
}

void BananagunProjectile::Init(BananagunFX& fx) {
    superFX = &fx;
    initialScale = transform()->localScale();
}

void BananagunProjectile::Shoot(const Engine::Vector3& startPosition, Engine::Transform& target) {
    startPos = startPosition;
    const Engine::Vector3 aim = target.position();
    const float distance = Engine::Vector3::Distance(startPos, aim);
    // Start and target at the same point give no direction; zero avoids the division and the ray
    // below is skipped.
    const Engine::Vector3 direction = distance > 0.0f ? (aim - startPos) / distance : Engine::Vector3::zero;
    const std::int32_t mask =
        Character::Constants::Layers::DynamicShifted() | Character::Constants::Layers::EnvironmentShifted();
    Engine::RaycastHit hit;
    // The ray stops at the target's distance, so an obstacle behind the target does not count.
    if (distance > 0.0f && Engine::Physics::Raycast(startPos, direction, hit, distance, mask)) {
        endPos = hit.point;
        endPosTarget = nullptr;
    } else {
        endPos = aim;
        endPosTarget = &target;
    }
    const BananagunFX* fx = superFX.Get();
    const Bananagun* gun = fx != nullptr ? fx->Super.Get() : nullptr;
    const float speed = gun != nullptr ? gun->Props.projectileSpeed : BananagunProperties{}.projectileSpeed;
    const float now = Engine::Time::time();
    // The window is path length over speed: 7.5 m at 15 m/s lasts 0.5 s.
    timeline = {now, now + Engine::Vector3::Distance(startPos, endPos) / speed};
    // The banana is placed before it is shown, otherwise it could appear where its last flight
    // ended.
    UpdateTransform(0.0f);
    gameObject()->SetActive(true);
}

void BananagunProjectile::UpdateTransform(float t) {
    const float progress = std::clamp(t, 0.0f, 1.0f);
    transform()->SetPosition(startPos + (endPos - startPos) * progress);
    // Within about 0.00001 m of the end there is no usable direction to look along, so the banana
    // keeps its last rotation.
    if ((endPos - transform()->position()).SqrMagnitude() > 1e-10f) {
        transform()->LookAt(endPos);
    }
    transform()->SetLocalScale(initialScale * scaleOverTime.Evaluate(t));
}

void BananagunProjectile::LateUpdate() {
    const float now = Engine::Time::time();
    const float t = Engine::Mathf::InverseLerp(timeline.min, timeline.max, now);
    if (const Engine::Transform* target = endPosTarget.Get()) {
        // During the linger t stays at 1, so the banana sticks to a moving head. If the target
        // disappears, the last end position remains.
        endPos = target->position();
    }
    UpdateTransform(t);
    if (now > timeline.max + LingerTime()) {
        Finish();
    }
}

void BananagunProjectile::Finish() {
    const BananagunFX* fx = superFX.Get();
    const bool blue = fx != nullptr && fx->UseBlueHits();
    IMatchPresentation::Get().PlayParticle(blue ? "blueHit" : "redHit", transform()->position());
    gameObject()->SetActive(false);
    // The values 0 to 29 pass, roughly 30 bursts in 100.
    if (Engine::Random::Range(0, 100) <= 29 && !ricochetSfx.IsEmpty()) {
        ricochetSfx.PlayRandom(endPos);
    }
}

} // namespace Vorn::Gameplay::Super
