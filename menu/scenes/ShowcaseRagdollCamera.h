#pragma once
// The scene's touch handler for its showcase ragdolls, run each physics step: a tap punches the tapped
// part, a drag pulls it, a drag that starts on a turntable spins its hero, and a drag that starts on
// empty space turns the heads of the heroes that look at the finger. Touches only; the mouse is ignored.

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Ray.h"
#include "foundation/core/MonoSpawnable.h"
#include "menu/scenes/ShowcaseRagdollVisualizerSceneReference.h"

#include <vector>

namespace Engine {
class Camera;
class Rigidbody;
class FieldTable;
class Transform;
} // namespace Engine

namespace Vorn::Game::Menu {

class ShowcaseRagdollCamera : public SharedUtility::MonoSpawnable<ShowcaseRagdollCamera> {
    ENGINE_TYPE("Vorn.Game.Menu.ShowcaseRagdollCamera")
public:
    static constexpr const char* DRAG_TO_ROTATE = "drag_to_rotate";
    /// Seconds a touch is held before it is a drag rather than a tap.
    static constexpr float DRAG_INTERVAL = 0.1f;
    static constexpr float MAX_DISTANCE = 50.0f;

    /// The main camera when unset, else any camera.
    Engine::Ref<Engine::Camera> viewCamera;
    float tapForce = 35.0f;
    float dragForce = 3.0f;
    /// Degrees of turntable turn per pixel.
    float rotateSensitivity = 1.0f;
    std::vector<ShowcaseRagdollVisualizerSceneReference> ragdolls;
    float lookAtClipPlane = 2.0f;
    float dragClipPlane = 2.0f;

    ShowcaseRagdollCamera() = default;
    ShowcaseRagdollCamera& operator=(const ShowcaseRagdollCamera& other);

    bool IsTouching() const { return isTouching; }
    bool IsDragging() const { return isDragging; }

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void TouchStep(const Engine::Vector2& position);
    void DragStep(const Engine::Vector2& position);
    void IdleStep();
    void Tap();

    Engine::Vector2 prevTouchPos;
    bool isTouching = false;
    bool isDragging = false;
    float touchStartTimestamp = 0.0f;
    /// What the touch-start ray hit: the point, the hit transform (the body's when it has one) and its
    /// body; a part that goes with its hero reads null.
    Engine::Vector3 hitPoint;
    Engine::Ref<Engine::Transform> hitTransform;
    Engine::Ref<Engine::Rigidbody> hitBody;
    Engine::Ray ray;
    Engine::Ref<ShowcaseRagdollVisualizer> hitRagdoll;
    Engine::Ref<Engine::Transform> dragToRotate;
};

} // namespace Vorn::Game::Menu
