/*
 * Three independent behaviours that work only from engine callbacks and share no state. The decal
 * follower polls its projector late in each frame and eases towards the hit, while the other two
 * react to being switched on or off. What they act on comes from designer fields, and an empty
 * reference is tested for and skipped.
 */
#include "presentation/particles/VisibilityHelpers.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Graphic.h"
#include "foundation/assets/DynamicSpriteShadowProjector.h"

#include <cmath>

namespace Vorn::Gameplay::Other {

// eulerRotation is left out: the spin gathered so far belongs to each object.
FollowShadowProjector& FollowShadowProjector::operator=(const FollowShadowProjector& other) {
    Behaviour::operator=(other);
    projector = other.projector;
    rend = other.rend;
    offset = other.offset;
    constantRotation = other.constantRotation;
    return *this;
}

const Engine::FieldTable& FollowShadowProjector::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("projector", &FollowShadowProjector::projector)
                                  .Field("rend", &FollowShadowProjector::rend)
                                  .Field("offset", &FollowShadowProjector::offset)
                                  .Field("constantRotation", &FollowShadowProjector::constantRotation);
    return table;
}

void FollowShadowProjector::LateUpdate() {
    // Returning here also pauses the spin and leaves the object where it last lay, so it goes on
    // from there when the ray hits again.
    if (!projector || !projector->HasHit()) {
        if (rend) {
            rend->SetEnabled(false);
        }
        return;
    }
    if (rend) {
        rend->SetEnabled(true);
    }
    eulerRotation = eulerRotation + constantRotation;
    // Wraps the angles so that they do not grow without bound and lose float precision: 357.5 +
    // 2.5 = 360 becomes 0.
    eulerRotation = {std::fmod(eulerRotation.x, 360.0f), std::fmod(eulerRotation.y, 360.0f),
                     std::fmod(eulerRotation.z, 360.0f)};
    const Engine::RaycastHit hit = projector->Hit();
    Engine::Transform* self = transform();
    const Engine::Vector3 at = self->position();
    // Covers half of the remaining way each frame, so a distance of 1 becomes 0.5, then 0.25,
    // which smooths jumps of the hit point.
    self->SetPosition(at + (hit.point + offset - at) * 0.5f);
    // Forward points against the normal, into the ground; the spin, multiplied on the right, turns
    // within that tilted frame.
    self->SetRotation(Engine::Quaternion::LookRotation(Engine::Vector3{} - hit.normal) *
                      Engine::Quaternion::Euler(eulerRotation));
}

DisableGraphicsOnEnable& DisableGraphicsOnEnable::operator=(const DisableGraphicsOnEnable& other) {
    Behaviour::operator=(other);
    graphics = other.graphics;
    return *this;
}

const Engine::FieldTable& DisableGraphicsOnEnable::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("graphics", &DisableGraphicsOnEnable::graphics);
    return table;
}

void DisableGraphicsOnEnable::Show(bool shown) {
    for (const auto& graphic : graphics) {
        if (graphic) {
            graphic->SetEnabled(shown);
        }
    }
}

void DisableGraphicsOnEnable::OnEnable() {
    Show(false);
}

void DisableGraphicsOnEnable::OnDisable() {
    Show(true);
}

ClearTrailRendererOnDisable&
ClearTrailRendererOnDisable::operator=(const ClearTrailRendererOnDisable& other) {
    Behaviour::operator=(other);
    trailRenderer = other.trailRenderer;
    return *this;
}

const Engine::FieldTable& ClearTrailRendererOnDisable::DesignerFields() {
    static const auto table =
        Engine::FieldTable().Field("trailRenderer", &ClearTrailRendererOnDisable::trailRenderer);
    return table;
}

void ClearTrailRendererOnDisable::OnDisable() {
    if (trailRenderer) {
        trailRenderer->Clear();
    }
}

} // namespace Vorn::Gameplay::Other
