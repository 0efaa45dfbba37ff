#pragma once
// The local player's ground pointer: a shadow decal at the hero's bone, pushed out in the direction the
// stick points as the camera sees it, hidden while the stick rests. Main thread.

#include "engine/core/Ref.h"
#include "presentation/camera/FollowHeroBone.h"

namespace Engine {
class Transform;
}

namespace Vorn::Components {
class SpriteShadowProjector;
}

namespace Vorn::Gameplay::Other {

class LocalPlayerDirectionIndicator : public FollowHeroBone {
    ENGINE_TYPE("Vorn.Gameplay.Other.LocalPlayerDirectionIndicator")
public:
    /// Below this on both ground axes the stick counts as resting.
    static constexpr float RestingStick = 0.01f;

    LocalPlayerDirectionIndicator() = default;
    LocalPlayerDirectionIndicator& operator=(const LocalPlayerDirectionIndicator& other);

    float pointerDistance = 0.5f;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void LateUpdate() override;

private:
    Engine::Ref<Engine::Transform> cameraTrans;
    Engine::Ref<Components::SpriteShadowProjector> projector;
};

} // namespace Vorn::Gameplay::Other
