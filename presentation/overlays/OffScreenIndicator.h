#pragma once
// The HUD's screen-edge marker for the crown (crown mode) or the ball (football): while the followed object
// is off screen, an icon at the nearest point inside the borders and an arrow from it toward the object.
// A target behind the camera is brought just in front of it, so the marker keeps its side. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <string>

namespace Engine {
class Camera;
class FieldTable;
class Transform;
namespace UI {
class Image;
}
} // namespace Engine

namespace Vorn::Gameplay {

class BallTransform;
class CrownObject;

class OffScreenIndicator : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.OffScreenIndicator")
public:
    static constexpr float UpdateInterval = 0.03f;

    Engine::Ref<Engine::UI::Image> itemImage;
    Engine::Ref<Engine::UI::Image> arrowImage;
    /// Sprite names of the two objects' icons.
    std::string crownSprite;
    std::string footballSprite;
    float horizontalBorder = 50.0f;
    float verticalBorder = 50.0f;
    float arrowDistance = 90.0f;
    Engine::Ref<Engine::Transform> target;
    Engine::Ref<Engine::Camera> mainCamera;
    Engine::Vector2 screenMidPoint;
    float nextUpdateTime = 0.0f;

    OffScreenIndicator() = default;
    OffScreenIndicator& operator=(const OffScreenIndicator& other);

    /// Follows the transform; none hides the marker and stops.
    void SetTarget(Engine::Transform* followed);
    void SetVisability(bool visible);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnCrownSpawned(CrownObject* crown);
    void OnCrownDestroyed(CrownObject* crown);
    void OnBallSpawned(BallTransform* ball);
    void OnBallDestroyed(BallTransform* ball);
    void Follow(Engine::Transform* followed, const std::string& sprite);
    void Unfollow(Engine::Transform* gone);
};

} // namespace Vorn::Gameplay
