#pragma once
// Fades the over-head canvas out while level geometry stands between the camera and the hero, and back in
// once the view is clear. Never beside an authority: its physics must not see a camera's queries.
// Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class FieldTable;
class Transform;
namespace UI {
class CanvasGroup;
}
} // namespace Engine

namespace Vorn::Gameplay {

class PlayerCanvasVisibilityCheck : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.PlayerCanvasVisibilityCheck")
public:
    /// The line ends this far short of the canvas, so the hero's own surroundings never block it (m).
    static constexpr float CanvasMargin = 0.25f;

    /// Opacity change per second.
    float fadeDuration = 1.0f;
    Engine::Ref<Engine::Transform> camTransform;
    Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;

    PlayerCanvasVisibilityCheck() = default;
    PlayerCanvasVisibilityCheck& operator=(const PlayerCanvasVisibilityCheck& other);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Update() override;
};

} // namespace Vorn::Gameplay
