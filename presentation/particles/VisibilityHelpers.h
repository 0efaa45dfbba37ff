#pragma once
// Small visibility helpers of the hero's objects: a spinning ground decal under an object, UI graphics hidden
// while an object is on, and a trail cleared when its object goes off (so it does not streak across on
// return). Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <vector>

class DynamicSpriteShadowProjector;

namespace Engine {
class Renderer;
class TrailRenderer;
namespace UI {
class Graphic;
}
} // namespace Engine

namespace Vorn::Gameplay::Other {

/// Lays its object on the ground the projector's ray found, spinning a fixed step every frame; hidden while
/// the ray finds nothing.
class FollowShadowProjector : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.Other.FollowShadowProjector")
public:
    FollowShadowProjector() = default;
    FollowShadowProjector& operator=(const FollowShadowProjector& other);

    Engine::Ref<DynamicSpriteShadowProjector> projector;
    Engine::Ref<Engine::Renderer> rend;
    Engine::Vector3 offset{0.0f, 0.1f, 0.0f};
    /// Degrees per frame.
    Engine::Vector3 constantRotation{0.0f, 2.5f, 0.0f};

    Engine::Vector3 EulerRotation() const { return eulerRotation; }

    static const Engine::FieldTable& DesignerFields();

protected:
    void LateUpdate() override;

private:
    Engine::Vector3 eulerRotation;
};

/// Its graphics are off while this component is on, and back on when it goes off.
class DisableGraphicsOnEnable : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.Other.DisableGraphicsOnEnable")
public:
    DisableGraphicsOnEnable() = default;
    DisableGraphicsOnEnable& operator=(const DisableGraphicsOnEnable& other);

    std::vector<Engine::Ref<Engine::UI::Graphic>> graphics;

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(bool shown);
};

class ClearTrailRendererOnDisable : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.Other.ClearTrailRendererOnDisable")
public:
    ClearTrailRendererOnDisable() = default;
    ClearTrailRendererOnDisable& operator=(const ClearTrailRendererOnDisable& other);

    Engine::Ref<Engine::TrailRenderer> trailRenderer;

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnDisable() override;
};

} // namespace Vorn::Gameplay::Other
