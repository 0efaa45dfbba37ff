/*
 * Places a marker on one hit of the predicted path each time the trajectory is drawn. OnUpdate
 * advances the spin whether or not the marker is visible, and RenderTrajectory uses the sum so
 * far. Visibility is split: a drawing shows or hides the renderer by whether the hit exists, while
 * a state change can only hide it.
 */
#include "paint/presentation/feedback/WeaponTrajectoryHitRenderer.h"

#include "engine/core/Time.h"
#include "paint/weapons/ProjectileListeners.h"
#include "paint/weapons/Weapon.h"
#include "paint/weapons/WeaponTrajectory.h"

#include <typeinfo>

namespace Vorn::Gameplay::Weapons {

const Engine::FieldTable& WeaponTrajectoryHitRenderer::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("hitIndex", &WeaponTrajectoryHitRenderer::hitIndex)
                                  .Field("positionOffset", &WeaponTrajectoryHitRenderer::positionOffset)
                                  .Field("rotationOffset", &WeaponTrajectoryHitRenderer::rotationOffset)
                                  .Field("constantRotation", &WeaponTrajectoryHitRenderer::constantRotation);
    return table;
}

// The accumulated spin and the cached transform and renderer are not copied; they belong to the
// instance.
WeaponTrajectoryHitRenderer&
WeaponTrajectoryHitRenderer::operator=(const WeaponTrajectoryHitRenderer& other) {
    WeaponTrajectoryRenderer::operator=(other);
    hitIndex = other.hitIndex;
    positionOffset = other.positionOffset;
    rotationOffset = other.rotationOffset;
    constantRotation = other.constantRotation;
    return *this;
}

void WeaponTrajectoryHitRenderer::OnCreate() {
    trans = transform();
    rend = GetComponent<Engine::Renderer>();
}

void WeaponTrajectoryHitRenderer::OnUpdate() {
    // constantRotation is a rate per unit of time: a y of 90 with a frame time of 0.02 adds 1.8.
    rotateValue += constantRotation * Engine::Time::deltaTime();
}

void WeaponTrajectoryHitRenderer::RenderTrajectory(WeaponTrajectory& trajectory) {
    const auto& hits = dynamic_cast<const IRaycastHitContainer&>(trajectory);
    Engine::Renderer* renderer = rend.Get();
    Engine::RaycastHit hit;
    // With fewer hits than hitIndex needs, the marker is hidden instead of staying at its last
    // place.
    if (!hits.TryGet(hitIndex, hit)) {
        if (renderer != nullptr) {
            renderer->SetEnabled(false);
        }
        return;
    }
    if (renderer != nullptr) {
        renderer->SetEnabled(true);
    }
    if (Engine::Transform* own = trans.Get()) {
        own->SetPosition(hit.point + positionOffset);
        // The product applies from right to left: the spin turns the marker about its own axes,
        // then comes the designer's offset, and last the turn that points its forward axis along
        // the surface normal.
        own->SetRotation(Engine::Quaternion::LookRotation(hit.normal) * rotationOffset *
                         Engine::Quaternion::Euler(rotateValue));
    }
}

void WeaponTrajectoryHitRenderer::OnWeaponStateChange(std::uint16_t newState) {
    if (newState == Weapon::Active) {
        return;
    }
    if (Engine::Renderer* renderer = rend.Get()) {
        renderer->SetEnabled(false);
    }
}

} // namespace Vorn::Gameplay::Weapons
