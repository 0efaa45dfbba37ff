#pragma once
// Turns the player's drags (touch) or mouse motion, and the paint weapons' aim assist, into motion of the
// match camera's orbit axes, with speeds fixed on the first frame from the screen and the player's orbit
// speed setting; the football aim pulls the orbit in or out through the radius multiplier. The radius and
// rings it scales are those of the first frame, after the graphics settings wrote the camera distance.
// Main thread.

#include "engine/camera/OrbitalFollow.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "match/modes/football/CameraOrbit.h"

#include <vector>

namespace Engine::UI {
struct PointerEventData;
}

namespace Vorn::Gameplay {

class CameraOrbitController : public Engine::Behaviour, public ICameraOrbit {
    ENGINE_TYPE("Vorn.Gameplay.CameraOrbitController")
public:
    struct ControllerSettings {
        float speed = 30.0f;
        /// 0.1 to 1.
        float lerp = 0.5f;
        float horizontalDirection = 1.0f;
        float verticalDirection = -1.0f;

        static const Engine::FieldTable& DesignerFields();
    };

    /// Screen height the speeds are given for.
    static constexpr float ReferenceHeight = 1080.0f;
    /// Aim-assist gain times the horizontal speed.
    static constexpr float AimAssistGain = 500.0f;
    /// The aim assist counts as gone this long after its last write.
    static constexpr float AimAssistTimeout = 1.0f;

    CameraOrbitController() = default;
    CameraOrbitController& operator=(const CameraOrbitController& other);

    ControllerSettings touchSettings;
    ControllerSettings mouseSettings{500.0f, 0.5f, 1.0f, -1.0f};

    /// The live controllers, in creation order.
    static inline std::vector<Engine::Ref<CameraOrbitController>> Spawned;

    Engine::Vector2 AimAssistDirection() const { return mAimAssistDirection; }
    /// Stamps the time of the write as the aim assist's latest.
    void SetAimAssistDirection(const Engine::Vector2& value);
    Engine::Vector2 AimAssistSlowDownSpeed() const { return mAimAssistSlowDownSpeed; }
    void SetAimAssistSlowDownSpeed(const Engine::Vector2& value);
    bool IsPointerDown() const { return _isPointerDown; }
    static bool UseMouse();
    const ControllerSettings& Settings() const { return settings_; }
    float HorizontalSpeed() const { return horizontalSpeed; }
    float VerticalSpeed() const { return verticalSpeed; }
    float AimAssistMultiplier() const { return aimAssistMultiplier; }
    float DefaultRadius() const { return defaultRadius; }
    const Engine::OrbitalFollow::Orbits& DefaultOrbits() const { return defaultOrbits; }

    /// Radius and rings = their first-frame values times `multiplier`; the rings' curvature becomes 0.
    void SetRadiusMultiplier(float multiplier) override;

    void OnPointerDown(const Engine::UI::PointerEventData& data);
    void OnPointerUp(const Engine::UI::PointerEventData& data);
    void OnDrag(const Engine::UI::PointerEventData& data);
    void OnEndDrag(const Engine::UI::PointerEventData& data);

    /// The first live controller (the hook the match rules find the orbit through).
    static CameraOrbitController* Find();

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetPointerDown(bool down);
    void MouseInput();
    void TurnAxes();

    Engine::Vector2 mAimAssistDirection;
    Engine::Vector2 mAimAssistSlowDownSpeed{1.0f, 1.0f};
    bool _isPointerDown = false;
    float lastAssistUpdateTime = 0.0f;
    float horizontalSpeed = 15.0f;
    float verticalSpeed = 15.0f;
    float aimAssistMultiplier = 1.0f;
    ControllerSettings settings_;
    float defaultRadius = 0.0f;
    Engine::Vector2 dragDelta;
    Engine::OrbitalFollow::Orbits defaultOrbits;
    Engine::Ref<Engine::OrbitalFollow> orbit;
};

} // namespace Vorn::Gameplay
