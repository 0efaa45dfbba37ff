/*
 * Converts the stick's input into a ground direction relative to the camera and hands it to the
 * bone follower as an offset. Start caches the camera's transform and the shadow projector, and
 * LateUpdate needs both to steer the pointer. The base update runs last, so it places the object
 * with the offset computed in the same frame.
 */
#include "presentation/camera/LocalPlayerDirectionIndicator.h"

#include "engine/core/Find.h"
#include "engine/core/Transform.h"
#include "engine/input/VirtualInput.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/assets/SpriteShadowProjector.h"

#include <cmath>

namespace Vorn::Gameplay::Other {

LocalPlayerDirectionIndicator&
LocalPlayerDirectionIndicator::operator=(const LocalPlayerDirectionIndicator& other) {
    FollowHeroBone::operator=(other);
    pointerDistance = other.pointerDistance;
    return *this;
}

const Engine::FieldTable& LocalPlayerDirectionIndicator::DesignerFields() {
    static const auto table = Engine::FieldTable(&FollowHeroBone::DesignerFields())
                                  .Field("pointerDistance", &LocalPlayerDirectionIndicator::pointerDistance);
    return table;
}

void LocalPlayerDirectionIndicator::Start() {
    FollowHeroBone::Start();
    Engine::Camera* camera = Engine::Camera::main();
    // With no main camera, the first one found is used. The choice is made once and isn't repeated
    // later.
    if (camera == nullptr) {
        const auto cameras = Engine::FindObjectsOfType<Engine::Camera>();
        camera = cameras.empty() ? nullptr : cameras.front();
    }
    cameraTrans = camera != nullptr ? camera->transform() : nullptr;
    projector = GetComponent<Components::SpriteShadowProjector>();
}

void LocalPlayerDirectionIndicator::LateUpdate() {
    Engine::Transform* view = cameraTrans.Get();
    Components::SpriteShadowProjector* shadow = projector.Get();
    if (view != nullptr && shadow != nullptr) {
        const float h = Engine::VirtualInput::GetAxis("horizontal");
        const float v = Engine::VirtualInput::GetAxis("vertical");
        const Engine::Vector3 f = view->forward();
        // The camera's forward is flattened to the ground and (f.z, 0, -f.x) is its right. Facing
        // +z, h = 1 gives (1, 0, 0); facing +x, it gives (0, 0, -1).
        Engine::Vector3 direction =
            Engine::Vector3(f.x, 0.0f, f.z) * v + Engine::Vector3(f.z, 0.0f, -f.x) * h;
        if (direction.Magnitude() > 1.0f) {
            direction = direction.Normalized();
        }
        Engine::SpriteRenderer* sprite = shadow->shadowRenderer.Get();
        if (std::abs(direction.x) <= RestingStick && std::abs(direction.z) <= RestingStick) {
            if (sprite != nullptr) {
                sprite->SetEnabled(false);
            }
        } else {
            // Normalizing again makes the distance constant: a half-pushed stick still puts the
            // pointer at pointerDistance.
            offset = Engine::Vector3(direction.x, 0.0f, direction.z).Normalized() * pointerDistance;
            if (sprite != nullptr) {
                sprite->SetEnabled(shadow->IsProjecting());
            }
        }
    }
    FollowHeroBone::LateUpdate();
}

} // namespace Vorn::Gameplay::Other
